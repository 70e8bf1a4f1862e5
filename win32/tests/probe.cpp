// SPDX-License-Identifier: GPL-3.0-or-later
// marbeto-probe: reads the running window from another process for the window's tests under Wine,
// a command a run, one line of answer; a command that waits says what it waited for when it gives up.

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <charconv>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: marbeto-probe COMMAND\n"
    "  wait-window SECONDS          until a visible window of class TForm1 titled Marbeto exists\n"
    "  rect NAME                    NAME's outer rectangle on the screen: left top width height\n"
    "  text NAME                    NAME's text\n"
    "  wait-text NAME TEXT [NAME TEXT]... SECONDS\n"
    "                               until each NAME's text is its TEXT (line breaks as \\n)\n"
    "  focus                        the name of the control that has the keyboard focus\n"
    "  state                        the main window's state: normal, maximised or minimised\n"
    "  dialog SECONDS               until a message dialog or box is shown: its caption, ': ', its text\n"
    "  check-controls               every control and menu entry of the tables is in the window as there\n"
    "  table                        the control table, a control a line: name, kind, tab place, caption\n"
    "NAME is a control's name in the control table, TForm1 for the main window, or OK for the\n"
    "shown dialog's OK button. Exit status: 0 answered, 1 not found or not in time, 2 misused.\n";

// The message dialog's and the error box's captions.
constexpr std::wstring_view kDialogCaptions[] = {L"Warning", L"Error", L"Information", L"Marbeto"};

std::string Utf8(std::wstring_view text)
{
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr,
                        nullptr);
    return bytes;
}

int Answer(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Refuse(std::string_view why, int status = 1)
{
    std::fwrite(why.data(), 1, why.size(), stderr);
    std::fputc('\n', stderr);
    return status;
}

// Asks again every 50 ms until found() holds or the seconds run out.
bool WaitFor(int seconds, const std::function<bool()>& found)
{
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (!found()) {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(50);
    }
    return true;
}

HWND MainWindow()
{
    HWND window = FindWindowW(L"TForm1", L"Marbeto");
    return window && IsWindowVisible(window) ? window : nullptr;
}

std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
        return L"";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        5000, &copied);
    text.resize(copied);
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256];
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, static_cast<size_t>(length));
}

bool IsDialogCaption(const std::wstring& caption)
{
    for (std::wstring_view known : kDialogCaptions)
        if (caption == known)
            return true;
    return false;
}

// A shown top-level window with a dialog's caption that is not the main window.
HWND ShownDialog()
{
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            if (!IsWindowVisible(window) || ClassOf(window) == L"TForm1" || !IsDialogCaption(TextOf(window)))
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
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
            if (lstrcmpiW(ClassOf(child).c_str(), L"Static") == 0)
                text = TextOf(child);
            return text.empty();
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

// Line breaks written as \n, so that the answer stays one line.
std::string OneLine(std::wstring_view text)
{
    std::string line;
    for (char c : Utf8(text)) {
        if (c == '\n')
            line += "\\n";
        else if (c != '\r')
            line += c;
    }
    return line;
}

struct Found {
    HWND window;
    std::string why;  // what was missing, when window is null
};

Found FindNamed(std::string_view name)
{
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
    return row ? std::string(row->name) : "another window, of class " + Utf8(ClassOf(window));
}

int WaitWindow(int seconds)
{
    HWND main = nullptr;
    if (!WaitFor(seconds, [&] { return (main = MainWindow()) != nullptr; }))
        return Refuse("no visible window of class TForm1 titled Marbeto appeared within " + std::to_string(seconds) +
                      " s");
    return Answer("TForm1 " + std::to_string(reinterpret_cast<UINT_PTR>(main)));
}

int Rect(std::string_view name)
{
    const Found found = FindNamed(name);
    RECT r;
    if (!found.window || !GetWindowRect(found.window, &r))
        return Refuse(found.why);
    return Answer(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
                  " " + std::to_string(r.bottom - r.top));
}

int Text(std::string_view name)
{
    const Found found = FindNamed(name);
    return found.window ? Answer(OneLine(TextOf(found.window))) : Refuse(found.why);
}

// The texts are waited for together: one reading of the window after a click.
int WaitTexts(const std::vector<std::string>& namesAndTexts, int seconds)
{
    std::vector<HWND> windows;
    for (size_t i = 0; i < namesAndTexts.size(); i += 2) {
        const Found found = FindNamed(namesAndTexts[i]);
        if (!found.window)
            return Refuse(found.why);
        windows.push_back(found.window);
    }
    std::string differs;
    const auto allRead = [&] {
        differs.clear();
        for (size_t i = 0; i < windows.size(); ++i)
            if (const std::string seen = OneLine(TextOf(windows[i])); seen != namesAndTexts[2 * i + 1])
                differs += namesAndTexts[2 * i] + " read '" + seen + "', not '" + namesAndTexts[2 * i + 1] + "'; ";
        return differs.empty();
    };
    if (!WaitFor(seconds, allRead))
        return Refuse(differs + "for " + std::to_string(seconds) + " s");
    return Answer(namesAndTexts[1]);
}

int Focus()
{
    HWND main = MainWindow();
    if (!main)
        return Refuse("no visible window of class TForm1 titled Marbeto");
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info))
        return Refuse("the main window's thread tells no focus");
    return Answer(ControlName(info.hwndFocus, main));
}

int State()
{
    HWND main = FindWindowW(L"TForm1", L"Marbeto");
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!main || !GetWindowPlacement(main, &placement))
        return Refuse("no window of class TForm1 titled Marbeto");
    if (IsIconic(main))
        return Answer("minimised");
    return Answer(IsZoomed(main) ? "maximised" : "normal");
}

int Dialog(int seconds)
{
    HWND dialog = nullptr;
    if (!WaitFor(seconds, [&] { return (dialog = ShownDialog()) != nullptr; }))
        return Refuse("no window captioned Warning, Error, Information or Marbeto appeared within " +
                      std::to_string(seconds) + " s");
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
    for (const marbeto::Control& row : marbeto::Controls())
        if (Answer(std::string(row.name) + "\t" + std::string(KindName(row.kind)) + "\t" + std::to_string(row.tab) +
                   "\t" + std::string(marbeto::Caption(row))) != 0)
            return 1;
    return 0;
}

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
        faults += " class " + Utf8(kind);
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
    const std::string text = Utf8(TextOf(control));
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
    return Utf8(caption) == entry.caption ? "" : " reads '" + Utf8(caption) + "'";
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
    const bool menuReadable = GetMenuItemCount(bar) >= 0;
    int barPlace = 0;
    for (const marbeto::MenuEntry& entry : marbeto::MenuEntries())
        if (const std::string fault = menuReadable ? MenuFaults(bar, entry, barPlace) : ""; !fault.empty())
            faults += std::string(entry.name) + ":" + fault + "; ";
    if (!faults.empty())
        return Refuse("unlike the tables: " + faults);
    return Answer(std::to_string(marbeto::Controls().size()) + " controls" +
                  (menuReadable ? " and " + std::to_string(marbeto::MenuEntries().size()) + " menu entries" : "") +
                  " as in the tables" + (menuReadable ? "" : "; the menu cannot be read from another process"));
}

bool ReadSeconds(const std::string& text, int& seconds)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    return error == std::errc() && stop == end && seconds >= 0;
}

int Run(const std::vector<std::string>& args)
{
    const std::string command = args.empty() ? "" : args[0];
    int seconds = 0;
    const std::string& last = args.empty() ? command : args.back();
    if (command == "wait-window" && args.size() == 2 && ReadSeconds(last, seconds))
        return WaitWindow(seconds);
    if (command == "rect" && args.size() == 2)
        return Rect(args[1]);
    if (command == "text" && args.size() == 2)
        return Text(args[1]);
    if (command == "wait-text" && args.size() >= 4 && args.size() % 2 == 0 && ReadSeconds(last, seconds))
        return WaitTexts({args.begin() + 1, args.end() - 1}, seconds);
    if (command == "focus" && args.size() == 1)
        return Focus();
    if (command == "state" && args.size() == 1)
        return State();
    if (command == "dialog" && args.size() == 2 && ReadSeconds(last, seconds))
        return Dialog(seconds);
    if (command == "check-controls" && args.size() == 1)
        return CheckControls();
    if (command == "table" && args.size() == 1)
        return Table();
    return Refuse(kUsage, 2);
}

}  // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return Run(args);
}
