// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
//
// Makes the game's window and a window of its own active in turn, every
// PERIOD ms for SECONDS, through the window manager (_NET_ACTIVE_WINDOW), and
// watches the game's time label meanwhile. A game in play should run no tick
// while it is not the active window. Gives the switches that came about, the
// away spells in which the label changed, and the longest glance back (from
// asking for the game's window to seeing the other active again: the most the
// game can have been at hand, and had a tick run, if that reaches one); and
// whether the label, seen paused in the first spell away and in one more
// after the last glance, is the same, written as label-before.ppm and
// label-after.ppm. A spell in which the game was kept waiting for a CPU by
// other programs is told apart and not judged: a tick due then may rightly
// come before the game has read that it was left.
//   flick_focus GAME_WINDOW_ID [SECONDS] [PERIOD_MS[/PRESENT_MS]]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto tick = std::chrono::milliseconds(50);  // the game's, at the full speed it runs at here

xcb_connection_t* x = nullptr;
xcb_window_t root = 0;
xcb_atom_t activeAtom = 0;

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : 0;
    std::free(reply);
    return found;
}

void activate(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = activeAtom;
    message.data.data32[0] = 2;  // as a pager asks: the window manager does as told
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(x);
}

xcb_window_t active()
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x, xcb_get_property(x, 0, root, activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t window = 0;
    if (reply && xcb_get_property_value_length(reply) == 4) {
        std::memcpy(&window, xcb_get_property_value(reply), 4);
    }
    std::free(reply);
    return window;
}

// The window's process, as it tells the window manager.
long windowPid(xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4) std::memcpy(&pid, xcb_get_property_value(reply), 4);
    std::free(reply);
    return pid;
}

// How long the process's main thread, which reads the window's events and
// runs the ticks, has waited, runnable, for a CPU (the scheduler's count, ns).
long long waitedForCpu(long pid)
{
    long long ran = 0, waited = 0;
    std::ifstream("/proc/" + std::to_string(pid) + "/schedstat") >> ran >> waited;
    return waited;
}

struct Rect {
    std::int16_t x, y;
    std::uint16_t w, h;
};

// The label's pixels on the screen, as the X server has them (BGRX).
std::string look(const Rect& r)
{
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, r.x, r.y, r.w, r.h, ~0u), nullptr);
    std::string pixels;
    if (reply)
        pixels.assign(reinterpret_cast<const char*>(xcb_get_image_data(reply)), xcb_get_image_data_length(reply));
    std::free(reply);
    return pixels;
}

// The label's corner is bare background: cyan unless the pause dims it.
bool isBright(const std::string& pixels)
{
    return pixels.size() >= 4 && static_cast<unsigned char>(pixels[0]) == 255 &&
           static_cast<unsigned char>(pixels[1]) == 255 && static_cast<unsigned char>(pixels[2]) == 0;
}

void writePicture(const char* name, const std::string& pixels, const Rect& r)
{
    std::FILE* file = std::fopen(name, "wb");
    if (!file) return;
    std::fprintf(file, "P6\n%d %d\n255\n", r.w, r.h);
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const char rgb[3] = {pixels[i + 2], pixels[i + 1], pixels[i]};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: flick_focus GAME_WINDOW_ID [SECONDS] [PERIOD_MS]\n");
        return 2;
    }
    const auto game = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
    const auto period = std::chrono::milliseconds(argc > 3 ? std::atoi(argv[3]) : 20);
    // PERIOD_MS/PRESENT_MS: away PERIOD_MS, back PRESENT_MS, a player glancing back.
    const char* slash = argc > 3 ? std::strchr(argv[3], '/') : nullptr;
    const auto present = slash ? std::chrono::milliseconds(std::atoi(slash + 1)) : period;
    int screenNumber = 0;
    x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) return 1;
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    activeAtom = atom("_NET_ACTIVE_WINDOW");

    // The label where the game's scene puts it (184, 112; 73 x 25 at zoom 1), centred at a whole zoom.
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(x, xcb_get_geometry(x, game), nullptr);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, game, root, 0, 0), nullptr);
    if (!size || !at) return 1;
    const int zoom = std::max(1, std::min(size->width / 261, size->height / 275));
    const Rect label{static_cast<std::int16_t>(at->dst_x + (size->width - 261 * zoom) / 2 + 184 * zoom),
                     static_cast<std::int16_t>(at->dst_y + (size->height - 275 * zoom) / 2 + 112 * zoom),
                     static_cast<std::uint16_t>(73 * zoom), static_cast<std::uint16_t>(25 * zoom)};
    std::free(size);
    std::free(at);
    const long pid = windowPid(game);

    // The other window: small, in the screen's corner, away from the game.
    const xcb_window_t other = xcb_generate_id(x);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t white = screen->white_pixel;
    xcb_create_window(x, XCB_COPY_FROM_PARENT, other, root, 0, 0, 160, 80, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &white);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, other, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 9, "elsewhere");
    xcb_map_window(x, other);
    xcb_flush(x);
    activate(game);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The label is compared while the pause holds the clock, in the first
    // away spell and in one more at the end: dimmed, and the same twice
    // running, so that the whole dimmed picture is on the screen.
    std::string before, after, previous;
    const auto held = [&previous](const std::string& seen) {
        const bool twice = !isBright(seen) && seen == previous;
        previous = seen;
        return twice;
    };
    int asked = 0, reached = 0, awaySpells = 0, dimmedSpells = 0, judgedSpells = 0, movedAway = 0, keptWaiting = 0;
    // A tenth of a tick or more spent waiting for a CPU in a spell, and a tick
    // may have fallen due while the word of the leaving lay unread. The game's
    // own waits on a quiet machine stay under 5 ms here.
    constexpr long long kept = 5'000'000;  // ns
    long long waitedAtAsk = 0;
    const Clock::time_point start = Clock::now(), end = start + std::chrono::seconds(seconds);
    Clock::time_point until = start, askedBack{};
    // A glance lasts from the first ask back until the other window is seen
    // active again: a spell away too short to be seen is part of it. The
    // first spell away follows the game in play.
    Clock::duration longestGlance{}, glance = Clock::duration::max();
    bool glancing = false;
    // Ends after a glance back, for the last spell away below.
    for (int turn = 0; Clock::now() < end || turn % 2 == 1; ++turn) {
        const bool away = turn % 2 == 0;
        const xcb_window_t target = away ? other : game;
        activate(target);
        if (!away && !glancing) {
            glancing = true;
            askedBack = Clock::now();
            waitedAtAsk = waitedForCpu(pid);
        }
        ++asked;
        until += away ? period : present;
        bool there = false;
        // The label's looks while the other window is active, bright and
        // dimmed apart: the pause dims it, and only a tick changes it else.
        std::set<std::string> bright, dimmed;
        while (Clock::now() < until) {
            if (!there && active() == target) {
                there = true;
                ++reached;
                if (away && glancing) {
                    glance = Clock::now() - askedBack;
                    longestGlance = std::max(longestGlance, glance);
                    glancing = false;
                }
            }
            if (away && there) {
                const std::string seen = look(label);
                (isBright(seen) ? bright : dimmed).insert(seen);
                if (before.empty() && held(seen)) before = seen;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // After a glance as long as a tick, one may have run by right, and be
        // drawn only now.
        if (away && there) {
            ++awaySpells;
            dimmedSpells += !dimmed.empty();
            if (glance < tick && waitedForCpu(pid) - waitedAtAsk > kept) {
                ++keptWaiting;
            } else if (glance < tick) {
                ++judgedSpells;
                movedAway += bright.size() > 1 || dimmed.size() > 1;
            }
        }
    }
    activate(other);
    previous.clear();
    bool gone = false;
    for (const Clock::time_point patience = Clock::now() + std::chrono::seconds(60); Clock::now() < patience;) {
        if (!gone && active() == other) {
            gone = true;
            longestGlance = std::max(longestGlance, Clock::now() - askedBack);
        }
        if (gone) {
            const std::string seen = look(label);
            if (held(seen)) {
                after = seen;
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    writePicture("label-before.ppm", before, label);
    writePicture("label-after.ppm", after, label);
    std::printf(
        "%d s at %lld ms: %d switches asked, %d came about; the other window held focus %d times, "
        "the game was seen dimmed in %d of them and its label changed in %d of the %d after a glance shorter than a "
        "tick; the game was kept waiting for a CPU in %d others; glances back lasted at most %lld ms; the label %s\n",
        seconds, static_cast<long long>(period.count()), asked, reached, awaySpells, dimmedSpells, movedAway,
        judgedSpells, keptWaiting,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longestGlance).count()),
        before.empty() || after.empty() ? "was not seen held at both ends"
        : before == after               ? "looks the same after"
                                        : "changed between before and after");
    xcb_disconnect(x);
    return 0;
}
