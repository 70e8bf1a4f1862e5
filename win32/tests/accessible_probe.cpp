// SPDX-License-Identifier: GPL-3.0-or-later
// marbeto-accessible-probe: reads the running window from another process as a screen reader does,
// through each control's accessible object, for the accessibility test under Wine; a command a run.

#include <windows.h>

#include <oleacc.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "controls/controls.h"
#include "probe_io.h"

namespace {

using marbeto::Narrow;
using marbeto::probe::Answer;
using marbeto::probe::MainWindow;
using marbeto::probe::ReadNumber;
using marbeto::probe::Refuse;

constexpr std::string_view kUsage =
    "Usage: marbeto-accessible-probe COMMAND\n"
    "  read NAME         NAME's accessible name, role and description, a tab between them\n"
    "  check-names       every control's name, role and description are the table's\n"
    "  check-layout DPI SECONDS\n"
    "                    until every control stands where the table puts it at DPI dots per inch,\n"
    "                    inside the window's client area, and overlaps none but a frame around it\n"
    "NAME is a control's name in the control table. The window is the visible one of class TForm1\n"
    "titled Marbeto. Exit status: 0 as expected, 1 not, 2 misused.\n";

// Whose accessible object: the one the window gives a screen reader, or the one the system makes
// for a window of that class, here in the probe.
enum class Source { Window, System };

// One accessible object, released when it goes.
class Accessible {
public:
    Accessible(HWND window, LONG object, Source source = Source::Window)
    {
        void** made = reinterpret_cast<void**>(&object_);
        result_ = source == Source::Window
                      ? AccessibleObjectFromWindow(window, static_cast<DWORD>(object), IID_IAccessible, made)
                      : CreateStdAccessibleObject(window, object, IID_IAccessible, made);
    }
    ~Accessible()
    {
        if (object_)
            object_->Release();
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    // Empty, and why in `failed`, where there is no object or it does not answer.
    std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), std::string& failed) const
    {
        BSTR text = nullptr;
        const HRESULT read = object_ ? (object_->*get)(Self(), &text) : result_;
        if (FAILED(read))
            failed = Failure(read);
        const std::string answer = text ? Narrow({text, SysStringLen(text)}) : "";
        SysFreeString(text);
        return answer;
    }

    LONG Role(std::string& failed) const
    {
        VARIANT role;
        VariantInit(&role);
        const HRESULT read = object_ ? object_->get_accRole(Self(), &role) : result_;
        if (FAILED(read) || role.vt != VT_I4) {
            failed = FAILED(read) ? Failure(read) : "a role of variant type " + std::to_string(role.vt);
            VariantClear(&role);
            return 0;
        }
        return role.lVal;
    }

    // Its place on the screen.
    bool Location(RECT& place, std::string& failed) const
    {
        LONG left = 0, top = 0, width = 0, height = 0;
        const HRESULT read = object_ ? object_->accLocation(&left, &top, &width, &height, Self()) : result_;
        if (FAILED(read)) {
            failed = Failure(read);
            return false;
        }
        place = {left, top, left + width, top + height};
        return true;
    }

private:
    static VARIANT Self()
    {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }

    static std::string Failure(HRESULT result)
    {
        char hex[16];
        const auto end = std::to_chars(hex, hex + sizeof hex, static_cast<unsigned long>(result), 16).ptr;
        return "error 0x" + std::string(hex, end);
    }

    IAccessible* object_ = nullptr;
    HRESULT result_ = E_FAIL;
};

std::string RoleText(LONG role)
{
    wchar_t text[128] = L"";
    GetRoleTextW(static_cast<DWORD>(role), text, 128);
    return Narrow(text) + " (" + std::to_string(role) + ")";
}

LONG RoleOf(marbeto::ControlKind kind)
{
    switch (kind) {
    case marbeto::ControlKind::Key: return ROLE_SYSTEM_PUSHBUTTON;
    case marbeto::ControlKind::Edit: return ROLE_SYSTEM_TEXT;
    case marbeto::ControlKind::Group: return ROLE_SYSTEM_GROUPING;
    case marbeto::ControlKind::Label: return ROLE_SYSTEM_STATICTEXT;
    }
    return 0;
}

// The role is the system's own for the control's class, which is the row's kind's; Wine 8 tells
// only an edit box's and calls every other control a client area.
std::string RoleFault(HWND control, LONG role, marbeto::ControlKind kind)
{
    std::string failed;
    const LONG system = Accessible(control, OBJID_CLIENT, Source::System).Role(failed);
    if (role != system)
        return " a " + RoleText(role) + ", where the system makes a " + RoleText(system);
    if (role != RoleOf(kind) && role != ROLE_SYSTEM_CLIENT)
        return " a " + RoleText(role) + ", not a " + RoleText(RoleOf(kind));
    return failed;
}

// What a screen reader should read: the table's name and description, or for a row without words
// (the label), the system's own: its caption and no description.
std::string ExpectedName(const marbeto::Control& row)
{
    return row.words.empty() ? std::string(marbeto::Caption(row)) : marbeto::AccessibleName(row);
}

std::string_view ExpectedDescription(const marbeto::Control& row) { return row.words.empty() ? "" : row.description; }

HWND ControlWindow(HWND main, const marbeto::Control& row) { return GetDlgItem(main, marbeto::ControlId(row)); }

int Read(std::string_view name)
{
    HWND main = MainWindow();
    const marbeto::Control* row = marbeto::FindControl(name);
    if (!main || !row)
        return Refuse(main ? "no control named " + std::string(name) + " in the control table"
                           : "no visible window of class TForm1 titled Marbeto");
    const Accessible object(ControlWindow(main, *row), OBJID_CLIENT);
    std::string failed;
    const std::string line = object.Text(&IAccessible::get_accName, failed) + "\t" +
                             RoleText(object.Role(failed)) + "\t" +
                             object.Text(&IAccessible::get_accDescription, failed);
    return failed.empty() ? Answer(line) : Refuse(std::string(name) + ": " + failed);
}

// What differs between what a screen reader reads of the control and its row; empty when nothing does.
std::string NameFaults(HWND main, const marbeto::Control& row)
{
    HWND control = ControlWindow(main, row);
    if (!control)
        return " no child with ID " + std::to_string(marbeto::ControlId(row));
    const Accessible object(control, OBJID_CLIENT);
    std::string faults, failed;
    if (const std::string name = object.Text(&IAccessible::get_accName, failed); name != ExpectedName(row))
        faults += " named '" + name + "', not '" + ExpectedName(row) + "'";
    faults += RoleFault(control, object.Role(failed), row.kind);
    if (const std::string description = object.Text(&IAccessible::get_accDescription, failed);
        description != ExpectedDescription(row))
        faults += " described '" + description + "', not '" + std::string(ExpectedDescription(row)) + "'";
    return failed.empty() ? faults : faults + " (" + failed + ")";
}

int CheckNames()
{
    HWND main = MainWindow();
    if (!main)
        return Refuse("no visible window of class TForm1 titled Marbeto");
    std::string faults;
    for (const marbeto::Control& row : marbeto::Controls())
        if (const std::string fault = NameFaults(main, row); !fault.empty())
            faults += std::string(row.name) + ":" + fault + "; ";
    if (!faults.empty())
        return Refuse("unlike the table: " + faults);
    return Answer(std::to_string(marbeto::Controls().size()) + " controls named and described as in the table");
}

std::string RectText(const RECT& r)
{
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
           std::to_string(r.bottom - r.top);
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b)
{
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

struct Placed {
    const marbeto::Control* row;
    RECT place;  // its client area on the screen, as its accessible object tells it
};

// The row's place at dpi, on the screen whose client area starts at origin.
RECT TablePlace(const marbeto::Control& row, int dpi, POINT origin)
{
    const auto scale = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
    const LONG left = origin.x + scale(row.bounds.left), top = origin.y + scale(row.bounds.top);
    return {left, top, left + scale(row.bounds.width), top + scale(row.bounds.height)};
}

// Where the control's client area is not at the row's place: the same rectangle, or within it by
// at most the edge the system draws around an edit box; for a label, whose size is its text's, the
// same corner.
std::string PlaceFault(const Placed& control, int dpi, POINT origin)
{
    const RECT expected = TablePlace(*control.row, dpi, origin);
    const RECT& got = control.place;
    bool there = got.left == expected.left && got.top == expected.top && got.right > got.left && got.bottom > got.top;
    if (control.row->kind != marbeto::ControlKind::Label) {
        const int edge = GetSystemMetricsForDpi(SM_CXEDGE, static_cast<UINT>(dpi));
        const auto withinEdge = [edge](LONG inner, LONG outer) { return inner >= outer && inner - outer <= edge; };
        there = Inside(got, expected) && withinEdge(got.left, expected.left) && withinEdge(got.top, expected.top) &&
                withinEdge(expected.right, got.right) && withinEdge(expected.bottom, got.bottom);
    }
    return there ? "" : " at " + RectText(got) + ", not " + RectText(expected);
}

// Two controls may overlap only where one is a frame and the other lies wholly inside it.
bool MayOverlap(const Placed& a, const Placed& b)
{
    const auto frames = [](const Placed& frame, const Placed& inner) {
        return frame.row->kind == marbeto::ControlKind::Group && Inside(inner.place, frame.place);
    };
    return frames(a, b) || frames(b, a);
}

// What differs from the table's layout at dpi; empty when nothing does. `summary` tells what was read.
std::string LayoutFaults(HWND main, int dpi, std::string& summary)
{
    std::string faults, failed;
    if (const UINT windowDpi = GetDpiForWindow(main); windowDpi != static_cast<UINT>(dpi))
        faults += "the window is at " + std::to_string(windowDpi) + " dpi; ";
    RECT client{};
    if (!Accessible(main, OBJID_CLIENT).Location(client, failed))
        return "the window's client area has no place: " + failed;
    const POINT origin{client.left, client.top};
    std::vector<Placed> placed;
    for (const marbeto::Control& row : marbeto::Controls()) {
        Placed control{&row, {}};
        if (!Accessible(ControlWindow(main, row), OBJID_CLIENT).Location(control.place, failed)) {
            faults += std::string(row.name) + " has no place: " + failed + "; ";
            continue;
        }
        std::string fault = PlaceFault(control, dpi, origin);
        if (!Inside(control.place, client))
            fault += " outside the client area " + RectText(client);
        if (!fault.empty())
            faults += std::string(row.name) + ":" + fault + "; ";
        placed.push_back(control);
    }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            if (Overlap(placed[i].place, placed[j].place) && !MayOverlap(placed[i], placed[j]))
                faults += std::string(placed[i].row->name) + " overlaps " + std::string(placed[j].row->name) + "; ";
    summary = std::to_string(placed.size()) + " controls at their places at " + std::to_string(dpi) +
              " dpi, inside the client area " + RectText(client) + ", overlapping only the frames around them";
    return faults;
}

// Read again every 100 ms until the layout is the table's, as a window manager may still be
// placing the window.
int CheckLayout(int dpi, int seconds)
{
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    std::string faults = "no visible window of class TForm1 titled Marbeto", summary;
    for (;;) {
        if (HWND main = MainWindow(); main && (faults = LayoutFaults(main, dpi, summary)).empty())
            return Answer(summary);
        if (GetTickCount64() >= deadline)
            return Refuse("at " + std::to_string(dpi) + " dpi for " + std::to_string(seconds) + " s: " + faults);
        Sleep(100);
    }
}

int Run(const std::vector<std::string>& args)
{
    const std::string command = args.empty() ? "" : args[0];
    int dpi = 0, seconds = 0;
    if (command == "read" && args.size() == 2)
        return Read(args[1]);
    if (command == "check-names" && args.size() == 1)
        return CheckNames();
    if (command == "check-layout" && args.size() == 3 && ReadNumber(args[1], dpi) && dpi > 0 &&
        ReadNumber(args[2], seconds))
        return CheckLayout(dpi, seconds);
    return Refuse(kUsage, 2);
}

}  // namespace

int main()
{
    const std::vector<std::string> args = marbeto::probe::Arguments();
    // Places on the screen in real pixels, as the window itself has them at any density.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int status = Run(args);
    CoUninitialize();
    return status;
}
