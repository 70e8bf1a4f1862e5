// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built from the control table, each key running its engine operation.
#include "ui/Unit1.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "controls/spoken_result.h"
#include "forms/application.h"
#include "engine/keys.h"
#include "forms/message_box.h"
#include "window_model/order.h"
#include "window_model/texts.h"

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


TButton* MakeKey(QWidget* client, const Control& row)
{
    auto* key = new TButton(client, QString::fromUtf8(row.name), QString::fromUtf8(Caption(row)));
    if (row.pointer == Pointer::Hand)
        key->setCursor(Qt::PointingHandCursor);
    return key;
}

TEdit* MakeEdit(QWidget* client, const Control& row)
{
    auto* edit = new TEdit(client, QString::fromUtf8(row.name));
    edit->setText(QString::fromUtf8(row.text));
    edit->setFont(PixelFont(kWindowFamilies, kEditFontPixels));
    return edit;
}

// The label is drawn on the window's surface in red, sized to its text, and takes no input.
QLabel* MakeLabel(QWidget* client, const Control& row)
{
    auto* label = new QLabel(client);
    label->setObjectName(QString::fromUtf8(row.name));
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(row.text));
    label->setFocusPolicy(Qt::NoFocus);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFont(PixelFont(kLabelFamilies, kLabelFontPixels, true));
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(red);
    return label;
}

// The widget class of each kind of row, and its making; no other class can be made from a row.
template <class Widget>
struct Making;

template <>
struct Making<TButton> {
    static constexpr ControlKind kind = ControlKind::Key;
    static TButton* Make(TForm& form, const Control& row) { return MakeKey(form.Client(), row); }
};

template <>
struct Making<TEdit> {
    static constexpr ControlKind kind = ControlKind::Edit;
    static TEdit* Make(TForm& form, const Control& row) { return MakeEdit(form.Client(), row); }
};

template <>
struct Making<QFrame> {
    static constexpr ControlKind kind = ControlKind::Group;
    static QFrame* Make(TForm& form, const Control& row) { return form.AddGroup(QString::fromUtf8(row.name)); }
};

template <>
struct Making<QLabel> {
    static constexpr ControlKind kind = ControlKind::Label;
    static QLabel* Make(TForm& form, const Control& row) { return MakeLabel(form.Client(), row); }
};

// The controls that Tab visits, in their tab places.
std::vector<QWidget*> TabOrderOf(const std::vector<QWidget*>& made)
{
    std::vector<QWidget*> order;
    for (const Control* row : TabOrder())
        order.push_back(made.at(static_cast<std::size_t>(row - Controls().data())));
    return order;
}

// A window whose members and control table disagree is a program built wrong: it must not start.
[[noreturn]] void Disagree(std::size_t row, std::string_view name, const std::string& what)
{
    throw std::logic_error("control table row " + std::to_string(row) + ", for " + std::string(name) + ": " + what);
}

}  // namespace

const Control& MemberRow(std::size_t index, std::string_view name, ControlKind kind)
{
    if (index >= Controls().size())
        Disagree(index, name, "the table has no such row");
    const Control& row = Controls()[index];
    if (row.name != name)
        Disagree(index, name, "the row is " + std::string(row.name));
    if (row.kind != kind)
        Disagree(index, name, "the row is of another kind");
    return row;
}

void CheckEveryRowMade(std::size_t made)
{
    if (made != Controls().size())
        Disagree(made, Controls()[made].name, "the window has no member for it");
}

template <class Widget>
Widget* TForm1::Make(std::string_view name)
{
    const Control& row = MemberRow(made_.size(), name, Making<Widget>::kind);
    Widget* control = Making<Widget>::Make(*this, row);
    made_.push_back(control);
    control->setGeometry(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height);
    if constexpr (std::is_same_v<Widget, QLabel>)
        control->adjustSize();
    if constexpr (std::is_same_v<Widget, TButton>)
        BindKey(*control, row);
    Describe(control, row);
    return control;
}

void TForm1::BindKey(TButton& control, const Control& row)
{
    const Key* key = FindKeyByControl(row.name);
    if (!key)
        throw std::logic_error("the key table has no key for " + std::string(row.name));
    if (key->click)  // "%" only takes the focus
        control.OnClick = [this, key](TObject*) { PressAndTell(*key); };
}

TForm1::TForm1() : TForm(QStringLiteral("Form1"), QString::fromUtf8(kApplicationTitle.data(), kApplicationTitle.size()))
{
    CheckEveryRowMade(made_.size());
    setFont(PixelFont(kWindowFamilies, kWindowFontPixels));
    SetOuterBounds(kWindowBounds.left, kWindowBounds.top, kWindowBounds.width, kWindowBounds.height);
    FinishControls();
    MakeMenu();
    announcer_ = new TAnnouncer(this);
    Loaded(TabOrderOf(made_));
}

void TForm1::FinishControls()
{
    // Each control goes into the frame its row names.
    for (std::size_t index = 0; index < Controls().size(); ++index)
        if (const std::string_view group = Controls()[index].group; !group.empty())
            PutInGroup(*made_[index], GroupNamed(group));
    // The memory indicator looks grey like the window.
    CampoMemoria->SetColor(palette().color(QPalette::Window));
    // The frames and the label are drawn on the window's surface, under every key.
    Label1->lower();
    for (QFrame* group : {Bevel1, Bevel2, Bevel3})
        group->lower();
}

QFrame& TForm1::GroupNamed(std::string_view name) const
{
    const Control* row = FindControl(name);
    if (!row || row->kind != ControlKind::Group)
        throw std::logic_error("the control table has no frame " + std::string(name));
    // A group row's control is made as a frame, and nothing else.
    return *static_cast<QFrame*>(made_.at(static_cast<std::size_t>(row - Controls().data())));
}

void TForm1::MakeMenu()
{
    MainMenu1 = new TMainMenu(this, QStringLiteral("MainMenu1"));
    std::map<std::string_view, TMenuItem*> made;
    for (const MenuEntry& entry : MenuEntries()) {
        auto* item = new TMenuItem(this, QString::fromUtf8(entry.name), QString::fromUtf8(entry.caption));
        if (!entry.description.empty())
            item->SetDescription(QString::fromUtf8(entry.description));
        if (entry.menu.empty())
            MainMenu1->Add(item);
        else
            made.at(entry.menu)->Add(item);
        made[entry.name] = item;
        // A menu-bar entry opens its menu and a separator does nothing: neither runs a handler.
        if (entry.command != MenuCommand::OpenMenu && entry.command != MenuCommand::None)
            item->OnClick = [this, command = entry.command](TObject* sender) {
                RunMenuCommand(*this, command, sender);
            };
    }
    Archivo1 = made.at("Archivo1");
    Ayuda1 = made.at("Ayuda1");
    Salir1 = made.at("Salir1");
    Ayuda2 = made.at("Ayuda2");
    N1 = made.at("N1");
    Acercade1 = made.at("Acercade1");
    SetMenu(MainMenu1);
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
