// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog, laid out from the system's message font, and the error box.
#include "win32/boxes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "runtime/exceptions.h"
#include "runtime/wide_text.h"
#include "window_model/density.h"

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

// What the dialog shows, and the font and icon it made, which live until it has closed.
struct DialogRequest {
    const std::wstring& text;
    TMsgDlgType type;
    FontHandle font;
    IconHandle icon;
};

const wchar_t* CaptionOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return L"Warning";
    case TMsgDlgType::mtError: return L"Error";
    case TMsgDlgType::mtInformation: break;
    }
    return L"Information";
}

const wchar_t* IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return IDI_WARNING;
    case TMsgDlgType::mtError: return IDI_ERROR;
    case TMsgDlgType::mtInformation: break;
    }
    return IDI_INFORMATION;
}

FontHandle MessageFont(UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return FontHandle(CreateFontIndirectW(&metrics.lfMessageFont));
}

// The measures of the layout: the font's average letter width and its character height.
struct FontMeasures {
    double w;
    int h;
};

FontMeasures Measure(HDC dc)
{
    constexpr std::wstring_view letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    GetTextExtentPoint32W(dc, letters.data(), static_cast<int>(letters.size()), &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return {size.cx / 52.0, metrics.tmHeight};
}

int Px(double value) { return static_cast<int>(std::lround(value)); }

HWND AddChild(HWND dialog, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, RECT place,
              HFONT font)
{
    HWND child = CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, dialog,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// The icon at the top left, the message beside it wrapped within half the screen's width, the
// OK button centred below both; the frame round that client area centred on the screen.
void BuildDialog(HWND dialog, DialogRequest& request)
{
    SetWindowTextW(dialog, CaptionOf(request.type));
    const UINT dpi = GetDpiForWindow(dialog);
    request.font = MessageFont(dpi);
    const int iconSize = ScaleToDensity(32, static_cast<int>(dpi));
    // The system's own picture, drawn for this size.
    auto* icon = static_cast<HICON>(LoadImageW(nullptr, IconOf(request.type), IMAGE_ICON, iconSize, iconSize, 0));
    request.icon.reset(icon);

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;

    HDC dc = GetDC(dialog);
    HGDIOBJ before = SelectObject(dc, request.font.get());
    const auto [w, h] = Measure(dc);
    RECT message{0, 0, (work.right - work.left) / 2, 0};
    DrawTextW(dc, request.text.c_str(), static_cast<int>(request.text.size()), &message,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT);
    SIZE okText{};
    GetTextExtentPoint32W(dc, L"OK", 2, &okText);
    SelectObject(dc, before);
    ReleaseDC(dialog, dc);

    const int iconLeft = Px(2 * w);
    const int textLeft = iconLeft + iconSize + Px(2.5 * w);
    const int buttonWidth = std::max(Px(12.5 * w), static_cast<int>(okText.cx) + 8);
    const int buttonHeight = Px(1.75 * h);
    const int buttonTop = h + std::max(iconSize, static_cast<int>(message.bottom)) + Px(1.25 * h);
    const int clientWidth = std::max(textLeft + static_cast<int>(message.right), buttonWidth + Px(2 * w)) + Px(2 * w);
    const int clientHeight = buttonTop + buttonHeight + h;

    HWND iconControl = AddChild(dialog, L"STATIC", nullptr, SS_ICON | SS_REALSIZECONTROL, kStaticId,
                                {iconLeft, h, iconLeft + iconSize, h + iconSize}, request.font.get());
    SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    AddChild(dialog, L"STATIC", request.text.c_str(), SS_LEFT | SS_NOPREFIX, kStaticId,
             {textLeft, h, textLeft + message.right, h + message.bottom}, request.font.get());
    const int buttonLeft = (clientWidth - buttonWidth) / 2;
    HWND ok = AddChild(dialog, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK,
                       {buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight},
                       request.font.get());

    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), dpi);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(dialog, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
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

}  // namespace

int ShowMessageDialog(HWND owner, const std::wstring& text, TMsgDlgType type)
{
    DialogRequest request{text, type, nullptr, nullptr};
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &kEmptyDialog.header, owner,
                                                   DialogProc, reinterpret_cast<LPARAM>(&request));
    return result == mrOk ? mrOk : mrCancel;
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
    MessageBoxW(owner, wide.c_str(), L"Marbeto", MB_OK | MB_ICONSTOP);
}

}  // namespace marbeto
