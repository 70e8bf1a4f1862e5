// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the display, the memory indicator, the scale, keypad and unit keys, the
// "VERSIÓN BETA" label and the menu. It does no arithmetic: each key runs one engine operation.

#include <QFrame>
#include <QLabel>
#include <string>
#include <string_view>

#include "engine/calculadora.h"
#include "engine/keys.h"
#include "controls/controls.h"
#include "forms/announcer.h"
#include "forms/button.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/menu.h"

namespace marbeto {

class TForm1 : public TForm, public Calculadora {
public:
    TForm1();

    TEdit* Pantalla;
    TButton* Button34;
    TButton* Button35;
    TButton* Button37;
    TButton* Button38;
    QFrame* Bevel1;
    TButton* Button17;
    TButton* Button18;
    TButton* Button19;
    TButton* Button20;
    TButton* Button21;
    TButton* Button22;
    TButton* Button23;
    TButton* Button24;
    QFrame* Bevel2;
    TButton* Boton0;
    TButton* Boton3;
    TButton* Boton2;
    TButton* Boton1;
    TButton* Boton6;
    TButton* Boton5;
    TButton* Boton4;
    TButton* Boton9;
    TButton* Boton8;
    TButton* Boton7;
    TButton* BotonSigno;
    TButton* Button12;
    TButton* BotonSuma;
    TButton* BotonResta;
    TButton* BotonMultiplicacion;
    TButton* BotonDivision;
    TButton* Button28;
    TButton* BotonRaiz;
    TButton* Button30;
    TButton* BotonInvertir;
    TButton* BotonIgual;
    TButton* BotonC;
    TButton* BotonRetroceso;
    QFrame* Bevel3;
    TButton* BotonMC;
    TButton* BotonMR;
    TButton* BotonMMas;
    TButton* BotonMS;
    TEdit* CampoMemoria;
    TButton* Button42;
    TButton* Button43;
    TMainMenu* MainMenu1;
    TMenuItem* Archivo1;
    TMenuItem* Ayuda1;
    TMenuItem* Salir1;
    TMenuItem* Ayuda2;
    TMenuItem* N1;
    TMenuItem* Acercade1;
    QLabel* Label1;

    void Salir1Click(TObject* Sender);
    void Ayuda2Click(TObject* Sender);
    void Acercade1Click(TObject* Sender);

protected:
    std::string GetDisplayText() const override;
    void SetDisplayText(const std::string& text) override;
    void SetMemoryIndicator(const std::string& text) override;
    int ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                          int helpContext) override;

private:
    void MakeControls();
    void MakeMenu();
    void Describe(QWidget* control, const Control& row);
    template <class Control>
    Control* Child(std::string_view name) const
    {
        // By name as a plain widget: our control classes carry no meta-object of their own.
        return dynamic_cast<Control*>(Client()->findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    }

    // Runs the key and tells a screen reader what it left in the display and the memory.
    void PressAndTell(const Key& key);

    TAnnouncer* announcer_;
};

// The program's one window, once the application has built it.
extern TForm1* Form1;

}  // namespace marbeto
