// SPDX-License-Identifier: GPL-3.0-or-later
// Marbeto on Windows: the calculator's window over the engine. The command line is ignored; the
// exit code is always 0.
#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "numtext/decimal_separator.h"
#include "runtime/fault_path.h"
#include "runtime/fpu.h"
#include "win32/Unit1.h"
#include "win32/boxes.h"
#include "win32/control_keys.h"
#include "window_model/start.h"

namespace {

// The show mode the starter gave in the start-up information, else 10, the default mode.
int StartupShowMode()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : marbeto::kDefaultShowMode;
}

void RunEventLoop(const marbeto::TForm1& form)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab, the arrow keys, Enter and Escape among the controls, with no default key.
        if (form.Handle() && marbeto::HandleControlKeys(form.Handle(), message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    marbeto::ResetFloatingPointUnit();
    marbeto::ReadRegionalSettings();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    marbeto::TForm1::RegisterWindowClass(instance);
    std::unique_ptr<marbeto::TForm1> form;
    const bool made = marbeto::DispatchOperation([&] { form = std::make_unique<marbeto::TForm1>(instance); },
                                                 [](const std::string& text) { marbeto::ShowErrorBox(nullptr, text); });
    if (!made)
        return 0;
    form->ShowFirst(StartupShowMode());
    RunEventLoop(*form);
    return 0;
}
