// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog, laid out from the system's message font, and the error box.
#include "win32/boxes.h"

#include <commctrl.h>

#include <memory>
#include <string_view>

#include "runtime/exceptions.h"
#include "runtime/wide_text.h"
#include "win32/scrolling.h"
#include "win32/work_area.h"
#include "window_model/density.h"
#include "window_model/message_layout.h"
#include "window_model/texts.h"

namespace marbeto {
namespace {

// An empty dialog: no menu, the standard class, no title. Its controls and size come from the
// message font once the dialog knows the density of its screen.
struct alignas(4) EmptyDialogTemplate {
    DLGTEMPLATE header;
    WORD menu, windowClass, title;
};

constexpr EmptyDialogTemplate kEmptyDialog{
    {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0}, 0, 0, 0};

constexpr int kStaticId = 0xFFFF;

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

const wchar_t* IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return IDI_WARNING;
    case TMsgDlgType::mtError: return IDI_ERROR;
    case TMsgDlgType::mtInformation: break;
    }
    return IDI_INFORMATION;
}

// The surface a message too long for the screen scrolls on, its static control on it: moved by
// the scroll bars, the wheel, and the arrow, page, Home and End keys while it holds the focus.
constexpr wchar_t kScrollerClass[] = L"MarbetoMessageScroller";

struct Scroller {
    ScrollOffset offset;
    int line;  // pixels a line of the message takes
};

void ScrollByKey(HWND window, WPARAM key, Scroller& scroller)
{
    const auto scroll = [&](int bar, WORD request) { Scroll(window, bar, request, scroller.line, scroller.offset); };
    switch (key) {
    case VK_UP: scroll(SB_VERT, SB_LINEUP); break;
    case VK_DOWN: scroll(SB_VERT, SB_LINEDOWN); break;
    case VK_PRIOR: scroll(SB_VERT, SB_PAGEUP); break;
    case VK_NEXT: scroll(SB_VERT, SB_PAGEDOWN); break;
    case VK_HOME: scroll(SB_VERT, SB_TOP); break;
    case VK_END: scroll(SB_VERT, SB_BOTTOM); break;
    case VK_LEFT: scroll(SB_HORZ, SB_LINEUP); break;
    case VK_RIGHT: scroll(SB_HORZ, SB_LINEDOWN); break;
    default: break;
    }
}

// Three lines a notch, as the system's own lists scroll.
void ScrollByWheel(HWND window, int delta, Scroller& scroller)
{
    const int notches = delta / WHEEL_DELTA;
    for (int line = 0; line < 3 * (notches < 0 ? -notches : notches); ++line)
        Scroll(window, SB_VERT, notches > 0 ? SB_LINEUP : SB_LINEDOWN, scroller.line, scroller.offset);
}

LRESULT CALLBACK ScrollerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* scroller = reinterpret_cast<Scroller*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!scroller)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        Scroll(window, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), scroller->line, scroller->offset);
        return 0;
    case WM_MOUSEWHEEL: ScrollByWheel(window, GET_WHEEL_DELTA_WPARAM(wParam), *scroller); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: ScrollByKey(window, wParam, *scroller); return 0;
    case WM_LBUTTONDOWN: SetFocus(window); return 0;
    // The message is drawn in the dialog's colours.
    case WM_CTLCOLORSTATIC: return SendMessageW(GetParent(window), message, wParam, lParam);
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void RegisterScrollerClass()
{
    static const ATOM registered = [] {
        WNDCLASSEXW scrollerClass{};
        scrollerClass.cbSize = sizeof scrollerClass;
        scrollerClass.lpfnWndProc = ScrollerProcedure;
        scrollerClass.hInstance = GetModuleHandleW(nullptr);
        scrollerClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        scrollerClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        scrollerClass.lpszClassName = kScrollerClass;
        return RegisterClassExW(&scrollerClass);
    }();
    static_cast<void>(registered);
}

// What the dialog shows, and the font, icon and scrolling it made, which live until it has closed.
struct DialogRequest {
    const std::wstring& text;
    std::wstring caption;
    const wchar_t* icon;
    FontHandle font;
    IconHandle picture;
    Scroller scroller;
};

// The box as Ctrl+C copies it, lines ending as Windows' text does.
void CopyBox(HWND control, const DialogRequest& request)
{
    std::wstring copied;
    for (const wchar_t c : Widen(CopiedBoxText(Narrow(request.caption), Narrow(request.text)))) {
        if (c == L'\n')
            copied += L'\r';
        copied += c;
    }
    if (!OpenClipboard(control))
        return;
    EmptyClipboard();
    const SIZE_T bytes = (copied.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        CopyMemory(GlobalLock(memory), copied.c_str(), bytes);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

// As the system's message box does, Ctrl+C copies the box, from whichever of its controls has the focus.
LRESULT CALLBACK CopyOnCtrlC(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR request)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(control, CopyOnCtrlC, 0);
    if (message == WM_KEYDOWN && wParam == 'C' && GetKeyState(VK_CONTROL) < 0) {
        CopyBox(control, *reinterpret_cast<const DialogRequest*>(request));
        return 0;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

FontHandle MessageFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
}

// The font's average letter width.
double LetterWidth(HDC dc)
{
    constexpr std::wstring_view letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    GetTextExtentPoint32W(dc, letters.data(), static_cast<int>(letters.size()), &size);
    return size.cx / 52.0;
}

HWND AddChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, const Bounds& place,
              HFONT font)
{
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                 place.width, place.height, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

FrameThickness ThicknessOf(HWND dialog, UINT dpi)
{
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

// The window model's layout from the message font's measures on the dialog's screen.
MessageLayout LayOut(HWND dialog, const DialogRequest& request, UINT dpi, int iconSize)
{
    HDC dc = GetDC(dialog);
    HGDIOBJ before = SelectObject(dc, request.font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const std::wstring ok = Widen(kOkCaption);
    SIZE okText{};
    GetTextExtentPoint32W(dc, ok.c_str(), static_cast<int>(ok.size()), &okText);
    const auto wrapped = [&](int width) {
        RECT message{0, 0, width, 0};
        DrawTextW(dc, request.text.c_str(), static_cast<int>(request.text.size()), &message,
                  DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT);
        return Extent{static_cast<int>(message.right), static_cast<int>(message.bottom)};
    };
    const MessageLayout layout =
        LayOutMessage({LetterWidth(dc), static_cast<int>(metrics.tmHeight), iconSize, static_cast<int>(okText.cx),
                       GetSystemMetricsForDpi(SM_CXVSCROLL, dpi), WorkAreaOf(dialog), ThicknessOf(dialog, dpi),
                       wrapped});
    SelectObject(dc, before);
    ReleaseDC(dialog, dc);
    return layout;
}

// The message's static control at its place, or on a scrolling surface there when it does not fit.
void AddMessage(HWND dialog, DialogRequest& request, const MessageLayout& layout, int lineHeight)
{
    const DWORD style = SS_LEFT | SS_NOPREFIX;
    if (!layout.scrolls) {
        AddChild(dialog, L"STATIC", request.text.c_str(), style, kStaticId, layout.message, request.font.get());
        return;
    }
    RegisterScrollerClass();
    // Named by the message, which a screen reader reads when Tab brings it the focus.
    HWND scroller = AddChild(dialog, kScrollerClass, request.text.c_str(), WS_TABSTOP | WS_HSCROLL | WS_VSCROLL,
                             kStaticId, layout.message, request.font.get());
    request.scroller.line = lineHeight;
    SetWindowLongPtrW(scroller, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&request.scroller));
    SetWindowSubclass(scroller, CopyOnCtrlC, 0, reinterpret_cast<DWORD_PTR>(&request));
    AddChild(scroller, L"STATIC", request.text.c_str(), style, kStaticId,
             {0, 0, layout.text.width, layout.text.height}, request.font.get());
    UpdateScrollBars(scroller, layout.text, request.scroller.offset);
}

// The icon at the top left, the message beside it, the OK button centred below both; the frame
// round them centred on the screen, as the window model lays them out.
void BuildDialog(HWND dialog, DialogRequest& request)
{
    SetWindowTextW(dialog, request.caption.c_str());
    const UINT dpi = GetDpiForWindow(dialog);
    request.font = MessageFont(dpi);
    const int iconSize = ScaleToDensity(32, static_cast<int>(dpi));
    // The system's own picture, drawn for this size.
    auto* icon = static_cast<HICON>(LoadImageW(nullptr, request.icon, IMAGE_ICON, iconSize, iconSize, 0));
    request.picture.reset(icon);
    const MessageLayout layout = LayOut(dialog, request, dpi, iconSize);

    HWND iconControl = AddChild(dialog, L"STATIC", nullptr, SS_ICON | SS_REALSIZECONTROL, kStaticId, layout.icon,
                                request.font.get());
    SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    AddMessage(dialog, request, layout, layout.icon.top);
    HWND ok = AddChild(dialog, L"BUTTON", Widen(kOkCaption).c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK,
                       layout.ok, request.font.get());
    SetWindowSubclass(ok, CopyOnCtrlC, 0, reinterpret_cast<DWORD_PTR>(&request));
    SetWindowPos(dialog, nullptr, layout.frame.left, layout.frame.top, layout.frame.width, layout.frame.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(ok);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        BuildDialog(dialog, *reinterpret_cast<DialogRequest*>(lParam));
        return FALSE;  // the focus is on OK already
    case WM_COMMAND:
        // OK is the cancel button too: Escape ends the dialog as OK does.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, mrOk);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        EndDialog(dialog, mrCancel);
        return TRUE;
    default:
        return FALSE;
    }
}

int ShowDialog(HWND owner, DialogRequest& request)
{
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &kEmptyDialog.header, owner,
                                                   DialogProc, reinterpret_cast<LPARAM>(&request));
    return result == mrOk ? mrOk : mrCancel;
}

}  // namespace

int ShowMessageDialog(HWND owner, const std::wstring& text, TMsgDlgType type)
{
    DialogRequest request{text, Widen(DialogCaption(type)), IconOf(type), nullptr, nullptr, {}};
    return ShowDialog(owner, request);
}

void ShowErrorBox(HWND owner, const std::string& text)
{
    std::wstring wide;
    try {
        wide = Widen(text);
    } catch (const std::exception&) {
        // No memory for the message itself: the box says so instead.
        wide = Widen(ErrorBoxText(EOutOfMemory().Message));
    }
    // The system's message box would play its stop sound: so does this one.
    MessageBeep(MB_ICONSTOP);
    DialogRequest request{wide, Widen(kApplicationTitle), IDI_ERROR, nullptr, nullptr, {}};
    ShowDialog(owner, request);
}

}  // namespace marbeto
