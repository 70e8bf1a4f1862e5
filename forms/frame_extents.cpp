// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server says of the window manager's frame and of the mouse's buttons.
#include "frame_extents.h"

#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace marbeto {
namespace {

// The application's connection to the X server, or nullptr on another platform.
xcb_connection_t* X11Connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

QMargins FrameMarginsFromExtents(std::span<const std::uint32_t, 4> extents, qreal devicePixelRatio)
{
    // The property lists left, right, top, bottom but QMargins takes left, top, right, bottom, so
    // the middle two change places: 2, 4, 60, 6 at ratio 2 becomes margins 1, 30, 2, 3.
    const auto [left, right, top, bottom] = std::array{extents[0], extents[1], extents[2], extents[3]};
    const auto inWindowPixels = [devicePixelRatio](std::uint32_t device) { return qRound(device / devicePixelRatio); };
    return {inWindowPixels(left), inWindowPixels(top), inWindowPixels(right), inWindowPixels(bottom)};
}

std::optional<QMargins> FrameFromWindowManager(const QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    // Asked once, as an atom keeps its number while the server runs. The 1 looks up an existing
    // name without creating it, and the length leaves out the closing zero.
    static const xcb_atom_t extents = [connection] {
        const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }();
    if (extents == XCB_ATOM_NONE)
        return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, xcb_window_t(window.winId()), extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> frame;
    // A window without the property answers with format 0 and no data, and a failed request with
    // null; both leave the frame empty. Sixteen bytes are the four 32-bit values the span needs.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        frame = FrameMarginsFromExtents(std::span<const std::uint32_t, 4>(value, 4), window.devicePixelRatioF());
    }
    // The values lie inside the reply, so it is freed only after the margins are worked out.
    std::free(reply);
    return frame;
}

bool MouseButtonHeld()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    // The mask also carries modifier keys: Shift with button 1 is 257, of which 256 remains, while
    // Shift alone leaves 0.
    constexpr std::uint16_t buttons = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
    const bool held = reply && (reply->mask & buttons) != 0;
    std::free(reply);
    return held;
}

}  // namespace marbeto
