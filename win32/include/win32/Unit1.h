// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on Windows' own controls: the display, the memory indicator, the keys in their
// three frames, the "VERSIÓN BETA" label and the menu, each from its row of the control table.
// It does no arithmetic: each key runs one engine operation.

#include <windows.h>

#include <string>

#include "controls/controls.h"
#include "engine/keys.h"
#include "win32/scrolling.h"
#include "window_model/calculator_form.h"

namespace marbeto {

class TForm1 : public CalculatorForm {
public:
    // Makes the window, hidden, at its designed place with every control and the menu.
    explicit TForm1(HINSTANCE instance);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Registers the main window's class, "TForm1", with the program's icon.
    static void RegisterWindowClass(HINSTANCE instance);

    HWND Handle() const { return handle_; }

    // Posts the quit request; the event loop ends when it takes it.
    void Salir1Click(TObject* Sender) override;

    // Shows the window maximised for show mode 3, minimised without activation for 7, and
    // normal for every other mode.
    void ShowFirst(int showMode);

private:
    // The engine's window, which only the engine calls: the display and the memory indicator are
    // edit controls, a message is one of our dialogs.
    std::string GetDisplayText() const override;
    void SetDisplayText(const std::string& text) override;
    void SetMemoryIndicator(const std::string& text) override;
    int ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) override;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    void MakeControls();
    void MakeMenu();
    void MakeFonts();
    void FreeFonts();
    HFONT FontOf(const Control& row) const;
    Bounds PlaceOf(const Control& row) const;
    void PlaceControls();
    void PlaceFrame();
    void OnCommand(int id, int notification);
    void PressAndTell(const Key& key);
    void OnDpiChanged(int dpi, const RECT& suggested);
    bool SetHandCursor(HWND over) const;
    LRESULT Colour(UINT message, HWND control, HDC dc) const;
    HWND ControlWindow(const Control& row) const;

    HWND handle_ = nullptr;
    HWND Pantalla = nullptr;
    HWND CampoMemoria = nullptr;
    HWND Label1 = nullptr;
    HMENU MainMenu1 = nullptr;
    HWND focusBeforeDeactivation_ = nullptr;
    bool settingDisplay_ = false;
    bool placeWhenRestored_ = false;
    int dpi_ = 96;
    ScrollOffset scroll_;
    HFONT windowFont_ = nullptr;
    HFONT displayFont_ = nullptr;
    HFONT labelFont_ = nullptr;
};

}  // namespace marbeto
