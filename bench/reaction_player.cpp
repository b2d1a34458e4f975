// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// A player with a person's reaction time, on a real X server: it watches the
// game's window as a person watches the screen (the indicator's pixels, read
// from the X server every few milliseconds), and presses the arrow's key a
// reaction time after the arrow first shows, through the XTEST extension, as
// a keyboard would. It counts the climbs by the sliding pig, and says on standard output
// what it saw and did, one line each:
//   arrow Up 1234            an arrow showed, at this millisecond of play
//   key Up 1690 456          its key went in, this long after the arrow was seen (ms)
//   climb 3 20345            a climb was completed: the pig slides down
// (the alarmed pig of GAME OVER stands still, and is no climb)
// It runs until it is ended.
//   reaction_player WINDOW_ID PICTURES_FOLDER MEAN_MS SPREAD_MS [SEED]
// Reaction times are spread evenly over MEAN ± SPREAD.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

constexpr int sceneWidth = 261, sceneHeight = 275;
constexpr int indicatorX = 208, indicatorY = 160, side = 32;  // houkou, in the scene's pixels
constexpr int pigX = 104, pigTop = 30, pigBottom = 232;       // the pig's column, foot to past the top
constexpr int pollMs = 5;
constexpr int pressAhead = 25;  // ms before a press, when looking stops
constexpr int pigEvery = 10;    // looks: the slide down lasts half a second

struct Scene {
    WId window;
    int zoom;
    QPoint origin;  // of the scene in the window
};

QImage picture(const QString& folder, const char* name, int zoom)
{
    const QImage image(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".xpm"));
    if (image.isNull()) {
        std::fprintf(stderr, "reaction_player: cannot read %s.xpm\n", name);
        std::exit(2);
    }
    return image.scaled(image.size() * zoom).convertToFormat(QImage::Format_RGB32);
}

QImage grab(const Scene& scene, int x, int y, int w, int h)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(scene.window, scene.origin.x() + x * scene.zoom, scene.origin.y() + y * scene.zoom, w * scene.zoom,
                     h * scene.zoom)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

bool sameAt(const QImage& shot, const QImage& want, int top)
{
    for (int y = 0; y < want.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shot.constScanLine(top + y));
        const auto* b = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < want.width(); ++x) {
            if ((a[x] & 0xffffff) != (b[x] & 0xffffff)) return false;
        }
    }
    return true;
}

// The keyboard, as the X server has it: the key that types each arrow.
class Keyboard {
public:
    Keyboard() : x_(xcb_connect(nullptr, nullptr))
    {
        const xcb_setup_t* setup = xcb_get_setup(x_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            x_, xcb_get_keyboard_mapping(x_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        if (!map) {
            std::fprintf(stderr, "reaction_player: no keyboard map\n");
            std::exit(2);
        }
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
        const std::array<xcb_keysym_t, 4> arrows{0xff51, 0xff52, 0xff53, 0xff54};  // Left, Up, Right, Down
        for (int code = 0; code < count; ++code) {
            for (std::size_t i = 0; i < arrows.size(); ++i) {
                if (syms[code * map->keysyms_per_keycode] == arrows[i] && !codes_[i]) {
                    codes_[i] = static_cast<xcb_keycode_t>(setup->min_keycode + code);
                }
            }
        }
        std::free(map);
    }
    ~Keyboard() { xcb_disconnect(x_); }

    void press(std::size_t arrow)
    {
        xcb_test_fake_input(x_, XCB_KEY_PRESS, codes_[arrow], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_KEY_RELEASE, codes_[arrow], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(x_);
    }

private:
    xcb_connection_t* x_;
    std::array<xcb_keycode_t, 4> codes_{};
};

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: reaction_player WINDOW_ID PICTURES_FOLDER MEAN_MS SPREAD_MS [SEED]\n");
        return 2;
    }
    Scene scene{static_cast<WId>(QString::fromLatin1(argv[1]).toULongLong(nullptr, 0)), 1, {}};
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int mean = std::atoi(argv[3]), spread = std::atoi(argv[4]);
    std::mt19937 random(argc > 5 ? static_cast<unsigned>(std::atoi(argv[5])) : std::random_device{}());
    std::uniform_int_distribution<int> reaction(mean - spread, mean + spread);

    // The scene at a whole zoom, centred in the window.
    const QSize size = QGuiApplication::primaryScreen()->grabWindow(scene.window).size();
    scene.zoom = std::max(1, std::min(size.width() / sceneWidth, size.height() / sceneHeight));
    scene.origin = QPoint((size.width() - sceneWidth * scene.zoom) / 2, (size.height() - sceneHeight * scene.zoom) / 2);

    const std::array<const char*, 4> names{"Left", "Up", "Right", "Down"};
    std::array<QImage, 4> arrows;
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        arrows[i] = picture(
            folder, QStringLiteral("arrow_%1").arg(QString::fromLatin1(names[i]).toLower()).toLatin1().constData(),
            scene.zoom);
    }
    const QImage sliding = picture(folder, "pig_alarmed", scene.zoom);
    Keyboard keyboard;
    std::printf("zoom %d, a look every %d ms\n", scene.zoom, pollMs);
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    std::optional<std::size_t> shown;  // the arrow on show at the last look
    int pressing = -1;                 // the arrow whose key the player is about to press, and when
    qint64 due = 0, wait = 0;
    std::optional<int> alarmedAt;  // where the alarmed pig was at the last look
    bool counted = false;          // this slide's climb
    int climbs = 0;
    long looks = 0;
    for (;;) {
        // A look takes a while on a busy machine: close to the press, the
        // player stops looking and presses on time.
        if (pressing >= 0 && due - clock.elapsed() <= pressAhead) {
            while (clock.elapsed() < due) QThread::usleep(200);
            keyboard.press(static_cast<std::size_t>(pressing));
            std::printf("key %s %lld %lld\n", names[static_cast<std::size_t>(pressing)],
                        static_cast<long long>(clock.elapsed()), static_cast<long long>(wait + clock.elapsed() - due));
            std::fflush(stdout);
            pressing = -1;
        }
        const QImage indicator = grab(scene, indicatorX, indicatorY, side, side);
        std::optional<std::size_t> now;
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            if (indicator.size() == arrows[i].size() && sameAt(indicator, arrows[i], 0)) now = i;
        }
        if (now && !shown) {
            const qint64 seen = clock.elapsed();
            std::printf("arrow %s %lld\n", names[*now], static_cast<long long>(seen));
            std::fflush(stdout);
            pressing = static_cast<int>(*now);
            due = seen + reaction(random);
            wait = due - seen;
        }
        shown = now;
        if (++looks % pigEvery != 0) {
            QThread::msleep(pollMs);
            continue;
        }

        const QImage column = grab(scene, pigX, pigTop, side, pigBottom - pigTop);
        std::optional<int> alarmed;
        for (int top = 0; top + sliding.height() <= column.height() && !alarmed; ++top) {
            if (sameAt(column, sliding, top)) alarmed = top;
        }
        if (!alarmed) counted = false;
        if (alarmed && alarmedAt && *alarmed != *alarmedAt && !counted) {
            counted = true;
            std::printf("climb %d %lld\n", ++climbs, static_cast<long long>(clock.elapsed()));
            std::fflush(stdout);
        }
        alarmedAt = alarmed;
        QThread::msleep(pollMs);
    }
}
