// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's HTML at build time: the menu bar, every control at its place in its frame,
// the dialogs' OK and the page's own texts, from the control and menu tables and the window
// model, into the frame index.html.in gives; so the window is painted before the engine loads.
// Usage: marbeto-page-markup TEMPLATE OUTPUT

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "controls/controls.h"
#include "web/html_text.h"
#include "window_model/order.h"
#include "window_model/texts.h"

namespace marbeto {
namespace {

std::string Escaped(std::string_view text) { return EscapedForHtml(text); }

// "&Archivo" as "<u>A</u>rchivo": the access letter underlined.
std::string CaptionMarkup(std::string_view caption)
{
    // Only the first '&' marks a letter. "Sa&lir" has its mark at 2 and gives "Sa<u>l</u>ir".
    const std::size_t mark = caption.find('&');
    // With no '&', or one as the last character, there is no letter to underline, and the caption
    // is written whole, its '&' included.
    if (mark == std::string_view::npos || mark + 1 >= caption.size())
        return Escaped(caption);
    // The three parts are escaped one by one, so that the <u> tags between them stay markup.
    return Escaped(caption.substr(0, mark)) + "<u>" + Escaped(caption.substr(mark + 1, 1)) + "</u>" +
           Escaped(caption.substr(mark + 2));
}

// The control's place and size as CSS custom properties, plain numbers without a unit. A control
// in a frame is measured from the frame's corner, since its element is nested in the frame's: left
// 30 in a frame at left 10 gives --x:20.
std::string PlaceStyle(const Control& control)
{
    Bounds origin{0, 0, 0, 0};
    // A control outside any frame keeps the zero origin, and so its bounds as the table has them.
    if (const Control* frame = control.group.empty() ? nullptr : FindControl(control.group))
        origin = frame->bounds;
    const Bounds& b = control.bounds;
    std::ostringstream style;
    style << "--x:" << b.left - origin.left << ";--y:" << b.top - origin.top << ";--w:" << b.width << ";--h:" << b.height;
    return style.str();
}

// The attributes every control has: its name, its class, its place, its description.
std::string Common(const Control& control, std::string_view className)
{
    std::string out = " id=\"" + std::string(control.name) + "\" class=\"" + std::string(className) + "\" style=\"" +
                      PlaceStyle(control) + "\"";
    // This id must match the one SurfaceMarkup gives the description's span.
    if (!control.description.empty())
        out += " aria-describedby=\"" + std::string(control.name) + "-description\"";
    return out;
}

// The element for one control by its kind. Only a frame uses inside, the finished markup of its
// members; the other kinds ignore it.
std::string ControlMarkup(const Control& control, const std::string& inside)
{
    const std::string name = Escaped(AccessibleName(control));
    switch (control.kind) {
    case ControlKind::Key: {
        const std::string caption = Escaped(Caption(control));
        std::string out = "<button type=\"button\"" +
                          Common(control, control.pointer == Pointer::Hand ? "control key hand" : "control key");
        // The label is written only where the accessible name differs from the caption, which
        // otherwise names the button by itself. Both sides are already escaped, so they compare
        // alike.
        if (name != caption) out += " aria-label=\"" + name + "\"";
        if (!control.toolTip.empty()) out += " title=\"" + Escaped(control.toolTip) + "\"";
        return out + ">" + caption + "</button>\n";
    }
    case ControlKind::Edit:
        return "<input type=\"text\"" + Common(control, "control edit") + " value=\"" + Escaped(control.text) +
               "\" autocomplete=\"off\" spellcheck=\"false\" aria-label=\"" + name + "\">\n";
    case ControlKind::Group:
        return "<fieldset" + Common(control, "control group") + " aria-label=\"" + name + "\">\n" + inside +
               "</fieldset>\n";
    case ControlKind::Label: break;
    }
    return "<div" + Common(control, "control label") + ">" + Escaped(control.text) + "</div>\n";
}

// The surface: the controls outside any frame and the frames with theirs, in the table's order,
// then the descriptions that screen readers read.
std::string SurfaceMarkup()
{
    std::string out;
    std::string descriptions;
    for (const Control& control : Controls()) {
        // Taken before the frame test below, so that the descriptions of controls inside frames
        // are gathered too.
        if (!control.description.empty())
            descriptions += "<span id=\"" + std::string(control.name) + "-description\" class=\"unseen\">" +
                            Escaped(control.description) + "</span>\n";
        // A frame's member is written with its frame; written here as well, its id would appear
        // twice.
        if (!control.group.empty())
            continue;
        std::string inside;
        // Members get no inside of their own, so frames go one level deep: a frame within a frame
        // would come out empty.
        for (const Control& member : Controls())
            if (member.group == control.name) inside += ControlMarkup(member, "");
        out += ControlMarkup(control, inside);
    }
    return out + descriptions;
}

// One line of an opened menu, or a separator where the caption is "-". The tabindex of -1 keeps
// the item out of the Tab key's walk while a script can still focus it.
std::string MenuItemMarkup(const MenuEntry& entry)
{
    if (entry.caption == "-")
        return "<div role=\"separator\"></div>\n";
    return "<button type=\"button\" class=\"menu-item\" id=\"" + std::string(entry.name) +
           "\" tabindex=\"-1\" role=\"menuitem\">" + CaptionMarkup(entry.caption) + "</button>\n";
}

// Entries with an empty menu are the bar's titles; each is followed by its menu, filled with the
// entries that carry the title's name.
std::string MenuBarMarkup()
{
    std::string out;
    for (const MenuEntry& title : MenuEntries()) {
        if (!title.menu.empty())
            continue;
        const std::string caption = CaptionMarkup(title.caption);
        // "&Archivo" has its mark at 0, which gives the letter 'A', the shortcut "Alt+A" and the
        // words "Archivo" for the menu's label. A title's caption must hold an '&', as erase
        // throws std::out_of_range without one.
        const std::size_t mark = title.caption.find('&');
        const char letter = mark + 1 < title.caption.size() ? title.caption[mark + 1] : ' ';
        std::string words(title.caption);
        words.erase(mark, 1);
        out += "<div role=\"none\"><button type=\"button\" class=\"menu-title\" id=\"" + std::string(title.name) +
               "\" tabindex=\"-1\" role=\"menuitem\" aria-haspopup=\"menu\" aria-expanded=\"false\" "
               "aria-keyshortcuts=\"Alt+" + std::string(1, letter) + "\">" + caption +
               "</button>\n<div class=\"menu\" role=\"menu\" aria-label=\"" + Escaped(words) + "\" hidden>\n";
        for (const MenuEntry& entry : MenuEntries())
            if (entry.menu == title.name) out += MenuItemMarkup(entry);
        out += "</div></div>\n";
    }
    return out;
}

// The control names in tab order, with one space between them and none at the ends.
std::string TabOrderNames()
{
    std::string out;
    for (const Control* control : TabOrder())
        out += (out.empty() ? "" : " ") + std::string(control->name);
    return out;
}

// The font sizes as CSS custom properties, from the same pixel constants that the Windows window
// makes its fonts with.
std::string Fonts()
{
    std::ostringstream out;
    out << "--window-font:" << kWindowFontPixels << ";--edit-font:" << kEditFontPixels << ";--label-font:"
        << kLabelFontPixels;
    return out.str();
}

void Replace(std::string& text, std::string_view marker, const std::string& with)
{
    // The search goes on after the text just put in, so a replacement that holds its own marker
    // cannot loop: 5 characters put in at 10 resume it at 15. A marker the page lacks changes
    // nothing.
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
}

}  // namespace
}  // namespace marbeto

int main(int argc, char** argv)
{
    using namespace marbeto;
    // Exit code 2 means wrong arguments, 1 a file that could not be read or written.
    if (argc != 3) return 2;
    // Binary here and for the output, so that line ends pass through unchanged on every system.
    std::ifstream in(argv[1], std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A template that did not open ends the run here, before the output file is created or
    // emptied.
    if (!in && !in.eof()) return 1;
    // Each replacement scans the whole page, earlier insertions included, so a table text that
    // held a later marker would have it replaced too.
    Replace(page, "@FONTS@", Fonts());
    Replace(page, "@MENU_BAR@", MenuBarMarkup());
    Replace(page, "@TAB_ORDER@", TabOrderNames());
    Replace(page, "@SURFACE@", SurfaceMarkup());
    Replace(page, "@OK@", Escaped(kOkCaption));
    Replace(page, "@ENDED@", Escaped(kEndedInPageText));
    std::ofstream out(argv[2], std::ios::binary);
    out << page;
    // Closing flushes what is still buffered, so a write that fails only then also shows in the
    // exit code.
    out.close();
    return out ? 0 : 1;
}
