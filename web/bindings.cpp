// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's window operations for the page: each key or menu command runs through the fault
// path and comes back as what the page shows, in the order the user sees it.
#include <emscripten/bind.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "controls/spoken_result.h"
#include "engine/keys.h"
#include "numtext/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/fault_path.h"
#include "window_model/calculator_form.h"
#include "window_model/order.h"
#include "window_model/texts.h"

namespace marbeto {
namespace {

// One thing the page shows: the display's or the indicator's new text, a message dialog, the
// error box, or what a screen reader is told. A dialog holds back what follows it until its OK,
// so that the page shows the operation's steps in the order a desktop window does.
struct Effect {
    std::string kind;  // "display", "indicator", "dialog", "error", "spoken", "quit"
    std::string text;
    std::string caption;
};

const MenuEntry* FindMenuEntry(const std::string& name)
{
    const auto entries = MenuEntries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

// The engine over the page. The page's controls cannot be read or written while the engine
// runs, so the engine works on the texts the page gave it and hands back what changed.
class PageCalculator final : public CalculatorForm {
public:
    std::vector<Effect> PressKey(const std::string& control, const std::string& display,
                                 const std::string& indicator)
    {
        Begin(display, indicator);
        const Key* key = FindKeyByControl(control);
        if (key && key->click)
            DispatchOperation([&] { PressAndTell(*key); }, [&](const std::string& text) { ReportFailure(text); });
        return std::move(effects_);
    }

    std::vector<Effect> RunCommand(const std::string& entryName, const std::string& display,
                                   const std::string& indicator)
    {
        Begin(display, indicator);
        const MenuEntry* entry = FindMenuEntry(entryName);
        if (entry)
            DispatchOperation([&] { RunMenuCommand(*this, entry->command, static_cast<TObject*>(nullptr)); },
                              [&](const std::string& text) { ReportFailure(text); });
        return std::move(effects_);
    }

    // The page ends itself where it may; the page's script says what it did.
    void Salir1Click(TObject*) override { effects_.push_back({"quit", "", ""}); }

protected:
    std::string GetDisplayText() const override { return display_; }

    void SetDisplayText(const std::string& text) override
    {
        display_ = text;
        effects_.push_back({"display", text, ""});
    }

    void SetMemoryIndicator(const std::string& text) override
    {
        indicator_ = text;
        effects_.push_back({"indicator", text, ""});
    }

    // The page's dialog does not block: the engine goes on at once, as it would after OK, the
    // only button, and the page holds back the rest of this list until the user presses it.
    int ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons, int) override
    {
        effects_.push_back({"dialog", text, std::string(DialogCaption(type))});
        return mrOk;
    }

private:
    void Begin(const std::string& display, const std::string& indicator)
    {
        display_ = display;
        indicator_ = indicator;
        effects_.clear();
    }

    void PressAndTell(const Key& key)
    {
        const ShownState before{display_, indicator_};
        Press(key, *this);
        effects_.push_back({"spoken", ResultMessage(key, before, {display_, indicator_}), ""});
    }

    void ReportFailure(const std::string& text) { effects_.push_back({"error", text, std::string(kApplicationTitle)}); }

    std::string display_;
    std::string indicator_;
    std::vector<Effect> effects_;
};

// A control's row, for the page's tests, which hold the page to the table.
struct ControlRow {
    std::string name;
    std::string kind;  // "Key", "Edit", "Group", "Label"
    int left, top, width, height;
    int tab;
    bool hand;
    std::string caption;
    std::string accessibleName;
    std::string description;
    std::string toolTip;
    std::string text;   // an edit box's first text
    std::string group;  // the frame around it, or empty
};

std::string KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Key: return "Key";
    case ControlKind::Edit: return "Edit";
    case ControlKind::Group: return "Group";
    case ControlKind::Label: break;
    }
    return "Label";
}

std::vector<ControlRow> ControlRows()
{
    std::vector<ControlRow> rows;
    for (const Control& control : Controls()) {
        const Bounds& b = control.bounds;
        rows.push_back({std::string(control.name), KindName(control.kind), b.left, b.top, b.width, b.height,
                        control.tab, control.pointer == Pointer::Hand, std::string(Caption(control)),
                        AccessibleName(control), std::string(control.description), std::string(control.toolTip),
                        std::string(control.text), std::string(control.group)});
    }
    return rows;
}

void UseSeparator(const std::string& separator) { SetDecimalSeparator(separator); }

}  // namespace
}  // namespace marbeto

EMSCRIPTEN_BINDINGS(marbeto_page)
{
    using namespace emscripten;
    using namespace marbeto;
    value_object<Effect>("Effect")
        .field("kind", &Effect::kind)
        .field("text", &Effect::text)
        .field("caption", &Effect::caption);
    register_vector<Effect>("Effects");
    value_object<ControlRow>("ControlRow")
        .field("name", &ControlRow::name)
        .field("kind", &ControlRow::kind)
        .field("left", &ControlRow::left)
        .field("top", &ControlRow::top)
        .field("width", &ControlRow::width)
        .field("height", &ControlRow::height)
        .field("tab", &ControlRow::tab)
        .field("hand", &ControlRow::hand)
        .field("caption", &ControlRow::caption)
        .field("accessibleName", &ControlRow::accessibleName)
        .field("description", &ControlRow::description)
        .field("toolTip", &ControlRow::toolTip)
        .field("text", &ControlRow::text)
        .field("group", &ControlRow::group);
    register_vector<ControlRow>("ControlRows");
    class_<PageCalculator>("Calculator")
        .constructor<>()
        .function("pressKey", &PageCalculator::PressKey)
        .function("runCommand", &PageCalculator::RunCommand);
    function("controls", &ControlRows);
    function("setDecimalSeparator", &UseSeparator);
}
