// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls and menu items, a row each: every fact of a control is written here once.

#include <span>
#include <string>
#include <string_view>

namespace marbeto {

enum class ControlKind { Key, Edit, Group, Label };

// Over a key, the pointer is the ordinary arrow or the pointing hand.
enum class Pointer { Ordinary, Hand };

struct Bounds {
    int left, top, width, height;  // within the client area; a label's size follows its text
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The main window's outer frame on the screen, title bar and menu bar included.
constexpr Bounds kWindowBounds{251, 148, 364, 418};

// Character heights in pixels at 96 dots per inch: the window's font, which every key uses, the
// edit boxes' font, and the label's, which is bold.
constexpr int kWindowFontPixels = 11;
constexpr int kEditFontPixels = 19;
constexpr int kLabelFontPixels = 16;

struct Control {
    std::string_view name;
    ControlKind kind;
    Bounds bounds;
    std::string_view group;  // the name of the frame it sits in ("Bevel1", "Bevel2", "Bevel3"); empty for none
    int tab;  // place in the tab order; -1 for a control Tab passes over
    Pointer pointer;
    std::string_view text;         // an edit box's first text, a label's text; a key's caption is the key table's
    std::string_view words;        // what a screen reader calls it; a key is named by its caption first, then these
    std::string_view description;  // what it does, for a screen reader
    std::string_view toolTip;      // shown on hovering; empty for none
};

// In the order the window makes them.
std::span<const Control> Controls();

// The control with this name, or nullptr.
const Control* FindControl(std::string_view name);

// The number a window system knows a control by: its row in Controls() after 1000, so that a
// test or a screen reader's helper in another process finds each control by its name.
int ControlId(const Control& control);

// The control whose number this is, or nullptr.
const Control* ControlById(int id);

// What is written on the control: a key's caption from the key table, the text of the others.
std::string_view Caption(const Control& control);

// What a screen reader calls the control: a key's caption, then its words where they differ,
// so that what one user sees another hears.
std::string AccessibleName(const Control& control);

// What choosing a menu entry does: a menu-bar entry opens its menu, a separator does nothing.
enum class MenuCommand { OpenMenu, Quit, Help, About, None };

struct MenuEntry {
    std::string_view name;
    std::string_view caption;  // with its access letter after "&"; "-" for a separator line
    std::string_view menu;     // the entry whose menu holds it; empty for the menu bar
    MenuCommand command;
    std::string_view description;
};

// In the order the menus show them.
std::span<const MenuEntry> MenuEntries();

// The command number of a menu entry: its row in MenuEntries() after 2000.
int MenuCommandId(const MenuEntry& entry);

// The menu entry whose command number this is, or nullptr.
const MenuEntry* MenuEntryById(int id);

// What the menu's help entry says while there is no help yet.
extern const char* const kHelpPlaceholderText;

// What a page says after Salir where the browser keeps a page from closing its own tab.
extern const char* const kEndedInPageText;

// The about text: ten lines joined by line feeds.
extern const char* const kAboutText;

}  // namespace marbeto
