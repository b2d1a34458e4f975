// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// Start-up against the toolkit's floor, on a real X server: runs the game and
// the floor program in turn and, for each run, measures
//   - first frame: from just before exec to the first frame on screen, seen
//     from outside as the window's pixels: the background is cyan where
//     nothing else is and the START button has been drawn over it;
//   - the CPU time it took to get there, all its threads' together;
//   - peak RSS (VmHWM) and threads once the title has stood for a while;
// then closes the window through the window manager, as a player does. After
// a warm-up run of each, the runs alternate (game, floor, floor, game, ...)
// so that a drift of the machine falls on both alike. Prints every run, the
// medians and the ratios game / floor.
//
// With --zoom N both run at zoom N: the game from a kept window size of that
// zoom, in a settings folder of the benchmark's own, the floor with --zoom N.
// With --full-screen both fill the screen: the game kept full screen, the
// floor with --full-screen, each at the largest zoom the screen holds.
//
// Each round runs both twice: without a session bus, as on a bare X server,
// where Qt tries to start one (D-Bus autolaunch) and fails or forks one; and
// with a session bus of the benchmark's own (dbus-daemon), as on a desktop.
// The figures of each are given apart.
//
//   bash tools/x-session.sh build/bench/startup_bench [-n RUNS] [--zoom N | --full-screen] build/moko-peririn build/bench/floor
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* title = "もこ-ぺりりん";
constexpr auto settle = 1500ms;  // the title left standing before memory and threads are read
constexpr auto poll = 500us;
constexpr auto giveUp = 15s;

// Pixels in window coordinates: open background right of the tree, and the
// middle of the START button.
constexpr int backgroundX = 250, backgroundY = 100;
constexpr int buttonX = 228, buttonY = 252;
int zoom = 1;
bool fullScreen = false;
int originX = 0, originY = 0;  // of the scene in the window: its margins, at full screen

struct Run {
    double firstFrameMs = 0;
    double cpuMs = 0;  // to the first frame
    double peakRssMiB = 0;
    int threads = 0;
};

Display* display = nullptr;
Atom clientList, wmPid, wmName, utf8String, closeWindow;

int ignoreErrors(Display*, XErrorEvent*) { return 0; }  // the window may go or not be viewable yet

std::vector<unsigned char> property(Window window, Atom name, Atom type)
{
    Atom actualType;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::vector<unsigned char> bytes;
    if (XGetWindowProperty(display, window, name, 0, 1 << 16, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data) {
        const std::size_t unit = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
        bytes.assign(data, data + count * unit);
        XFree(data);
    }
    return bytes;
}

// The viewable top-level window of `pid` whose title begins with the game's, or 0.
Window findWindow(pid_t pid)
{
    const auto list = property(DefaultRootWindow(display), clientList, XA_WINDOW);
    for (std::size_t i = 0; i + sizeof(long) <= list.size(); i += sizeof(long)) {
        long id;
        std::memcpy(&id, &list[i], sizeof id);
        const Window window = static_cast<Window>(id);
        const auto pidBytes = property(window, wmPid, XA_CARDINAL);
        if (pidBytes.size() < sizeof(long)) continue;
        long owner;
        std::memcpy(&owner, pidBytes.data(), sizeof owner);
        if (owner != pid) continue;
        const auto name = property(window, wmName, utf8String);
        // The game's title goes on to say where its menu is.
        if (!std::string(name.begin(), name.end()).starts_with(title)) continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) return window;
    }
    return 0;
}

std::optional<unsigned long> rgbAt(Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    const auto channel = [pixel](unsigned long mask) {
        unsigned long value = pixel & mask;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            value >>= 1;
        }
        return value * 255 / (mask ? mask : 1);
    };
    const unsigned long rgb =
        channel(image->red_mask) << 16 | channel(image->green_mask) << 8 | channel(image->blue_mask);
    XDestroyImage(image);
    return rgb;
}

bool painted(Window window)
{
    constexpr unsigned long cyan = 0x00ffff;
    const auto background = rgbAt(window, originX + backgroundX * zoom, originY + backgroundY * zoom);
    const auto button = rgbAt(window, originX + buttonX * zoom, originY + buttonY * zoom);
    return background == cyan && button && *button != cyan;
}

void askToClose(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = closeWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;  // from a pager or taskbar, as wmctrl does
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// VmHWM (MiB) and Threads from /proc/PID/status.
void readStatus(pid_t pid, Run& run)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib;
            status >> kib;
            run.peakRssMiB = kib / 1024;
        } else if (key == "Threads:") {
            status >> run.threads;
        }
        status.ignore(1 << 20, '\n');
    }
}

// The CPU time of every thread of `pid` so far, in milliseconds, from the
// scheduler's nanosecond clocks (a thread already ended is not counted).
double cpuMs(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        double own = 0;
        if (stat >> own) ns += own;
    }
    return ns / 1e6;
}

bool ended(pid_t pid, Clock::duration within)
{
    const auto until = Clock::now() + within;
    do {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(5ms);
    } while (Clock::now() < until);
    return false;
}

std::optional<Run> measure(const char* program, bool isFloor, const std::string& bus)
{
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        if (bus.empty()) {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        } else {
            setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
        }
        const std::string factor = std::to_string(zoom);
        if (isFloor && fullScreen) execl(program, program, "--full-screen", static_cast<char*>(nullptr));
        if (isFloor) execl(program, program, "--zoom", factor.c_str(), static_cast<char*>(nullptr));
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }

    Run run;
    Window window = 0;
    bool seen = false;
    while (Clock::now() - start < giveUp) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_bench: %s ended before its first frame\n", program);
            return std::nullopt;
        }
        if (!window) window = findWindow(pid);
        if (window && painted(window)) {
            run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            run.cpuMs = cpuMs(pid);
            seen = true;
            break;
        }
        std::this_thread::sleep_for(poll);
    }
    if (seen) {
        std::this_thread::sleep_for(settle);
        readStatus(pid, run);
        askToClose(window);
    } else {
        std::fprintf(stderr, "startup_bench: no painted window of %s within %lld s\n", program,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(giveUp).count()));
    }
    if (!ended(pid, 5s)) {
        std::fprintf(stderr, "startup_bench: %s did not end when closed; killed\n", program);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    std::this_thread::sleep_for(200ms);  // let the server and the window manager forget it
    return seen ? std::optional<Run>(run) : std::nullopt;
}

template <typename Field>
double median(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(static_cast<double>(run.*field));
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Field>
double lowest(const std::vector<Run>& runs, Field field)
{
    return std::ranges::min(runs, {}, [field](const Run& run) { return run.*field; }).*field;
}

template <typename Field>
double highest(const std::vector<Run>& runs, Field field)
{
    return std::ranges::max(runs, {}, [field](const Run& run) { return run.*field; }).*field;
}

// Qt warns at every start without a runtime folder: both get one, shared.
struct RuntimeFolder {
    std::string path;
    RuntimeFolder()
    {
        if (std::getenv("XDG_RUNTIME_DIR")) return;
        char name[] = "/tmp/startup_bench-XXXXXX";
        if (!mkdtemp(name)) return;
        path = name;
        setenv("XDG_RUNTIME_DIR", name, 1);
    }
    ~RuntimeFolder()
    {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
};

// The game's settings: a folder of the benchmark's own, with the window kept
// at the zoom measured.
struct SettingsFolder {
    std::string path;
    SettingsFolder()
    {
        char name[] = "/tmp/startup_bench-config-XXXXXX";
        if (!mkdtemp(name)) return;
        path = name;
        setenv("XDG_CONFIG_HOME", name, 1);
        std::filesystem::create_directories(path + "/moko-peririn");
        std::ofstream(path + "/moko-peririn/moko-peririn.ini")
            << "width=" << 261 * zoom << "\nheight=" << 275 * zoom
            << "\nstate=" << (fullScreen ? "fullscreen" : "normal") << "\n";
    }
    ~SettingsFolder()
    {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
};

// A session bus of the benchmark's own, on a socket in a folder of its own;
// ended and removed with the benchmark. Empty address when dbus-daemon is missing.
struct SessionBus {
    std::string folder, address;
    pid_t pid = -1;
    SessionBus()
    {
        char name[] = "/tmp/startup_bench-bus-XXXXXX";
        if (!mkdtemp(name)) return;
        folder = name;
        const std::string listen = "--address=unix:path=" + folder + "/bus";
        pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
            execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", listen.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid < 0) return;
        // Ready once its socket is there.
        const auto until = Clock::now() + 5s;
        while (!std::filesystem::exists(folder + "/bus") && Clock::now() < until) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                return;
            }
            std::this_thread::sleep_for(5ms);
        }
        if (std::filesystem::exists(folder + "/bus")) address = "unix:path=" + folder + "/bus";
    }
    ~SessionBus()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    int runs = 15;
    int argi = 1;
    for (; argi + 1 < argc; argi += 2) {
        if (std::strcmp(argv[argi], "-n") == 0) {
            runs = std::atoi(argv[argi + 1]);
        } else if (std::strcmp(argv[argi], "--zoom") == 0) {
            zoom = std::max(1, std::atoi(argv[argi + 1]));
        } else if (std::strcmp(argv[argi], "--full-screen") == 0) {
            fullScreen = true;
            --argi;
        } else {
            break;
        }
    }
    if (argc - argi != 2 || runs < 1) {
        std::fprintf(
            stderr,
            "usage: startup_bench [-n RUNS] [--zoom N | --full-screen] GAME FLOOR   (on an X display with a window manager)\n");
        return 2;
    }
    const char* programs[2] = {argv[argi], argv[argi + 1]};
    const char* names[2] = {"game", "floor"};

    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no X display (run it under tools/x-session.sh)\n");
        return 2;
    }
    if (fullScreen) {
        // The largest zoom the screen holds, the scene in the middle.
        const int width = DisplayWidth(display, DefaultScreen(display));
        const int height = DisplayHeight(display, DefaultScreen(display));
        zoom = std::max(1, std::min(width / 261, height / 275));
        originX = (width - 261 * zoom) / 2;
        originY = (height - 275 * zoom) / 2;
    }
    const RuntimeFolder runtime;
    // The game in its own Japanese whatever the locale: its window is found by its title.
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    const SettingsFolder settings;

    XSetErrorHandler(ignoreErrors);
    clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    wmPid = XInternAtom(display, "_NET_WM_PID", False);
    wmName = XInternAtom(display, "_NET_WM_NAME", False);
    utf8String = XInternAtom(display, "UTF8_STRING", False);
    closeWindow = XInternAtom(display, "_NET_CLOSE_WINDOW", False);

    const SessionBus bus;
    if (bus.address.empty())
        std::fprintf(stderr, "startup_bench: no dbus-daemon: measured without a session bus only\n");
    const std::string buses[2] = {std::string(), bus.address};
    const char* busNames[2] = {"none", "own"};
    const int kinds = bus.address.empty() ? 1 : 2;

    for (int b = 0; b < kinds; ++b) {
        for (int k = 0; k < 2; ++k) {
            if (!measure(programs[k], k == 1, buses[b])) return 1;  // warm-up: caches filled, not counted
        }
    }
    std::vector<Run> results[2][2];
    std::printf("run  bus   program  first-frame-ms  cpu-ms  peak-rss-MiB  threads\n");
    for (int i = 0; i < runs; ++i) {
        for (int b = 0; b < kinds; ++b) {
            for (int k = 0; k < 2; ++k) {
                const int which = (i % 2 == 0) ? k : 1 - k;
                const auto run = measure(programs[which], which == 1, buses[b]);
                if (!run) return 1;
                results[b][which].push_back(*run);
                std::printf("%3d  %-4s  %-7s  %14.1f  %6.1f  %12.2f  %7d\n", i + 1, busNames[b], names[which],
                            run->firstFrameMs, run->cpuMs, run->peakRssMiB, run->threads);
                std::fflush(stdout);
            }
        }
    }

    const char* headings[2] = {"without a session bus (a bare X server: Qt's D-Bus autolaunch)",
                               "with a session bus of the benchmark's own (as on a desktop)"};
    for (int b = 0; b < kinds; ++b) {
        const auto& game = results[b][0];
        const auto& floor = results[b][1];
        const double frame[2] = {median(game, &Run::firstFrameMs), median(floor, &Run::firstFrameMs)};
        const double cpu[2] = {median(game, &Run::cpuMs), median(floor, &Run::cpuMs)};
        const double rss[2] = {median(game, &Run::peakRssMiB), median(floor, &Run::peakRssMiB)};
        const double threads[2] = {median(game, &Run::threads), median(floor, &Run::threads)};
        std::vector<Run> pairs;
        for (int i = 0; i < runs; ++i) {
            pairs.push_back({game[i].firstFrameMs / floor[i].firstFrameMs, game[i].cpuMs / floor[i].cpuMs,
                             game[i].peakRssMiB - floor[i].peakRssMiB, 0});
        }
        std::printf("\n%s, zoom %d%s\n", headings[b], zoom, fullScreen ? ", full screen" : "");
        std::printf("medians of %d runs each   game      floor     game/floor\n", runs);
        std::printf("first frame (ms)         %7.1f   %7.1f   %5.2fx (pair by pair: %.2fx, from %.2fx to %.2fx)\n",
                    frame[0], frame[1], frame[0] / frame[1], median(pairs, &Run::firstFrameMs),
                    lowest(pairs, &Run::firstFrameMs), highest(pairs, &Run::firstFrameMs));
        std::printf("CPU to first frame (ms)  %7.1f   %7.1f   %5.2fx (pair by pair: %.2fx, from %.2fx to %.2fx)\n",
                    cpu[0], cpu[1], cpu[0] / cpu[1], median(pairs, &Run::cpuMs), lowest(pairs, &Run::cpuMs),
                    highest(pairs, &Run::cpuMs));
        std::printf(
            "peak RSS at title (MiB)  %7.2f   %7.2f   %+.2f MiB (pair by pair: %+.2f MiB, from %+.2f to %+.2f)\n",
            rss[0], rss[1], rss[0] - rss[1], median(pairs, &Run::peakRssMiB), lowest(pairs, &Run::peakRssMiB),
            highest(pairs, &Run::peakRssMiB));
        std::printf("threads at title         %7.0f   %7.0f   %+.0f\n", threads[0], threads[1],
                    threads[0] - threads[1]);
    }
    XCloseDisplay(display);
    return 0;
}
