// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/window_size/x11_ratio.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace moko {

namespace {

// WM_NORMAL_HINTS as ICCCM lays it out: 18 32-bit fields.
enum Field { flags = 0, minAspectX = 11, minAspectY, maxAspectX, maxAspectY, fieldCount = 18 };
constexpr std::uint32_t aspectFlag = 1u << 7;  // PAspect

}  // namespace

void setAspect(QWidget& window, QSize aspect)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());

    // Starts at zero, so a window without the property, or with one shorter than 18 fields, leaves
    // the missing fields at zero.
    std::array<std::uint32_t, fieldCount> hints{};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, fieldCount);
    // The reply is null when the request fails, and the hints then stay at zero. Otherwise the
    // caller owns it and releases it with free.
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const int length = xcb_get_property_value_length(reply);
        if (reply->format == 32 && length > 0) {
            // The length counts bytes: at most 72 (18 fields of 4) are copied, and a shorter
            // property fills only the front.
            std::memcpy(hints.data(), xcb_get_property_value(reply),
                        std::min<std::size_t>(static_cast<std::size_t>(length), sizeof hints));
        }
        std::free(reply);
    }
    if (aspect.isEmpty()) {
        hints[flags] &= ~aspectFlag;
        aspect = QSize(0, 0);
    } else {
        hints[flags] |= aspectFlag;
    }
    // Least and greatest aspect are the same fraction, which asks for one exact shape and not a
    // range.
    hints[minAspectX] = hints[maxAspectX] = static_cast<std::uint32_t>(aspect.width());
    hints[minAspectY] = hints[maxAspectY] = static_cast<std::uint32_t>(aspect.height());
    // The whole property is replaced, which is why it was read first: the other hints go back as
    // they were.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        fieldCount, hints.data());
    xcb_flush(connection);
}

}  // namespace moko
