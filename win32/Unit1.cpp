// SPDX-License-Identifier: GPL-3.0-or-later
// The main window built from the control table on Windows' own controls, each key running its
// engine operation through the fault path and telling a screen reader what it left.
#include "win32/Unit1.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "controls/spoken_result.h"
#include "engine/keys.h"
#include "numtext/decimal_separator.h"
#include "runtime/exceptions.h"
#include "runtime/fault_path.h"
#include "runtime/wide_text.h"
#include "win32/accessibility.h"
#include "win32/boxes.h"
#include "win32/scrolling.h"
#include "win32/work_area.h"
#include "window_model/density.h"
#include "window_model/order.h"
#include "window_model/placement.h"
#include "window_model/start.h"
#include "window_model/texts.h"

namespace marbeto {
namespace {

constexpr wchar_t kClassName[] = L"TForm1";
// Posted to the window itself: the frame to its designed place once a restore is done.
constexpr UINT kPlaceFrameMessage = WM_APP;

// The controls in the order they are made: the tab places first, in tab order, as the dialog
// keys walk them from the top of the window's stack down; the frames and the label last, under
// every key they surround.
std::vector<const Control*> CreationOrder()
{
    std::vector<const Control*> order = TabOrder();
    for (const Control& row : Controls())
        if (row.tab < 0)
            order.push_back(&row);
    return order;
}

struct ControlClass {
    const wchar_t* name;
    DWORD style;
    DWORD extendedStyle;
};

ControlClass ClassOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit: return {L"EDIT", WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Key: return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
    // Drawn on the window's surface: the keys above them are never painted over.
    case ControlKind::Group: return {L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, 0};
    case ControlKind::Label: break;
    }
    return {L"STATIC", SS_LEFT | SS_NOPREFIX | WS_CLIPSIBLINGS, 0};
}

HFONT PixelFont(const wchar_t* face, int pixels, int dpi, int weight, int averageWidth = 0)
{
    return CreateFontW(-ScaleToDensity(pixels, dpi), averageWidth, 0, 0, weight, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       VARIABLE_PITCH | FF_SWISS, face);
}

bool FontExists(const wchar_t* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM result) {
            *reinterpret_cast<bool*>(result) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

// The label's condensed face, else the first narrow face the system has, else a plain one drawn
// four fifths as wide, so that the label stays clear of the keypad's frame.
HFONT LabelFont(int dpi)
{
    for (const wchar_t* face : {L"Myriad Condensed Web", L"Bahnschrift Condensed", L"Arial Narrow"})
        if (FontExists(face))
            return PixelFont(face, kLabelFontPixels, dpi, FW_BOLD);
    HFONT plain = PixelFont(L"Arial", kLabelFontPixels, dpi, FW_BOLD);
    HDC dc = GetDC(nullptr);
    HGDIOBJ before = SelectObject(dc, plain);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    DeleteObject(plain);
    return PixelFont(L"Arial", kLabelFontPixels, dpi, FW_BOLD, metrics.tmAveCharWidth * 4 / 5);
}

int ShowCommandFor(int showMode)
{
    switch (StateForShowMode(showMode)) {
    case TWindowState::wsMaximized: return SW_SHOWMAXIMIZED;
    case TWindowState::wsMinimized: return SW_SHOWMINNOACTIVE;
    case TWindowState::wsNormal: break;
    }
    return SW_SHOWNORMAL;
}

SIZE TextSize(HWND window, HFONT font, const std::wstring& text)
{
    HDC dc = GetDC(window);
    HGDIOBJ before = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, before);
    ReleaseDC(window, dc);
    return size;
}

std::string TextOf(HWND control)
{
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return Narrow(text);
}

}  // namespace

void TForm1::RegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &TForm1::WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

TForm1::TForm1(HINSTANCE instance)
{
    CreateWindowExW(0, kClassName, Widen(kApplicationTitle).c_str(), WS_OVERLAPPEDWINDOW, kWindowBounds.left,
                    kWindowBounds.top, kWindowBounds.width, kWindowBounds.height, nullptr, nullptr, instance,
                    this);
    if (!handle_)
        throw Exception("The main window could not be made");
    dpi_ = static_cast<int>(GetDpiForWindow(handle_));
    MakeFonts();
    MakeMenu();
    MakeControls();
    PlaceFrame();
    UpdateScrollBars(handle_, ControlsExtent(Controls(), dpi_), scroll_);
    // At start the display holds the focus with its whole text selected.
    focusBeforeDeactivation_ = Pantalla;
    SendMessageW(Pantalla, EM_SETSEL, 0, -1);
}

TForm1::~TForm1()
{
    if (handle_)
        DestroyWindow(handle_);
    FreeFonts();
}

void TForm1::ShowFirst(int showMode)
{
    // A system may give the first showing of a program's window the mode its starter asked for
    // in place of the one the program asks: that first showing only hides.
    ShowWindow(handle_, SW_HIDE);
    ShowWindow(handle_, ShowCommandFor(showMode));
    placeWhenRestored_ = IsIconic(handle_);
    UpdateWindow(handle_);
}

// The designed frame, moved onto the work area and no larger than it.
void TForm1::PlaceFrame()
{
    const Bounds frame = MainFrameOn(WorkAreaOf(handle_), dpi_);
    SetWindowPos(handle_, nullptr, frame.left, frame.top, frame.width, frame.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::MakeFonts()
{
    windowFont_ = PixelFont(L"Microsoft Sans Serif", kWindowFontPixels, dpi_, FW_NORMAL);
    displayFont_ = PixelFont(L"Microsoft Sans Serif", kEditFontPixels, dpi_, FW_NORMAL);
    labelFont_ = LabelFont(dpi_);
}

void TForm1::FreeFonts()
{
    for (HFONT font : {windowFont_, displayFont_, labelFont_})
        if (font)
            DeleteObject(font);
    windowFont_ = displayFont_ = labelFont_ = nullptr;
}

void TForm1::MakeControls()
{
    bool firstTabPlace = true;
    bool firstOther = true;
    for (const Control* row : CreationOrder()) {
        const ControlClass made = ClassOf(row->kind);
        // Two groups for the arrow keys: the tab places, which they walk, and the rest.
        bool& first = row->tab >= 0 ? firstTabPlace : firstOther;
        const DWORD group = first ? WS_GROUP : 0;
        first = false;
        // Made in its place: under Wine, each move of a control costs as much as making it.
        const Bounds place = PlaceOf(*row);
        HWND control = CreateWindowExW(made.extendedStyle, made.name, Widen(Caption(*row)).c_str(),
                                       WS_CHILD | WS_VISIBLE | made.style | group, place.left, place.top,
                                       place.width, place.height, handle_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(*row))), nullptr,
                                       nullptr);
        if (!control)
            throw Exception("The control " + std::string(row->name) + " could not be made");
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(*row)), FALSE);
        if (row->kind == ControlKind::Edit)
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);  // no limit but the system's own
        NameForScreenReaders(control, *row);
    }
    Pantalla = ControlWindow(*FindControl("Pantalla"));
    CampoMemoria = ControlWindow(*FindControl("CampoMemoria"));
    Label1 = ControlWindow(*FindControl("Label1"));
}

void TForm1::MakeMenu()
{
    MainMenu1 = CreateMenu();
    std::map<std::string_view, HMENU> menus;
    for (const MenuEntry& entry : MenuEntries()) {
        HMENU menu = entry.menu.empty() ? MainMenu1 : menus.at(entry.menu);
        const std::wstring caption = Widen(entry.caption);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_ID | MIIM_FTYPE;
        item.wID = static_cast<UINT>(MenuCommandId(entry));
        if (entry.caption == "-") {
            item.fType = MFT_SEPARATOR;
        } else {
            item.fMask |= MIIM_STRING;
            item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
        }
        // An entry of the menu bar opens its own menu, which the entries after it fill.
        if (entry.menu.empty()) {
            item.fMask |= MIIM_SUBMENU;
            item.hSubMenu = menus[entry.name] = CreatePopupMenu();
        }
        InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item);
    }
    SetMenu(handle_, MainMenu1);
}

HWND TForm1::ControlWindow(const Control& row) const { return GetDlgItem(handle_, ControlId(row)); }

HFONT TForm1::FontOf(const Control& row) const
{
    return row.kind == ControlKind::Edit ? displayFont_ : row.kind == ControlKind::Label ? labelFont_ : windowFont_;
}

// The row's place at the window's density in the scrolled client area.
Bounds TForm1::PlaceOf(const Control& row) const
{
    Bounds place = ScaleBounds(row.bounds, dpi_);
    // The label's size follows its text, from its left edge.
    if (row.kind == ControlKind::Label) {
        const SIZE text = TextSize(handle_, FontOf(row), Widen(row.text));
        place.width = text.cx;
        place.height = text.cy;
    }
    return {place.left - scroll_.x, place.top - scroll_.y, place.width, place.height};
}

void TForm1::PlaceControls()
{
    for (const Control& row : Controls()) {
        HWND control = ControlWindow(row);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(row)), FALSE);
        const Bounds place = PlaceOf(row);
        SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(handle_, nullptr, TRUE);
}

void TForm1::OnDpiChanged(int dpi, const RECT& suggested)
{
    dpi_ = dpi;
    FreeFonts();
    MakeFonts();
    ScrollTo(handle_, SB_HORZ, 0, scroll_);
    ScrollTo(handle_, SB_VERT, 0, scroll_);
    PlaceControls();
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollBars(handle_, ControlsExtent(Controls(), dpi_), scroll_);
}

bool TForm1::SetHandCursor(HWND over) const
{
    const Control* row = GetParent(over) == handle_ ? ControlById(GetDlgCtrlID(over)) : nullptr;
    if (!row || row->pointer != Pointer::Hand)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

LRESULT TForm1::Colour(UINT message, HWND control, HDC dc) const
{
    if (control == Label1)
        SetTextColor(dc, RGB(255, 0, 0));
    // The memory indicator is grey like the window, though it can be typed into.
    if (control == Label1 || control == CampoMemoria) {
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetBkMode(dc, control == Label1 ? TRANSPARENT : OPAQUE);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    return DefWindowProcW(handle_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
}

void TForm1::OnCommand(int id, int notification)
{
    const auto report = [this](const std::string& text) { ShowErrorBox(handle_, text); };
    if (const Control* row = ControlById(id)) {
        // An edit box that could not take a paste or a typed character keeps its text.
        if (row->kind == ControlKind::Edit && notification == EN_ERRSPACE && !settingDisplay_)
            report(ErrorBoxText(EOutOfMemory().Message));
        const Key* key = row->kind == ControlKind::Key ? FindKeyByControl(row->name) : nullptr;
        if (key && notification == BN_CLICKED)
            DispatchOperation([&] { PressAndTell(*key); }, report);
        return;
    }
    const MenuEntry* entry = notification == 0 ? MenuEntryById(id) : nullptr;
    if (!entry)
        return;
    DispatchOperation([&] { RunMenuCommand(*this, entry->command, static_cast<TObject*>(nullptr)); }, report);
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
    }
    return form->Receive(message, wParam, lParam);
}

LRESULT TForm1::Receive(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && SetHandCursor(reinterpret_cast<HWND>(wParam)))
            return TRUE;
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return Colour(message, reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_ACTIVATE:
        // The focus leaves with the window and comes back where it was.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(handle_, focus))
                focusBeforeDeactivation_ = focus;
        } else if (!HIWORD(wParam) && focusBeforeDeactivation_) {
            SetFocus(focusBeforeDeactivation_);
        }
        return 0;
    case WM_SIZE:
        // Wine leaves a window first shown minimised to the window manager's placement, and
        // restores it there: once that restore has moved it, the frame goes to its designed
        // place, where Windows restores it.
        if (wParam == SIZE_RESTORED && placeWhenRestored_) {
            placeWhenRestored_ = false;
            PostMessageW(handle_, kPlaceFrameMessage, 0, 0);
        }
        if (wParam != SIZE_MINIMIZED)
            UpdateScrollBars(handle_, ControlsExtent(Controls(), dpi_), scroll_);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam == 0)
            Scroll(handle_, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), ScaleToDensity(8, dpi_),
                   scroll_);
        return 0;
    case kPlaceFrameMessage:
        PlaceFrame();
        return 0;
    case WM_DPICHANGED:
        OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SETTINGCHANGE:
        if (lParam && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            ReadRegionalSettings();
        break;
    case WM_ENDSESSION:
        // The session ends, a box may be open: nothing is kept, and the exit code is 0.
        if (wParam)
            ExitProcess(0);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// A key with an operation tells a screen reader what it left; a failure is told by its error box.
void TForm1::PressAndTell(const Key& key)
{
    if (!key.click)
        return;
    const ShownState before{TextOf(Pantalla), TextOf(CampoMemoria)};
    Press(key, *this);
    TellScreenReader(handle_, ResultMessage(key, before, {TextOf(Pantalla), TextOf(CampoMemoria)}));
}

void TForm1::Salir1Click(TObject*) { PostQuitMessage(0); }

std::string TForm1::GetDisplayText() const { return TextOf(Pantalla); }

void TForm1::SetDisplayText(const std::string& text)
{
    const std::wstring wide = Widen(text);
    // The edit box's own notice of no memory is this operation's failure, reported once.
    settingDisplay_ = true;
    const BOOL set = SetWindowTextW(Pantalla, wide.c_str());
    settingDisplay_ = false;
    if (!set)
        throw EOutOfMemory();
}

void TForm1::SetMemoryIndicator(const std::string& text) { SetWindowTextW(CampoMemoria, Widen(text).c_str()); }

int TForm1::ShowMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons, int)
{
    return marbeto::ShowMessageDialog(handle_, Widen(text), type);
}

}  // namespace marbeto
