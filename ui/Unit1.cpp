// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QFont>
#include <QPalette>

#include "forms/application.h"
#include "forms/control.h"
#include "engine/keys.h"
#include "forms/message_dialog.h"
#include "ui/accessible_texts.h"

namespace marbeto {

TForm1* Form1 = nullptr;

const char* const kAboutText =
    "Marbeto\n"
    "     VERSIÓN BETA\n"
    "\n"
    "Más información en:\n"
    "  https://marbeto.example\n"
    "\n"
    "Para cualquier sugerencia:\n"
    "  sugerencias@marbeto.example\n"
    "\n";

namespace {

enum class Cursor { Arrow, Hand };

// Fonts are given in pixels, so they keep their size whatever the screen's density.
QFont PixelFont(const QStringList& families, int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

const QStringList kWindowFamilies{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("DejaVu Sans")};
const QStringList kLabelFamilies{QStringLiteral("Myriad Condensed Web"), QStringLiteral("DejaVu Sans Condensed"),
                                 QStringLiteral("DejaVu Sans")};

QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A key of the window, with its caption from the key table.
TButton* MakeKey(QWidget* client, const char* name, int left, int top, int width, int height, int tab,
                 Cursor cursor)
{
    auto* key = new TButton(client, QString::fromUtf8(name), FromView(FindKeyByControl(name)->caption));
    SetBounds(key, left, top, width, height);
    SetTabOrder(key, tab);
    if (cursor == Cursor::Hand)
        key->setCursor(Qt::PointingHandCursor);
    return key;
}

TEdit* MakeEdit(QWidget* client, const char* name, const char* text, int left, int top, int width, int height,
                int tab)
{
    auto* edit = new TEdit(client, QString::fromUtf8(name));
    edit->setText(QString::fromUtf8(text));
    edit->setFont(PixelFont(kWindowFamilies, 19));
    SetBounds(edit, left, top, width, height);
    SetTabOrder(edit, tab);
    return edit;
}

TBevel* MakeBevel(QWidget* client, const char* name, int left, int top, int width, int height)
{
    auto* bevel = new TBevel(client, QString::fromUtf8(name));
    SetBounds(bevel, left, top, width, height);
    return bevel;
}

// A key is called what is written on it, so that what one user sees another hears, then what
// it does in words where the caption is not already the word.
QString AccessibleName(const AccessibleTexts& texts)
{
    const Key* key = FindKeyByControl(texts.control);
    if (!key || key->caption == texts.name)
        return FromView(texts.name);
    return FromView(key->caption) + QStringLiteral(", ") + FromView(texts.name);
}

bool IsMemoryKey(const Key& key)
{
    return key.click == &Calculadora::BotonMCClick || key.click == &Calculadora::BotonMRClick ||
           key.click == &Calculadora::BotonMSClick || key.click == &Calculadora::BotonMMasClick;
}

// What a screen reader says after a key: the display, which every key but a memory key is
// about, and the memory's state after a memory key.
QString ResultMessage(const Key& key, bool displayChanged, bool indicatorChanged, const QString& display,
                      bool memoryHolds)
{
    QStringList parts;
    if (displayChanged || !IsMemoryKey(key))
        parts << display;
    if (indicatorChanged || IsMemoryKey(key))
        parts << (memoryHolds ? QStringLiteral("La memoria guarda un valor") : QStringLiteral("La memoria está vacía"));
    return parts.join(QStringLiteral(". "));
}

// Names and descriptions for screen readers, and the tooltips, from the one table of them.
void DescribeControls(TForm1& form)
{
    for (const AccessibleTexts& texts : AccessibleTextsTable()) {
        const QString name = FromView(texts.control);
        if (auto* control = form.Client()->findChild<QWidget*>(name)) {
            control->setAccessibleName(AccessibleName(texts));
            control->setAccessibleDescription(FromView(texts.description));
            if (!texts.toolTip.empty())
                control->setToolTip(FromView(texts.toolTip));
        }
        for (TMenuItem* item : {form.Archivo1, form.Salir1, form.Ayuda1, form.Ayuda2, form.Acercade1})
            if (item->objectName() == name)
                item->SetAccessibleTexts(FromView(texts.name), FromView(texts.description));
    }
}

}  // namespace

TForm1::TForm1() : TForm(QStringLiteral("Form1"), QStringLiteral("Marbeto"))
{
    setFont(PixelFont(kWindowFamilies, 11));
    SetOuterBounds(251, 148, 364, 418);
    QWidget* c = Client();
    constexpr Cursor arrow = Cursor::Arrow;
    constexpr Cursor hand = Cursor::Hand;

    Pantalla = MakeEdit(c, "Pantalla", "0", 8, 8, 337, 32, 0);
    Button34 = MakeKey(c, "Button34", 16, 312, 57, 33, 1, arrow);
    Button35 = MakeKey(c, "Button35", 80, 312, 57, 33, 2, arrow);
    Button37 = MakeKey(c, "Button37", 152, 312, 89, 33, 3, arrow);
    Button38 = MakeKey(c, "Button38", 248, 312, 89, 33, 4, arrow);
    Bevel1 = MakeBevel(c, "Bevel1", 8, 88, 121, 209);
    Button17 = MakeKey(c, "Button17", 16, 136, 49, 33, 5, arrow);
    Button18 = MakeKey(c, "Button18", 72, 136, 49, 33, 6, arrow);
    Button19 = MakeKey(c, "Button19", 16, 176, 49, 33, 7, arrow);
    Button20 = MakeKey(c, "Button20", 72, 176, 49, 33, 8, arrow);
    Button21 = MakeKey(c, "Button21", 72, 216, 49, 33, 9, arrow);
    Button22 = MakeKey(c, "Button22", 16, 216, 49, 33, 10, arrow);
    Button23 = MakeKey(c, "Button23", 72, 256, 49, 33, 11, arrow);
    Button24 = MakeKey(c, "Button24", 16, 256, 49, 33, 12, arrow);
    Bevel2 = MakeBevel(c, "Bevel2", 136, 48, 209, 249);
    Boton0 = MakeKey(c, "Boton0", 144, 256, 33, 33, 13, hand);
    Boton3 = MakeKey(c, "Boton3", 224, 216, 33, 33, 14, hand);
    Boton2 = MakeKey(c, "Boton2", 184, 216, 33, 33, 15, hand);
    Boton1 = MakeKey(c, "Boton1", 144, 216, 33, 33, 16, hand);
    Boton6 = MakeKey(c, "Boton6", 224, 176, 33, 33, 17, hand);
    Boton5 = MakeKey(c, "Boton5", 184, 176, 33, 33, 18, hand);
    Boton4 = MakeKey(c, "Boton4", 144, 176, 33, 33, 19, hand);
    Boton9 = MakeKey(c, "Boton9", 224, 136, 33, 33, 20, hand);
    Boton8 = MakeKey(c, "Boton8", 184, 136, 33, 33, 21, hand);
    Boton7 = MakeKey(c, "Boton7", 144, 136, 33, 33, 22, hand);
    BotonSigno = MakeKey(c, "BotonSigno", 224, 256, 33, 33, 23, hand);
    Button12 = MakeKey(c, "Button12", 184, 256, 33, 33, 24, hand);
    BotonSuma = MakeKey(c, "BotonSuma", 264, 256, 33, 33, 25, hand);
    BotonResta = MakeKey(c, "BotonResta", 264, 216, 33, 33, 26, hand);
    BotonMultiplicacion = MakeKey(c, "BotonMultiplicacion", 264, 176, 33, 33, 27, hand);
    BotonDivision = MakeKey(c, "BotonDivision", 264, 136, 33, 33, 28, hand);
    Button28 = MakeKey(c, "Button28", 144, 96, 57, 33, 29, arrow);
    BotonRaiz = MakeKey(c, "BotonRaiz", 304, 136, 33, 33, 30, hand);
    Button30 = MakeKey(c, "Button30", 304, 176, 33, 33, 31, hand);
    BotonInvertir = MakeKey(c, "BotonInvertir", 304, 216, 33, 33, 32, hand);
    BotonIgual = MakeKey(c, "BotonIgual", 304, 256, 33, 33, 33, hand);
    BotonC = MakeKey(c, "BotonC", 208, 96, 57, 33, 34, arrow);
    BotonRetroceso = MakeKey(c, "BotonRetroceso", 272, 96, 65, 33, 35, arrow);
    Bevel3 = MakeBevel(c, "Bevel3", 8, 304, 337, 49);
    BotonMC = MakeKey(c, "BotonMC", 144, 56, 33, 33, 36, arrow);
    BotonMR = MakeKey(c, "BotonMR", 184, 56, 33, 33, 37, arrow);
    BotonMMas = MakeKey(c, "BotonMMas", 264, 56, 33, 33, 38, arrow);
    BotonMS = MakeKey(c, "BotonMS", 224, 56, 33, 33, 39, arrow);
    CampoMemoria = MakeEdit(c, "CampoMemoria", "", 304, 56, 33, 32, 40);
    Button42 = MakeKey(c, "Button42", 16, 96, 49, 33, 41, arrow);
    Button43 = MakeKey(c, "Button43", 72, 96, 49, 33, 42, arrow);

    MainMenu1 = new TMainMenu(this, QStringLiteral("MainMenu1"));
    Archivo1 = new TMenuItem(this, QStringLiteral("Archivo1"), QStringLiteral("&Archivo"));
    Ayuda1 = new TMenuItem(this, QStringLiteral("Ayuda1"), QStringLiteral("A&yuda"));
    Salir1 = new TMenuItem(this, QStringLiteral("Salir1"), QStringLiteral("&Salir"));
    Ayuda2 = new TMenuItem(this, QStringLiteral("Ayuda2"), QStringLiteral("Temas de Ayuda"));
    N1 = new TMenuItem(this, QStringLiteral("N1"), QStringLiteral("-"));
    Acercade1 = new TMenuItem(this, QStringLiteral("Acercade1"), QStringLiteral("Acerca de"));

    Label1 = new TLabel(c, QStringLiteral("Label1"), QStringLiteral("VERSIÓN BETA"));
    Label1->setFont(PixelFont(kLabelFamilies, 16, true));
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(red);
    Label1->move(16, 56);
    Label1->AutoSize();

    // The memory indicator looks grey like the window.
    CampoMemoria->SetColor(palette().color(QPalette::Window));

    // The bevels and the label are drawn on the window's surface, under every key.
    Label1->lower();
    for (TBevel* bevel : {Bevel1, Bevel2, Bevel3})
        bevel->lower();

    MainMenu1->Add(Archivo1);
    MainMenu1->Add(Ayuda1);
    Archivo1->Add(Salir1);
    Ayuda1->Add(Ayuda2);
    Ayuda1->Add(N1);
    Ayuda1->Add(Acercade1);
    MainMenu1->AssignAccessLetters();
    SetMenu(MainMenu1);

    for (const Key& key : Keys()) {
        if (!key.click) continue;  // "%" only takes the focus
        c->findChild<TButton*>(FromView(key.control))->OnClick = [this, &key](TObject*) { PressAndTell(key); };
    }
    Salir1->OnClick = [this](TObject* sender) { Salir1Click(sender); };
    Ayuda2->OnClick = [this](TObject* sender) { Ayuda2Click(sender); };
    Acercade1->OnClick = [this](TObject* sender) { Acercade1Click(sender); };

    DescribeControls(*this);
    announcer_ = new TAnnouncer(this);
    Loaded();
}

void TForm1::PressAndTell(const Key& key)
{
    const QString display = Pantalla->text();
    const QString indicator = CampoMemoria->text();
    Press(key, *this);
    announcer_->Announce(ResultMessage(key, display != Pantalla->text(), indicator != CampoMemoria->text(),
                                       Pantalla->text(), !CampoMemoria->text().isEmpty()));
}

void TForm1::Salir1Click(TObject*)
{
    if (Application)
        Application->Terminate();
}

void TForm1::Ayuda2Click(TObject*)
{
    ShowMessageDialog("La ayuda estará implementada en la versión final.", TMsgDlgType::mtWarning,
                      TMsgDlgButtons::mbOK, 0);
}

void TForm1::Acercade1Click(TObject*)
{
    ShowMessageDialog(kAboutText, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, 0);
}

std::string TForm1::GetDisplayText() const { return Pantalla->Text(); }

void TForm1::SetDisplayText(const std::string& text) { Pantalla->SetText(text); }

void TForm1::SetMemoryIndicator(const std::string& text) { CampoMemoria->SetText(text); }

int TForm1::ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    return marbeto::ShowMessageDialog(QString::fromStdString(text), type, buttons, helpContext);
}

}  // namespace marbeto
