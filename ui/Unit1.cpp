// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built from the control table, each key running its engine operation.
#include "ui/Unit1.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <map>
#include <vector>

#include "controls/spoken_result.h"
#include "forms/application.h"
#include "engine/keys.h"
#include "forms/message_box.h"

namespace marbeto {

// Builds the window's controls and menu from tables and connects their clicks. The constructor
// makes the controls first, because the member pointers and the tab order are both found by the
// names given to the widgets. A click on a connected key goes through PressAndTell, which notes
// both boxes' texts, hands the key and this window to Press, and then announces the result from
// the texts before and after. The text accessors at the end work straight on the two edit boxes,
// and menu clicks end the application or open a message dialog.
TForm1* Form1 = nullptr;

namespace {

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

// Families are in order of preference: Qt tries the later names when an earlier one is not
// installed, and the style hint guides the choice if none is.
const QStringList kWindowFamilies{QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("DejaVu Sans")};
const QStringList kLabelFamilies{QStringLiteral("Myriad Condensed Web"), QStringLiteral("DejaVu Sans Condensed"),
                                 QStringLiteral("DejaVu Sans")};


QWidget* MakeKey(QWidget* client, const Control& row)
{
    auto* key = new TButton(client, QString::fromUtf8(row.name), QString::fromUtf8(Caption(row)));
    if (row.pointer == Pointer::Hand)
        key->setCursor(Qt::PointingHandCursor);
    return key;
}

QWidget* MakeEdit(QWidget* client, const Control& row)
{
    auto* edit = new TEdit(client, QString::fromUtf8(row.name));
    edit->setText(QString::fromUtf8(row.text));
    edit->setFont(PixelFont(kWindowFamilies, kEditFontPixels));
    return edit;
}

// The label is drawn on the window's surface in red, sized to its text, and takes no input.
QWidget* MakeLabel(QWidget* client, const Control& row)
{
    auto* label = new QLabel(client);
    label->setObjectName(QString::fromUtf8(row.name));
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(row.text));
    label->setFocusPolicy(Qt::NoFocus);
    // Clicks on the label's area pass through to whatever lies beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(PixelFont(kLabelFamilies, kLabelFontPixels, true));
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    return label;
}

// The controls that Tab visits, in their tab places.
std::vector<QWidget*> TabOrder(const QWidget& client)
{
    // Rows with a negative tab place are left out and the rest are sorted by place: places 2, -1,
    // 0, 1 give the order 0, 1, 2. Rows sharing a place would come out in no defined order.
    std::vector<const Control*> stops;
    for (const Control& row : Controls())
        if (row.tab >= 0)
            stops.push_back(&row);
    std::sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) { return a->tab < b->tab; });
    std::vector<QWidget*> order;
    // The lookup is by object name and gives null for a name no widget has, so the controls must
    // already exist when this runs.
    for (const Control* row : stops)
        order.push_back(client.findChild<QWidget*>(QString::fromUtf8(row->name)));
    return order;
}

}  // namespace

TForm1::TForm1() : TForm(QStringLiteral("Form1"), QStringLiteral("Marbeto"))
{
    // Child widgets without a font of their own inherit this one; the edits and the label set
    // theirs separately.
    setFont(PixelFont(kWindowFamilies, kWindowFontPixels));
    SetOuterBounds(kWindowBounds.left, kWindowBounds.top, kWindowBounds.width, kWindowBounds.height);
    MakeControls();
    MakeMenu();
    // PressAndTell uses the announcer without a null check, so it must exist before the first
    // click can arrive.
    announcer_ = new TAnnouncer(this);
    Loaded(TabOrder(*Client()));
}

void TForm1::MakeControls()
{
    QWidget* c = Client();
    for (const Control& row : Controls()) {
        QWidget* control = nullptr;
        switch (row.kind) {
        case ControlKind::Key: control = MakeKey(c, row); break;
        case ControlKind::Edit: control = MakeEdit(c, row); break;
        case ControlKind::Group: control = AddGroup(QString::fromUtf8(row.name)); break;
        case ControlKind::Label: control = MakeLabel(c, row); break;
        }
        control->setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
        // The label keeps the table's position, but its width and height are replaced by those its
        // text needs.
        if (row.kind == ControlKind::Label)
            control->adjustSize();
        Describe(control, row);
    }
    for (const Key& key : Keys()) {
        if (!key.click) continue;  // "%" only takes the focus
        // The handler keeps a reference to the table's row, not a copy, so the rows from Keys()
        // must outlive the window's buttons.
        Child<TButton>(key.control)->OnClick = [this, &key](TObject*) { PressAndTell(key); };
    }

    // These names must match the control table's, and the type asked for must fit the widget made
    // for that row. Pantalla and CampoMemoria must be set before any key is pressed, since
    // PressAndTell reads both.
    Pantalla = Child<TEdit>("Pantalla");
    Button34 = Child<TButton>("Button34");
    Button35 = Child<TButton>("Button35");
    Button37 = Child<TButton>("Button37");
    Button38 = Child<TButton>("Button38");
    Bevel1 = Child<QFrame>("Bevel1");
    Button17 = Child<TButton>("Button17");
    Button18 = Child<TButton>("Button18");
    Button19 = Child<TButton>("Button19");
    Button20 = Child<TButton>("Button20");
    Button21 = Child<TButton>("Button21");
    Button22 = Child<TButton>("Button22");
    Button23 = Child<TButton>("Button23");
    Button24 = Child<TButton>("Button24");
    Bevel2 = Child<QFrame>("Bevel2");
    Boton0 = Child<TButton>("Boton0");
    Boton3 = Child<TButton>("Boton3");
    Boton2 = Child<TButton>("Boton2");
    Boton1 = Child<TButton>("Boton1");
    Boton6 = Child<TButton>("Boton6");
    Boton5 = Child<TButton>("Boton5");
    Boton4 = Child<TButton>("Boton4");
    Boton9 = Child<TButton>("Boton9");
    Boton8 = Child<TButton>("Boton8");
    Boton7 = Child<TButton>("Boton7");
    BotonSigno = Child<TButton>("BotonSigno");
    Button12 = Child<TButton>("Button12");
    BotonSuma = Child<TButton>("BotonSuma");
    BotonResta = Child<TButton>("BotonResta");
    BotonMultiplicacion = Child<TButton>("BotonMultiplicacion");
    BotonDivision = Child<TButton>("BotonDivision");
    Button28 = Child<TButton>("Button28");
    BotonRaiz = Child<TButton>("BotonRaiz");
    Button30 = Child<TButton>("Button30");
    BotonInvertir = Child<TButton>("BotonInvertir");
    BotonIgual = Child<TButton>("BotonIgual");
    BotonC = Child<TButton>("BotonC");
    BotonRetroceso = Child<TButton>("BotonRetroceso");
    Bevel3 = Child<QFrame>("Bevel3");
    BotonMC = Child<TButton>("BotonMC");
    BotonMR = Child<TButton>("BotonMR");
    BotonMMas = Child<TButton>("BotonMMas");
    BotonMS = Child<TButton>("BotonMS");
    CampoMemoria = Child<TEdit>("CampoMemoria");
    Button42 = Child<TButton>("Button42");
    Button43 = Child<TButton>("Button43");
    Label1 = Child<QLabel>("Label1");

    // The memory indicator looks grey like the window.
    CampoMemoria->SetColor(palette().color(QPalette::Window));
    // The frames and the label are drawn on the window's surface, under every key.
    Label1->lower();
    // Each lower() puts a widget beneath all its siblings, so lowering the frames after the label
    // leaves the label above them. In the opposite order the label would end up under the frames.
    for (QFrame* group : {Bevel1, Bevel2, Bevel3})
        group->lower();
}

void TForm1::MakeMenu()
{
    MainMenu1 = new TMainMenu(this, QStringLiteral("MainMenu1"));
    // Items made so far, by name. The keys are views, so the entry names must stay alive while the
    // map is in use.
    std::map<std::string_view, TMenuItem*> made;
    for (const MenuEntry& entry : MenuEntries()) {
        auto* item = new TMenuItem(this, QString::fromUtf8(entry.name), QString::fromUtf8(entry.caption));
        if (!entry.description.empty())
            item->SetDescription(QString::fromUtf8(entry.description));
        // An entry with no parent goes on the menu bar itself. Otherwise its parent must come
        // earlier in the table, because at() throws std::out_of_range for a name not yet made: an
        // entry under "Ayuda1" has to follow the "Ayuda1" entry.
        if (entry.menu.empty())
            MainMenu1->Add(item);
        else
            made.at(entry.menu)->Add(item);
        made[entry.name] = item;
    }
    Archivo1 = made.at("Archivo1");
    Ayuda1 = made.at("Ayuda1");
    Salir1 = made.at("Salir1");
    Ayuda2 = made.at("Ayuda2");
    N1 = made.at("N1");
    Acercade1 = made.at("Acercade1");
    SetMenu(MainMenu1);
    Salir1->OnClick = [this](TObject* sender) { Salir1Click(sender); };
    Ayuda2->OnClick = [this](TObject* sender) { Ayuda2Click(sender); };
    Acercade1->OnClick = [this](TObject* sender) { Acercade1Click(sender); };
}

// Names and descriptions for screen readers, and the tooltips.
void TForm1::Describe(QWidget* control, const Control& row)
{
    // A row without words gets no tooltip or description either, even if the table gives it one.
    if (row.words.empty())
        return;
    control->setAccessibleName(QString::fromStdString(AccessibleName(row)));
    control->setAccessibleDescription(QString::fromUtf8(row.description));
    if (!row.toolTip.empty())
        control->setToolTip(QString::fromUtf8(row.toolTip));
}

void TForm1::PressAndTell(const Key& key)
{
    // Taken before Press, which may change either box; afterwards the old texts could no longer be
    // compared with the new ones.
    const ShownState before{Pantalla->Text(), CampoMemoria->Text()};
    Press(key, *this);
    announcer_->Announce(QString::fromStdString(ResultMessage(key, before, {Pantalla->Text(), CampoMemoria->Text()})));
}

void TForm1::Salir1Click(TObject*)
{
    // With no application object the click does nothing.
    if (Application)
        Application->Terminate();
}

void TForm1::Ayuda2Click(TObject*)
{
    ShowMessageDialog(kHelpPlaceholderText, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK, 0);
}

void TForm1::Acercade1Click(TObject*)
{
    ShowMessageDialog(kAboutText, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK, 0);
}

// The edit box is the only place this class keeps the display text, so text typed straight into it
// is what the next read returns.
std::string TForm1::GetDisplayText() const { return Pantalla->Text(); }

void TForm1::SetDisplayText(const std::string& text) { Pantalla->SetText(text); }

void TForm1::SetMemoryIndicator(const std::string& text) { CampoMemoria->SetText(text); }

int TForm1::ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    // The qualifier is needed: inside the class the bare name finds this member first and hides
    // the free function, which also takes the parent window and a QString.
    return marbeto::ShowMessageDialog(this, QString::fromStdString(text), type, buttons, helpContext);
}

}  // namespace marbeto
