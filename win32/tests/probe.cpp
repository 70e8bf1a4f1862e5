// SPDX-License-Identifier: GPL-3.0-or-later
// marbeto-probe: reads the running window from another process for the window's tests under Wine,
// a command a run, one line of answer; a command that waits says what it waited for when it gives up.

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"
#include "probe_io.h"
#include "window_model/texts.h"

namespace {

using marbeto::Narrow;
using marbeto::Widen;
using marbeto::TMsgDlgType;
using marbeto::probe::Answer;
using marbeto::probe::FindMainWindow;
using marbeto::probe::MainWindow;
using marbeto::probe::ReadNumber;
using marbeto::probe::Refuse;

constexpr std::string_view kUsage =
    "Usage: marbeto-probe COMMAND\n"
    "  wait-window SECONDS          until a visible window of class TForm1 titled Marbeto exists\n"
    "  rect NAME...                 each NAME's outer rectangle on the screen, a line each: left top width height\n"
    "  text NAME                    NAME's text\n"
    "  wait-text NAME TEXT [NAME TEXT]... SECONDS\n"
    "                               until each NAME's text is its TEXT (line breaks as \\n)\n"
    "  focus                        the name of the control that has the keyboard focus\n"
    "  wait-focus NAME SECONDS      until no dialog is shown, the main window is enabled and active,\n"
    "                               and NAME has the keyboard focus\n"
    "  foreground                   the active window: TForm1, a dialog's caption, or what else it is\n"
    "  state                        the main window's state: normal, maximised or minimised\n"
    "  dialog SECONDS               until a message dialog or box is shown with the main window\n"
    "                               disabled: its caption, ': ', its text\n"
    "  check-controls               every control and menu entry of the tables is in the window as there\n"
    "  no-default-key               no key has the default-button look (BS_DEFPUSHBUTTON) or role\n"
    "                               (DLGC_DEFPUSHBUTTON to WM_GETDLGCODE)\n"
    "  table                        the control table, a control a line: name, kind, tab place, caption\n"
    "  separator TEXT               the account's decimal separator becomes TEXT, as the regional\n"
    "                               settings change it: the window's process sees it, and every\n"
    "                               window is told (marbeto-regional-refresh.dll beside the probe)\n"
    "  end-session                  the session ends: each window of the main window's process is\n"
    "                               asked whether it may end, then told that it ends\n"
    "  run-shown MODE PROGRAM [ARGUMENT]...\n"
    "                               runs PROGRAM (a Windows path) with the show mode MODE in its\n"
    "                               start-up information, as a shortcut does, and ends with its exit code\n"
    "  dialog-look SECONDS          until a message dialog or box is shown with the main window disabled:\n"
    "                               the system icon it shows (stop, warning, information) as drawn on the\n"
    "                               screen, and whether its OK is the default button\n"
    "  pointers                     the control table's pointer over each key, a key a line: name, hand or arrow\n"
    "  wait-clipboard TEXT SECONDS  until the clipboard's text is TEXT (line breaks as \\n)\n"
    "  dialog-on-screen SECONDS     until a message dialog or box is shown with the main window disabled:\n"
    "                               its frame and its OK button within the work area, and whether its\n"
    "                               message scrolls (a scroll bar shown)\n"
    "NAME is a control's name in the control table, TForm1 for the main window, OK for the\n"
    "shown dialog's OK button, or a menu entry's name in the menu table (an entry of the menu\n"
    "bar, or of the menu that is open). Exit status: 0 answered, 1 not found or not in time,\n"
    "2 misused; run-shown, the program's.\n";


// Asks again every 50 ms until found() holds or the seconds run out.
bool WaitFor(int seconds, const std::function<bool()>& found)
{
    // Widened before the multiplication, so that a large number of seconds does not overflow an
    // int; 2 s gives a deadline 2000 ms from now.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    // The condition is tried before the clock is read, so 0 seconds still means one full check,
    // and a last check follows the last sleep.
    while (!found()) {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(50);
    }
    return true;
}

// Sends the text messages itself, since GetWindowTextW does not read a control's text from another
// process. A window that hangs costs at most 5 s a message and then reads as empty, which callers
// cannot tell from a window without text.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return L"";
    // One more than the length, for the null that WM_GETTEXT writes but does not count: "Error"
    // has length 5, needs 6 and reports 5 copied.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &copied);
    // Cut to what was really copied, which drops the null and also fits a text that became shorter
    // between the two messages.
    text.resize(copied);
    return text;
}

// GetClassNameW returns 0 when it fails, for instance because the window has gone, and the name is
// then empty and matches no class asked for.
std::wstring ClassOf(HWND window)
{
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<size_t>(length));
}

// The message dialog's captions and the error box's.
bool IsDialogCaption(const std::wstring& caption)
{
    const std::string text = Narrow(caption);
    for (const TMsgDlgType type : {TMsgDlgType::mtWarning, TMsgDlgType::mtError, TMsgDlgType::mtInformation})
        if (text == marbeto::DialogCaption(type))
            return true;
    return text == marbeto::kApplicationTitle;
}

// A shown top-level window with a dialog's caption that is not the main window.
HWND ShownDialog()
{
    HWND found = nullptr;
    // The callback has to be a plain function pointer, so the lambda captures nothing and the
    // result travels through the LPARAM.
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            // The main window's own title, Marbeto, is also a dialog caption, so only the class
            // test keeps it out. The text comes last because reading it sends messages to the
            // window and may wait, while the other tests do not.
            if (!IsWindowVisible(window) || ClassOf(window) == L"TForm1" || !IsDialogCaption(TextOf(window)))
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            // FALSE ends the enumeration at the first match. EnumWindows then returns FALSE as
            // well, so its result says nothing and found alone tells the outcome.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The first static control with text: a dialog's message, not its icon.
std::wstring DialogMessage(HWND dialog)
{
    std::wstring message;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM result) -> BOOL {
            auto& text = *reinterpret_cast<std::wstring*>(result);
            // Window class names are not case-sensitive, so the comparison is not either.
            if (lstrcmpiW(ClassOf(child).c_str(), L"Static") == 0)
                text = TextOf(child);
            // Goes on while nothing has been read: a static control that shows an icon has no text
            // and is passed over. With no text in any of them the message stays empty.
            return text.empty();
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

// Line breaks written as \n, so that the answer stays one line.
std::string OneLine(std::wstring_view text)
{
    std::string line;
    for (char c : Narrow(text)) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

// A lookup's outcome. FindNamed may fill why beside a window that was found, so callers have to
// test window and read why only when it is null.
struct Found {
    HWND window;
    std::string why;  // what was missing, when window is null
};

Found FindNamed(std::string_view name)
{
    // Handled before the main window is looked for, so a dialog's button can be found even where
    // there is no visible main window.
    if (name == "OK") {
        HWND dialog = ShownDialog();
        HWND ok = dialog ? GetDlgItem(dialog, IDOK) : nullptr;
        return {ok, dialog ? "the dialog has no button with ID IDOK" : "no dialog is shown"};
    }
    HWND main = MainWindow();
    if (!main)
        return {nullptr, "no visible window of class TForm1 titled Marbeto"};
    if (name == "TForm1")
        return {main, ""};
    const marbeto::Control* row = marbeto::FindControl(name);
    if (!row)
        return {nullptr, "no control named " + std::string(name) + " in the control table"};
    // GetDlgItem looks among the direct children only and gives null for an unknown ID; the reason
    // is put in the result either way.
    HWND control = GetDlgItem(main, marbeto::ControlId(*row));
    return {control, "the main window has no child with the ID of " + std::string(name)};
}

std::string ControlName(HWND window, HWND main)
{
    if (!window)
        return "none";
    if (window == main)
        return "TForm1";
    const marbeto::Control* row = GetParent(window) == main ? marbeto::ControlById(GetDlgCtrlID(window)) : nullptr;
    return row ? std::string(row->name) : "another window, of class " + Narrow(ClassOf(window));
}

int WaitWindow(int seconds)
{
    HWND main = nullptr;
    // The lambda keeps the handle it found, so the answer names the very window that ended the
    // wait, as a decimal number.
    if (!WaitFor(seconds, [&] { return (main = MainWindow()) != nullptr; }))
        return Refuse("no visible window of class TForm1 titled Marbeto appeared within " + std::to_string(seconds) +
                      " s");
    return Answer("TForm1 " + std::to_string(reinterpret_cast<UINT_PTR>(main)));
}

// The menu bar laid out by the system on a hidden window of the main window's style and size, as
// Wine keeps a menu to its own process: the entry's place is carried over from that window's
// client area to the main window's, the bar standing just above each.
bool MenuBarEntryPlace(HWND main, const marbeto::MenuEntry& wanted, RECT& place)
{
    WNDCLASSW twinClass{};
    twinClass.lpfnWndProc = DefWindowProcW;
    twinClass.hInstance = GetModuleHandleW(nullptr);
    twinClass.lpszClassName = L"MarbetoProbeMenuBar";
    RegisterClassW(&twinClass);
    HMENU bar = CreateMenu();
    UINT position = 0;
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries())
        if (entry.menu.empty()) {
            if (&entry == &wanted)
                position = static_cast<UINT>(GetMenuItemCount(bar));
            AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), Widen(entry.caption).c_str());
        }
    RECT frame;
    GetWindowRect(main, &frame);
    constexpr DWORD kShownStates = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE;
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(main, GWL_STYLE)) & ~kShownStates;
    HWND twin = CreateWindowExW(static_cast<DWORD>(GetWindowLongPtrW(main, GWL_EXSTYLE)), twinClass.lpszClassName,
                                L"", style, 0, 0, frame.right - frame.left, frame.bottom - frame.top, nullptr, bar,
                                twinClass.hInstance, nullptr);
    POINT twinClient{0, 0}, mainClient{0, 0};
    const bool placed = twin && GetMenuItemRect(twin, bar, position, &place) && ClientToScreen(twin, &twinClient) &&
                        ClientToScreen(main, &mainClient);
    if (twin)
        DestroyWindow(twin);
    else
        DestroyMenu(bar);
    OffsetRect(&place, mainClient.x - twinClient.x, mainClient.y - twinClient.y);
    return placed;
}

// The top-level windows of the process that owns the main window, shown or not.
std::vector<HWND> ProcessWindows(HWND main)
{
    struct Search {
        DWORD process;
        std::vector<HWND> windows;
    } search{0, {}};
    // The process is found from the window's handle and not by program name, so a second running
    // copy of the program is left out.
    GetWindowThreadProcessId(main, &search.process);
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(result);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == wanted.process)
                wanted.windows.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

// The open menu of the main window's process: a shown window of the system's menu class.
HWND OpenMenu(HWND main)
{
    // The process is checked because menus of other programs have the same system class. If
    // several menus are shown, the first one enumerated is taken.
    for (HWND window : ProcessWindows(main))
        if (IsWindowVisible(window) && ClassOf(window) == L"#32768")
            return window;
    return nullptr;
}

// An entry of the open menu gets its share of the menu's height among the menu's text entries,
// which are of one height, the separators between them being thin.
bool OpenMenuEntryPlace(HWND menu, const marbeto::MenuEntry& wanted, RECT& place)
{
    int index = 0, count = 0;
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries())
        if (entry.menu == wanted.menu && entry.caption != "-") {
            // Counts the text entries before the wanted one; as in MenuBarEntryPlace, the match is
            // by address.
            if (&entry == &wanted)
                index = count;
            ++count;
        }
    RECT frame;
    if (!GetWindowRect(menu, &frame))
        return false;
    const long height = frame.bottom - frame.top;
    // Multiplying before dividing keeps the shares joined and ends the last one at the bottom
    // edge: 3 entries in a height of 100 get 0 to 33, 33 to 66 and 66 to 100. The count is at
    // least 1, because wanted comes from FindMenuEntry, is never a separator, and so is counted
    // itself.
    place = {frame.left, frame.top + index * height / count, frame.right, frame.top + (index + 1) * height / count};
    return true;
}

// Separators, whose caption is "-", are passed over, so no name can lead to one, and
// OpenMenuEntryPlace relies on that.
const marbeto::MenuEntry* FindMenuEntry(std::string_view name)
{
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries())
        if (entry.name == name && entry.caption != "-")
            return &entry;
    return nullptr;
}

// A control's, a window's or a menu entry's place on the screen; what was missing, if not found.
std::string PlaceOf(std::string_view name, RECT& place)
{
    // The menu table is asked before FindNamed, so a name that stood in both tables would mean the
    // menu entry.
    if (const marbeto::MenuEntry* entry = FindMenuEntry(name)) {
        HWND main = MainWindow();
        if (!main)
            return "no visible window of class TForm1 titled Marbeto";
        // An entry with no menu of its own belongs to the bar, whose place can be worked out at
        // any time; the others have a place only while their menu is open.
        if (entry->menu.empty())
            return MenuBarEntryPlace(main, *entry, place) ? "" : "the menu bar could not be laid out";
        HWND menu = OpenMenu(main);
        if (!menu)
            return "no menu is open for " + std::string(name);
        return OpenMenuEntryPlace(menu, *entry, place) ? "" : "the open menu has no place";
    }
    const Found found = FindNamed(name);
    if (!found.window || !GetWindowRect(found.window, &place))
        return found.why;
    return "";
}

// All places are read before any is told, so that the answer has a line for each name or none.
int Rect(const std::vector<std::string>& names)
{
    std::string lines;
    for (const std::string& name : names) {
        RECT r;
        if (const std::string why = PlaceOf(name, r); !why.empty())
            return Refuse(why);
        lines += std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
                 " " + std::to_string(r.bottom - r.top) + "\n";
    }
    // Answer adds the last line feed itself. There is at least one line to take it from, as Run
    // demands at least one NAME.
    lines.pop_back();
    return Answer(lines);
}

int Text(std::string_view name)
{
    const Found found = FindNamed(name);
    // An empty text is still an answer, an empty line with status 0; only a name that leads to no
    // window is refused.
    return found.window ? Answer(OneLine(TextOf(found.window))) : Refuse(found.why);
}

// The texts are waited for together: one reading of the window after a click.
int WaitTexts(const std::vector<std::string>& namesAndTexts, int seconds)
{
    std::vector<HWND> windows;
    // Names stand at even places and their texts at odd ones. The windows are looked up once,
    // before the wait, so a missing name is refused at once and not waited for.
    for (size_t i = 0; i < namesAndTexts.size(); i += 2) {
        const Found found = FindNamed(namesAndTexts[i]);
        if (!found.window)
            return Refuse(found.why);
        windows.push_back(found.window);
    }
    std::string differs;
    // Starts afresh on each try, so a refusal tells what the last reading found for all the pairs
    // that differed. The texts are compared after OneLine, which is why TEXT has its line breaks
    // written as \n.
    const auto allRead = [&] {
        differs.clear();
        for (size_t i = 0; i < windows.size(); ++i)
            if (const std::string seen = OneLine(TextOf(windows[i])); seen != namesAndTexts[2 * i + 1])
                differs += namesAndTexts[2 * i] + " read '" + seen + "', not '" + namesAndTexts[2 * i + 1] + "'; ";
        return differs.empty();
    };
    if (!WaitFor(seconds, allRead))
        return Refuse(differs + "for " + std::to_string(seconds) + " s");
    // Only the first TEXT is echoed, however many pairs were waited for.
    return Answer(namesAndTexts[1]);
}

std::string FocusName(HWND main)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus would tell only of the probe's own thread; this call reads the focus of the thread
    // that owns the main window. With no focus there, hwndFocus is null and the name is "none".
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info))
        return "unknown: the main window's thread tells no focus";
    return ControlName(info.hwndFocus, main);
}

int Focus()
{
    HWND main = MainWindow();
    return main ? Answer(FocusName(main)) : Refuse("no visible window of class TForm1 titled Marbeto");
}

std::string ForegroundName(HWND main)
{
    HWND active = GetForegroundWindow();
    if (!active)
        return "none";
    if (active == main)
        return "TForm1";
    if (const std::wstring caption = TextOf(active); IsDialogCaption(caption))
        return Narrow(caption);
    return "another window, of class " + Narrow(ClassOf(active));
}

// The main window may be null here. ForegroundName has dealt with a null active window before it
// compares the two, so a missing main window is never reported as TForm1.
int Foreground() { return Answer(ForegroundName(MainWindow())); }

// Back from a dialog: it has gone, the main window takes input again, and the focus is where it was.
int WaitFocus(const std::string& name, int seconds)
{
    std::string differs;
    const auto ready = [&] {
        HWND main = MainWindow();
        if (!main) {
            differs = "no visible window of class TForm1 titled Marbeto; ";
            return false;
        }
        differs.clear();
        if (HWND dialog = ShownDialog())
            differs += "the dialog '" + Narrow(TextOf(dialog)) + "' is shown; ";
        if (!IsWindowEnabled(main))
            differs += "the main window is disabled; ";
        if (const std::string active = ForegroundName(main); active != "TForm1")
            differs += "the active window is " + active + "; ";
        if (const std::string focus = FocusName(main); focus != name)
            differs += "the focus is on " + focus + ", not " + name + "; ";
        return differs.empty();
    };
    if (!WaitFor(seconds, ready))
        return Refuse(differs + "for " + std::to_string(seconds) + " s");
    return Answer(name);
}

int State()
{
    HWND main = FindMainWindow();
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!main || !GetWindowPlacement(main, &placement))
        return Refuse("no window of class TForm1 titled Marbeto");
    if (IsIconic(main))
        return Answer("minimised");
    return Answer(IsZoomed(main) ? "maximised" : "normal");
}

// A dialog is modal: while it is shown, the main window takes no input. The dialog last seen, in DIALOG.
bool WaitForModalDialog(int seconds, HWND& dialog)
{
    return WaitFor(seconds, [&] {
        dialog = ShownDialog();
        HWND main = FindMainWindow();
        return dialog && !(main && IsWindowEnabled(main));
    });
}

int Dialog(int seconds)
{
    HWND dialog = nullptr;
    if (!WaitForModalDialog(seconds, dialog)) {
        if (!dialog)
            return Refuse("no window captioned Warning, Error, Information or Marbeto appeared within " +
                          std::to_string(seconds) + " s");
        return Refuse("the dialog '" + OneLine(TextOf(dialog)) + ": " + OneLine(DialogMessage(dialog)) +
                      "' is shown, but the main window still takes input");
    }
    return Answer(OneLine(TextOf(dialog)) + ": " + OneLine(DialogMessage(dialog)));
}

constexpr std::string_view KindName(marbeto::ControlKind kind)
{
    switch (kind) {
    case marbeto::ControlKind::Key: return "key";
    case marbeto::ControlKind::Edit: return "edit";
    case marbeto::ControlKind::Group: return "group";
    case marbeto::ControlKind::Label: return "label";
    }
    return "";
}

int Table()
{
    // Each row is an answer of its own, flushed at once, and the first failed write ends the
    // command with 1. No window is needed, as only the table is read.
    for (const marbeto::Control& row : marbeto::Controls())
        if (Answer(std::string(row.name) + "\t" + std::string(KindName(row.kind)) + "\t" + std::to_string(row.tab) +
                   "\t" + std::string(marbeto::Caption(row))) != 0)
            return 1;
    return 0;
}

// A group box is a window of class Button too, so the class cannot tell Key from Group;
// ControlFaults looks at the style for that.
constexpr std::wstring_view WindowClassOf(marbeto::ControlKind kind)
{
    switch (kind) {
    case marbeto::ControlKind::Key:
    case marbeto::ControlKind::Group: return L"Button";
    case marbeto::ControlKind::Edit: return L"Edit";
    case marbeto::ControlKind::Label: return L"Static";
    }
    return L"";
}

// What differs between the control's row and its window; empty when nothing does.
std::string ControlFaults(HWND main, const marbeto::Control& row)
{
    HWND control = GetDlgItem(main, marbeto::ControlId(row));
    if (!control)
        return "no child with ID " + std::to_string(marbeto::ControlId(row));
    std::string faults;
    const std::wstring kind = ClassOf(control);
    if (lstrcmpiW(kind.c_str(), std::wstring(WindowClassOf(row.kind)).c_str()) != 0)
        faults += " class " + Narrow(kind);
    const bool groupBox = (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
    if (kind == L"Button" && groupBox != (row.kind == marbeto::ControlKind::Group))
        faults += groupBox ? " a group box" : " not a group box";
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    const bool sized = row.kind != marbeto::ControlKind::Label;
    if (r.left != row.bounds.left || r.top != row.bounds.top ||
        (sized && (r.right - r.left != row.bounds.width || r.bottom - r.top != row.bounds.height)))
        faults += " at " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                  std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top);
    const std::string text = Narrow(TextOf(control));
    if (text != marbeto::Caption(row))
        faults += " reads '" + text + "'";
    return faults;
}

std::string MenuFaults(HMENU bar, const marbeto::MenuEntry& entry, int& barPlace)
{
    if (entry.caption == "-")
        return "";
    wchar_t caption[256] = L"";
    if (entry.menu.empty())
        GetMenuStringW(bar, static_cast<UINT>(barPlace++), caption, 256, MF_BYPOSITION);
    else
        GetMenuStringW(bar, static_cast<UINT>(marbeto::MenuCommandId(entry)), caption, 256, MF_BYCOMMAND);
    return Narrow(caption) == entry.caption ? "" : " reads '" + Narrow(caption) + "'";
}

int CheckControls()
{
    HWND main = MainWindow();
    if (!main)
        return Refuse("no visible window of class TForm1 titled Marbeto");
    std::string faults;
    for (const marbeto::Control& row : marbeto::Controls())
        if (const std::string fault = ControlFaults(main, row); !fault.empty())
            faults += std::string(row.name) + ":" + fault + "; ";
    // Wine keeps a menu to its own process: there the menu is left to the tests that use it.
    HMENU bar = GetMenu(main);
    // GetMenuItemCount gives -1 for a menu it cannot read; an empty menu gives 0 and is still
    // checked.
    const bool menuReadable = GetMenuItemCount(bar) >= 0;
    int barPlace = 0;
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries())
        if (const std::string fault = menuReadable ? MenuFaults(bar, entry, barPlace) : ""; !fault.empty())
            faults += std::string(entry.name) + ":" + fault + "; ";
    if (!faults.empty())
        return Refuse("unlike the tables: " + faults);
    // The number of menu entries is the size of the table, separators included, though MenuFaults
    // passes over those.
    return Answer(std::to_string(marbeto::Controls().size()) + " controls" +
                  (menuReadable ? " and " + std::to_string(marbeto::MenuEntries().size()) + " menu entries" : "") +
                  " as in the tables" + (menuReadable ? "" : "; the menu cannot be read from another process"));
}

// What makes the key a default button, which Enter would press from anywhere: empty when nothing.
std::string DefaultButtonSigns(HWND key)
{
    std::string signs;
    if ((GetWindowLongPtrW(key, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        signs += " BS_DEFPUSHBUTTON";
    DWORD_PTR code = 0;
    if (!SendMessageTimeoutW(key, WM_GETDLGCODE, 0, 0, SMTO_ABORTIFHUNG, 5000, &code))
        signs += " no answer to WM_GETDLGCODE";
    else if (code & DLGC_DEFPUSHBUTTON)
        signs += " DLGC_DEFPUSHBUTTON";
    return signs;
}

int NoDefaultKey()
{
    HWND main = MainWindow();
    if (!main)
        return Refuse("no visible window of class TForm1 titled Marbeto");
    std::string found;
    int keys = 0;
    for (const marbeto::Control& row : marbeto::Controls()) {
        HWND key = row.kind == marbeto::ControlKind::Key ? GetDlgItem(main, marbeto::ControlId(row)) : nullptr;
        if (!key)
            continue;
        ++keys;
        if (const std::string signs = DefaultButtonSigns(key); !signs.empty())
            found += std::string(row.name) + ":" + signs + "; ";
    }
    if (!found.empty())
        return Refuse("default buttons: " + found);
    return Answer("none of the " + std::to_string(keys) + " keys is a default button");
}

// Wine keeps a copy of each regional setting in every process that has read it, and another
// process's change never reaches that copy, as it does on Windows: the helper, loaded into the
// window's process, copies the account's setting into it there, and unloads at once.
std::string RefreshInProcess(HWND main)
{
    wchar_t probePath[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, probePath, MAX_PATH);
    std::wstring helper(probePath, length);
    helper.replace(helper.find_last_of(L'\\') + 1, std::wstring::npos, L"marbeto-regional-refresh.dll");
    if (GetFileAttributesW(helper.c_str()) == INVALID_FILE_ATTRIBUTES)
        return "no " + Narrow(helper);
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    HANDLE process = OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION | PROCESS_VM_OPERATION |
                                     PROCESS_VM_WRITE | PROCESS_VM_READ | SYNCHRONIZE,
                                 FALSE, processId);
    if (!process)
        return "the window's process cannot be opened";
    const size_t bytes = (helper.size() + 1) * sizeof(wchar_t);
    void* remotePath = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    // LoadLibraryW is at the same address in every process: the system's DLLs are mapped once.
    const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
    HANDLE thread = remotePath && WriteProcessMemory(process, remotePath, helper.c_str(), bytes, nullptr)
                        ? CreateRemoteThread(process, nullptr, 0, load, remotePath, 0, nullptr)
                        : nullptr;
    const bool ran = thread && WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0;
    if (thread)
        CloseHandle(thread);
    if (remotePath)
        VirtualFreeEx(process, remotePath, 0, MEM_RELEASE);
    CloseHandle(process);
    return ran ? "" : "the helper did not run in the window's process within 10 s";
}

// As the regional settings do when the user picks another separator: the account's setting
// changed, then every top-level window told.
int ChangeSeparator(const std::string& separator)
{
    HWND main = MainWindow();
    if (!main)
        return Refuse("no visible window of class TForm1 titled Marbeto");
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Widen(separator).c_str()))
        return Refuse("Windows refused the decimal separator '" + separator + "'");
    if (const std::string why = RefreshInProcess(main); !why.empty())
        return Refuse(why);
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                             SMTO_ABORTIFHUNG, 5000, &result))
        return Refuse("the change of the regional settings could not be told to every window");
    return Answer(separator);
}

// As Windows (and wineboot --end-session) ends a session: every top-level window of the process
// is asked whether it may end, and once all agree, each is told that it ends. Unlike wineboot,
// the process is not ended afterwards: it must end itself.
int EndSession()
{
    HWND main = FindMainWindow();
    if (!main)
        return Refuse("no window of class TForm1 titled Marbeto");
    const std::vector<HWND> windows = ProcessWindows(main);
    for (HWND window : windows) {
        DWORD_PTR mayEnd = 0;
        if (SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 5000, &mayEnd) && !mayEnd)
            return Refuse("the window '" + Narrow(TextOf(window)) + "' of class " + Narrow(ClassOf(window)) +
                          " does not let the session end");
    }
    // The window that ends its process in its answer is not there to answer.
    for (HWND window : windows)
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    return Answer(std::to_string(windows.size()) + " windows told");
}

// The program's own exit code, or 1 with a complaint when it could not be started.
int RunShown(int showMode, const std::vector<std::string>& commandLine)
{
    std::wstring line;
    for (const std::string& word : commandLine)
        line += L"\"" + Widen(word) + L"\" ";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showMode);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return Refuse("could not start " + commandLine[0] + ": error " + std::to_string(GetLastError()));
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return static_cast<int>(exitCode);
}

// 32-bit pixels, top row first, of a rectangle drawn by PAINT on a bitmap of its own.
std::vector<DWORD> Pixels(int width, int height, const std::function<void(HDC)>& paint)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<DWORD> pixels;
    if (bitmap) {
        HGDIOBJ before = SelectObject(memory, bitmap);
        paint(memory);
        GdiFlush();
        const auto* first = static_cast<const DWORD*>(bits);
        pixels.assign(first, first + static_cast<size_t>(width) * static_cast<size_t>(height));
        SelectObject(memory, before);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

bool Near(DWORD a, DWORD b)
{
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24)
            return false;
    return true;
}

// The share, in percent, of the icon's opaque pixels (those it draws alike on black and on white)
// that the screen shows in their colour.
int IconMatch(const std::vector<DWORD>& shown, const wchar_t* icon, int width, int height)
{
    auto* drawn = static_cast<HICON>(LoadImageW(nullptr, icon, IMAGE_ICON, width, height, 0));
    if (!drawn)
        return 0;
    const auto over = [&](int colour) {
        return Pixels(width, height, [&](HDC dc) {
            const RECT all{0, 0, width, height};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(colour)));
            DrawIconEx(dc, 0, 0, drawn, width, height, 0, nullptr, DI_NORMAL);
        });
    };
    const std::vector<DWORD> onBlack = over(BLACK_BRUSH), onWhite = over(WHITE_BRUSH);
    DestroyIcon(drawn);
    size_t opaque = 0, alike = 0;
    for (size_t i = 0; i < shown.size() && i < onBlack.size() && i < onWhite.size(); ++i)
        if ((onBlack[i] & 0xFFFFFF) == (onWhite[i] & 0xFFFFFF)) {
            ++opaque;
            alike += Near(shown[i], onBlack[i]) ? 1U : 0U;
        }
    return opaque == 0 ? 0 : static_cast<int>(alike * 100 / opaque);
}

// The dialog's icon control: a static control showing an icon.
HWND IconControl(HWND dialog)
{
    HWND found = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM result) -> BOOL {
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
            if (lstrcmpiW(ClassOf(child).c_str(), L"Static") != 0 || (style & SS_TYPEMASK) != SS_ICON)
                return TRUE;
            *reinterpret_cast<HWND*>(result) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Which of the system's icons the screen shows at the dialog's icon control, read from the
// screen's pixels, since another process's icon handle tells nothing here.
std::string ShownIcon(HWND dialog)
{
    HWND control = IconControl(dialog);
    RECT place;
    if (!control || !GetWindowRect(control, &place))
        return "no icon";
    const int width = place.right - place.left, height = place.bottom - place.top;
    const std::vector<DWORD> shown = Pixels(width, height, [&](HDC dc) {
        HDC screen = GetDC(nullptr);
        BitBlt(dc, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
    const struct {
        const wchar_t* icon;
        const char* name;
    } icons[] = {{IDI_HAND, "stop"}, {IDI_EXCLAMATION, "warning"}, {IDI_ASTERISK, "information"}};
    std::string best = "an icon unlike the system's", scores;
    int bestMatch = 0;
    for (const auto& candidate : icons) {
        const int match = IconMatch(shown, candidate.icon, width, height);
        scores += std::string(scores.empty() ? "" : ", ") + candidate.name + " " + std::to_string(match) + "%";
        if (match > bestMatch)
            bestMatch = match, best = candidate.name;
    }
    return bestMatch >= 90 ? best + " icon" : "an icon unlike the system's (" + scores + ")";
}

// OK is the default button as the dialog keys find it: the dialog's default ID, and the button's
// own style.
std::string OkRole(HWND dialog)
{
    HWND ok = GetDlgItem(dialog, IDOK);
    if (!ok)
        return "no OK";
    DWORD_PTR defaultId = 0, code = 0;
    SendMessageTimeoutW(dialog, DM_GETDEFID, 0, 0, SMTO_ABORTIFHUNG, 5000, &defaultId);
    SendMessageTimeoutW(ok, WM_GETDLGCODE, 0, 0, SMTO_ABORTIFHUNG, 5000, &code);
    const bool isDefault = HIWORD(defaultId) == DC_HASDEFID && LOWORD(defaultId) == IDOK && (code & DLGC_DEFPUSHBUTTON);
    return isDefault ? "OK the default button" : "OK not the default button";
}

int DialogLook(int seconds)
{
    HWND dialog = nullptr;
    if (!WaitForModalDialog(seconds, dialog))
        return Refuse("no modal dialog was shown within " + std::to_string(seconds) + " s");
    // Drawn once the dialog has painted: its icon control has no update pending.
    HWND control = IconControl(dialog);
    WaitFor(seconds, [&] { return !control || !GetUpdateRect(control, nullptr, FALSE); });
    return Answer(OneLine(TextOf(dialog)) + ": " + ShownIcon(dialog) + ", " + OkRole(dialog));
}

std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

int WaitClipboard(const std::string& wanted, int seconds)
{
    std::string seen;
    if (WaitFor(seconds, [&] { return (seen = OneLine(ClipboardText())) == wanted; }))
        return Answer(seen);
    return Refuse("the clipboard held '" + seen + "', not '" + wanted + "', for " + std::to_string(seconds) + " s");
}

std::string Corners(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

bool Within(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Whether a scroll bar is shown on a window inside the dialog: the system gives a window the style
// of each bar it shows.
bool ShowsScrollBar(HWND dialog)
{
    bool shown = false;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM result) -> BOOL {
            if (GetWindowLongW(child, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL))
                *reinterpret_cast<bool*>(result) = true;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
}

int DialogOnScreen(int seconds)
{
    HWND dialog = nullptr;
    if (!WaitForModalDialog(seconds, dialog))
        return Refuse("no modal dialog was shown within " + std::to_string(seconds) + " s");
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{}, ok{};
    GetWindowRect(dialog, &frame);
    HWND button = GetDlgItem(dialog, IDOK);
    if (!button || !GetWindowRect(button, &ok))
        return Refuse("the dialog has no button with ID IDOK");
    if (!Within(frame, monitor.rcWork) || !Within(ok, monitor.rcWork))
        return Refuse("the dialog's frame " + Corners(frame) + " or its OK " + Corners(ok) +
                      " is not within the work area " + Corners(monitor.rcWork));
    return Answer(ShowsScrollBar(dialog) ? "on the work area, the message scrolling" : "on the work area");
}

int Pointers()
{
    for (const marbeto::Control& row : marbeto::Controls())
        if (row.kind == marbeto::ControlKind::Key &&
            Answer(std::string(row.name) + "\t" + (row.pointer == marbeto::Pointer::Hand ? "hand" : "arrow")) != 0)
            return 1;
    return 0;
}

int Run(const std::vector<std::string>& args)
{
    const std::string command = args.empty() ? "" : args[0];
    int seconds = 0;
    const std::string& last = args.empty() ? command : args.back();
    if (command == "wait-window" && args.size() == 2 && ReadNumber(last, seconds))
        return WaitWindow(seconds);
    if (command == "rect" && args.size() >= 2)
        return Rect({args.begin() + 1, args.end()});
    if (command == "text" && args.size() == 2)
        return Text(args[1]);
    if (command == "wait-text" && args.size() >= 4 && args.size() % 2 == 0 && ReadNumber(last, seconds))
        return WaitTexts({args.begin() + 1, args.end() - 1}, seconds);
    if (command == "focus" && args.size() == 1)
        return Focus();
    if (command == "wait-focus" && args.size() == 3 && ReadNumber(last, seconds))
        return WaitFocus(args[1], seconds);
    if (command == "foreground" && args.size() == 1)
        return Foreground();
    if (command == "state" && args.size() == 1)
        return State();
    if (command == "dialog" && args.size() == 2 && ReadNumber(last, seconds))
        return Dialog(seconds);
    if (command == "check-controls" && args.size() == 1)
        return CheckControls();
    if (command == "no-default-key" && args.size() == 1)
        return NoDefaultKey();
    if (command == "table" && args.size() == 1)
        return Table();
    if (command == "separator" && args.size() == 2)
        return ChangeSeparator(args[1]);
    if (command == "end-session" && args.size() == 1)
        return EndSession();
    if (int showMode = 0; command == "run-shown" && args.size() >= 3 && ReadNumber(args[1], showMode))
        return RunShown(showMode, {args.begin() + 2, args.end()});
    if (command == "dialog-look" && args.size() == 2 && ReadNumber(last, seconds))
        return DialogLook(seconds);
    if (command == "pointers" && args.size() == 1)
        return Pointers();
    if (command == "wait-clipboard" && args.size() == 3 && ReadNumber(last, seconds))
        return WaitClipboard(args[1], seconds);
    if (command == "dialog-on-screen" && args.size() == 2 && ReadNumber(last, seconds))
        return DialogOnScreen(seconds);
    return Refuse(kUsage, 2);
}

}  // namespace

// Arguments also sets both output streams to binary, so it has to run before anything is written;
// as Run's argument it does.
int main() { return Run(marbeto::probe::Arguments()); }
