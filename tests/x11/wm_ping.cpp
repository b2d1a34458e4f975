// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
//
// wm_ping WINDOW [TIMEOUT_MS]: asks a window whether its program is still
// answering, the way a window manager does (_NET_WM_PING), and prints the
// round trip in milliseconds. Exit status 1 when no answer came in time.
// A program that answers is handling its window system's events.

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: wm_ping WINDOW [TIMEOUT_MS]\n", stderr);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    const int timeout = argc > 2 ? std::atoi(argv[2]) : 1000;

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fputs("wm_ping: cannot reach the X server\n", stderr);
        return 2;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(connection, "_NET_WM_PING");

    // The answer comes back to the root window, to whoever watches it (some
    // toolkits send it to the watchers of its structure, some of its children).
    const std::uint32_t watch = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &watch);

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = 0x6d6f6b6f;  // the token the answer must carry
    message.data.data32[2] = window;
    const auto sent = std::chrono::steady_clock::now();
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const auto elapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count();
    };
    pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (elapsed() < timeout) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event);
            const bool ours = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && answer->type == protocols &&
                              answer->data.data32[0] == ping && answer->data.data32[1] == message.data.data32[1];
            std::free(event);
            if (ours) {
                std::printf("%.1f\n", elapsed());
                xcb_disconnect(connection);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection)) break;
        poll(&socket, 1, 10);
    }
    std::fprintf(stderr, "wm_ping: no answer from window 0x%x within %d ms\n", window, timeout);
    xcb_disconnect(connection);
    return 1;
}
