// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/dialogs/x11_modal.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace moko {

namespace {

// Asks the X server for the atom of `name` and waits for the answer. The 0 lets the server create
// a name it doesn't know yet, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t found = reply->atom;
    // xcb allocates each reply with malloc and leaves it to the caller to free.
    std::free(reply);
    return found;
}

}  // namespace

// Call it before the box is shown, as showGameBox does: once a window is mapped, its state belongs
// to the window manager, which expects a client message instead.
void markModalForWindowManager(QWidget& box)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so the property has something to sit
    // on.
    const auto id = static_cast<xcb_window_t>(box.winId());
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t modal = atom(connection, "_NET_WM_STATE_MODAL");
    if (state == XCB_ATOM_NONE || modal == XCB_ATOM_NONE) return;

    // Qt keeps what it finds in the state of an unmapped window and adds its own.
    std::vector<xcb_atom_t> states;
    // The length counts 32-bit units, so up to 64 atoms are read; the first 0 leaves the property
    // in place.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        // The value's length is in bytes, four to an atom: 12 bytes are 3 atoms. A property not
        // set yet has format 0 and leaves the list empty.
        if (reply->format == 32) states.assign(atoms, atoms + xcb_get_property_value_length(reply) / 4);
        std::free(reply);
    }
    for (const xcb_atom_t had : states) {
        if (had == modal) return;
    }
    states.push_back(modal);
    // This replaces the whole list, which is why the atoms read above are written back along with
    // the new one.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

}  // namespace moko
