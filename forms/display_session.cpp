// SPDX-License-Identifier: GPL-3.0-or-later
// How the program meets the desktop's session: whether its threads can start, which display it
// draws on, the display's end as the libraries under the toolkit (Xlib, GTK's own connection) see
// it, and the accessibility bridge.
#include "forms/display_session.h"

#include <QAccessible>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>
#include <dlfcn.h>

namespace marbeto {
namespace {

void (*endOnDisplayLoss)() = nullptr;

// The address of a function in a library the process has already loaded; null when it has not.
void* LoadedFunction(const char* library, const char* name)
{
    void* handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    void* function = ::dlsym(handle, name);
    // The library stays loaded: whoever loaded it first still holds it.
    ::dlclose(handle);
    return function;
}

template <class Function>
Function LoadedFunctionAs(const char* library, const char* name)
{
    return reinterpret_cast<Function>(LoadedFunction(library, name));
}

// Xlib keeps one I/O error handler for the process. A desktop's platform theme loads GTK, which
// sets its own: it ends the process with status 1 and no word, often before the toolkit has seen
// the same break on its own connection.
int OnXlibConnectionLost(void*)
{
    endOnDisplayLoss();
    return 0;
}

void TakeXlibConnectionLoss()
{
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (const auto set = LoadedFunctionAs<SetHandler>("libX11.so.6", "XSetIOErrorHandler"))
        set(OnXlibConnectionLost);
}

// GTK on Wayland says one of these (in English, through GLib's log) and ends the process with
// status 1 when its connection breaks.
bool IsGtkWaylandConnectionLoss(std::string_view message)
{
    return message.starts_with("Error reading events from display") ||
           message.find("dispatching to Wayland display") != std::string_view::npos;
}

// GLib's structured log, as its header declares it.
struct GLogField {
    const char* key;
    const void* value;
    std::ptrdiff_t length;
};
using GLogWriter = int (*)(int level, const GLogField* fields, std::size_t count, void* data);
GLogWriter glibDefaultWriter = nullptr;

std::string_view FieldText(const GLogField& field)
{
    const auto* text = static_cast<const char*>(field.value);
    return field.length < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(field.length));
}

int WriteGlibLog(int level, const GLogField* fields, std::size_t count, void* data)
{
    for (std::size_t i = 0; i < count; ++i)
        if (fields[i].value && std::strcmp(fields[i].key, "MESSAGE") == 0 && IsGtkWaylandConnectionLoss(FieldText(fields[i])))
            endOnDisplayLoss();
    return glibDefaultWriter(level, fields, count, data);
}

// Only where GTK is loaded (a desktop's platform theme): GLib takes one writer for the process.
void TakeGtkConnectionLoss()
{
    if (!LoadedFunction("libgtk-3.so.0", "gtk_init"))
        return;
    using SetWriter = void (*)(GLogWriter, void*, void (*)(void*));
    const auto set = LoadedFunctionAs<SetWriter>("libglib-2.0.so.0", "g_log_set_writer_func");
    glibDefaultWriter = LoadedFunctionAs<GLogWriter>("libglib-2.0.so.0", "g_log_writer_default");
    if (set && glibDefaultWriter)
        set(WriteGlibLog, nullptr, nullptr);
}

}  // namespace

bool ThreadsCanStart()
{
    try {
        std::thread([] {}).join();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void PrepareForDesktopSession()
{
    // Through Xwayland in a Wayland session: the window manager then keeps the boxes fixed in
    // size, placed and with the main window, as on X. QT_QPA_PLATFORM, when set, is the user's choice.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if ((!platform || !*platform) && display && *display)
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // A desktop's platform theme loads GTK, whose own accessibility bridge would put a second,
    // empty application of this process before a screen reader (and warn when the bus is slow).
    // The toolkit's bridge, which carries the window, does not read this.
    ::setenv("NO_AT_BRIDGE", "1", 1);
}

void EndOnDisplayLoss(void (*end)())
{
    endOnDisplayLoss = end;
    TakeXlibConnectionLoss();
    TakeGtkConnectionLoss();
}

void StartAccessibility()
{
    QAccessible::isActive();
}

}  // namespace marbeto
