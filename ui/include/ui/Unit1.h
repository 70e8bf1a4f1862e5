// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the display, the memory indicator, the scale, keypad and unit keys, the
// "VERSIÓN BETA" label and the menu. It does no arithmetic: each key runs one engine operation.

#include <QFrame>
#include <QLabel>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keys.h"
#include "controls/controls.h"
#include "forms/announcer.h"
#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "window_model/calculator_form.h"

namespace marbeto {

class TForm1 : public TForm, public CalculatorForm {
public:
    TForm1();

private:
    // Each control below is made from the next row of the control table, which must bear its
    // name and kind; otherwise the window fails to build. First, so that it is ready for them.
    std::vector<QWidget*> made_;  // by row
    template <class Widget>
    Widget* Make(std::string_view name);

public:
    TEdit* Pantalla = Make<TEdit>("Pantalla");
    TButton* Button34 = Make<TButton>("Button34");
    TButton* Button35 = Make<TButton>("Button35");
    TButton* Button37 = Make<TButton>("Button37");
    TButton* Button38 = Make<TButton>("Button38");
    QFrame* Bevel1 = Make<QFrame>("Bevel1");
    TButton* Button17 = Make<TButton>("Button17");
    TButton* Button18 = Make<TButton>("Button18");
    TButton* Button19 = Make<TButton>("Button19");
    TButton* Button20 = Make<TButton>("Button20");
    TButton* Button21 = Make<TButton>("Button21");
    TButton* Button22 = Make<TButton>("Button22");
    TButton* Button23 = Make<TButton>("Button23");
    TButton* Button24 = Make<TButton>("Button24");
    QFrame* Bevel2 = Make<QFrame>("Bevel2");
    TButton* Boton0 = Make<TButton>("Boton0");
    TButton* Boton3 = Make<TButton>("Boton3");
    TButton* Boton2 = Make<TButton>("Boton2");
    TButton* Boton1 = Make<TButton>("Boton1");
    TButton* Boton6 = Make<TButton>("Boton6");
    TButton* Boton5 = Make<TButton>("Boton5");
    TButton* Boton4 = Make<TButton>("Boton4");
    TButton* Boton9 = Make<TButton>("Boton9");
    TButton* Boton8 = Make<TButton>("Boton8");
    TButton* Boton7 = Make<TButton>("Boton7");
    TButton* BotonSigno = Make<TButton>("BotonSigno");
    TButton* Button12 = Make<TButton>("Button12");
    TButton* BotonSuma = Make<TButton>("BotonSuma");
    TButton* BotonResta = Make<TButton>("BotonResta");
    TButton* BotonMultiplicacion = Make<TButton>("BotonMultiplicacion");
    TButton* BotonDivision = Make<TButton>("BotonDivision");
    TButton* Button28 = Make<TButton>("Button28");
    TButton* BotonRaiz = Make<TButton>("BotonRaiz");
    TButton* Button30 = Make<TButton>("Button30");
    TButton* BotonInvertir = Make<TButton>("BotonInvertir");
    TButton* BotonIgual = Make<TButton>("BotonIgual");
    TButton* BotonC = Make<TButton>("BotonC");
    TButton* BotonRetroceso = Make<TButton>("BotonRetroceso");
    QFrame* Bevel3 = Make<QFrame>("Bevel3");
    TButton* BotonMC = Make<TButton>("BotonMC");
    TButton* BotonMR = Make<TButton>("BotonMR");
    TButton* BotonMMas = Make<TButton>("BotonMMas");
    TButton* BotonMS = Make<TButton>("BotonMS");
    TEdit* CampoMemoria = Make<TEdit>("CampoMemoria");
    TButton* Button42 = Make<TButton>("Button42");
    TButton* Button43 = Make<TButton>("Button43");
    TMainMenu* MainMenu1;
    TMenuItem* Archivo1;
    TMenuItem* Ayuda1;
    TMenuItem* Salir1;
    TMenuItem* Ayuda2;
    TMenuItem* N1;
    TMenuItem* Acercade1;
    QLabel* Label1 = Make<QLabel>("Label1");

    // Asks the application to end; its event loop ends when it takes the request.
    void Salir1Click(TObject* Sender) override;

protected:
    // The engine's window: the display and the memory indicator are the edit boxes, a message is a
    // modal message box.
    std::string GetDisplayText() const override;
    void SetDisplayText(const std::string& text) override;
    void SetMemoryIndicator(const std::string& text) override;
    int ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) override;

private:
    void BindKey(TButton& control, const Control& row);
    void FinishControls();
    QFrame& GroupNamed(std::string_view name) const;
    void MakeMenu();
    void Describe(QWidget* control, const Control& row);

    // Runs the key and tells a screen reader what it left in the display and the memory.
    void PressAndTell(const Key& key);

    TAnnouncer* announcer_;
};

// The row of the control table the window's member made in this place must be: of its name and
// kind. Fails, naming the row, when the two disagree.
const Control& MemberRow(std::size_t index, std::string_view name, ControlKind kind);

// Fails, naming the first row left, when the window made fewer members than the table has rows.
void CheckEveryRowMade(std::size_t made);

// The program's one window, once the application has built it.
extern TForm1* Form1;

}  // namespace marbeto
