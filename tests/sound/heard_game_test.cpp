// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/game_window.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/sdl/game_sound.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/window_insides.h"
#include "tests/sound/disk_output.h"

#include <QFile>

#include <QTemporaryDir>
#include <QtTest>
#include <deque>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

using moko::Element;
using moko::listen::DiskOutput;

namespace {

bool sdlInMemory()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

// How strongly a note sounds in `x`: the amplitude of its sine, Hann windowed.
double strength(const std::vector<float>& x, double hz)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / moko::listen::rate);
    double s1 = 0, s2 = 0, weights = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(x.size() - 1));
        const double s = x[i] * w + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
        weights += w;
    }
    return 2 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / weights;
}

// A player who only listens: it reads what the game plays as the output
// grows, hears an arrow's note when one stands out, steady, for 70 ms, and
// presses its key, as the README describes them: down G4, left C5, right E5,
// up G5. Slides through those notes and the pulse's hiss are not steady.
class EarPlayer : public QObject {
public:
    EarPlayer(const DiskOutput& out, QWidget& window) : out_(out), window_(window)
    {
        connect(&clock_, &QTimer::timeout, this, &EarPlayer::listen);
        clock_.start(5);
    }

private:
    static constexpr std::size_t window = 960, hop = 480;  // 20 ms, every 10 ms
    static constexpr std::array<double, 4> notes{392.00, 523.25, 659.26, 783.99};
    static constexpr std::array<Qt::Key, 4> keys{Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up};

    void listen()
    {
        const auto heard = out_.read(read_);
        read_ += heard.frames();
        for (std::size_t i = 0; i < heard.frames(); ++i) mono_.push_back(heard.left[i] + heard.right[i]);
        for (; analysed_ + window <= mono_.size(); analysed_ += hop) {
            const std::vector<float> part(mono_.begin() + static_cast<std::ptrdiff_t>(analysed_),
                                          mono_.begin() + static_cast<std::ptrdiff_t>(analysed_ + window));
            hear(note(part));
        }
    }

    static int note(const std::vector<float>& part)
    {
        double energy = 0;
        for (const float v : part) energy += double{v} * v;
        const double rms = std::sqrt(energy / static_cast<double>(part.size()));
        if (rms < 0.005) return -1;
        int best = -1;
        double loudest = 0;
        for (std::size_t n = 0; n < notes.size(); ++n) {
            const double s = strength(part, notes[n]);
            if (s > loudest) {
                loudest = s;
                best = static_cast<int>(n);
            }
        }
        // A square's first harmonic carries 0.9 of its loudness.
        return loudest > 0.75 * rms * std::numbers::sqrt2 ? best : -1;
    }

    // One press for one note: after it, the rest of the cue and the blip
    // or buzz that answers the key are let go by.
    void hear(int note)
    {
        steady_ = note >= 0 && note == last_ ? steady_ + 1 : 1;
        last_ = note;
        if (analysed_ < deaf_ || note < 0 || steady_ < 6) return;
        QTest::keyClick(&window_, keys[static_cast<std::size_t>(note)]);
        deaf_ = analysed_ + 48000 * 3 / 10;
    }

    const DiskOutput& out_;
    QWidget& window_;
    QTimer clock_;
    std::size_t read_ = 0, analysed_ = 0;
    std::vector<float> mono_;
    int last_ = -1, steady_ = 0;
    std::size_t deaf_ = 0;
};

// The answers as the rules judged them, in the first climb.
struct Judged : moko::GameListener {
    explicit Judged(const moko::Form1& form) : form(form) {}
    void heard(const moko::GameEvent& event) override
    {
        const auto* answer = std::get_if<moko::event::AnswerJudged>(&event);
        if (answer && form.score == 0) ++(answer->judgement == moko::Judgement::Right ? right : wrong);
    }
    const moko::Form1& form;
    int right = 0, wrong = 0;
};

}  // namespace

// Each function runs in a process of its own (see CMakeLists.txt): SDL's
// disk driver starts its file anew each time a device opens.
class HeardGameTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = std::make_unique<moko::GameWindow>();
        menu = std::make_unique<moko::ContextMenu>(*window, window->pause());
    }
    void cleanup()
    {
        sound.reset();
        menu.reset();
        window.reset();
    }

    void nothingIsOpenedOnTheTitleAndTheFirstStartOpensIt()
    {
        play(false);
        QTest::qWait(300);
        QVERIFY(!sdlInMemory());
        QVERIFY(!sound->device().isOpen());
        QVERIFY(!QFile::exists(QString::fromStdString(out.path())));
        start();
        QVERIFY(sdlInMemory());
        QVERIFY(sound->device().isOpen());
        QVERIFY(sound->device().bufferFrames() <= moko::sound::AudioDevice::framesAsked);
    }

    void mutedNothingIsOpenedWhileTheGamePlays()
    {
        play(true);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(inside().form().shown == 1, 20000);  // the first arrow is up
        QVERIFY(!sdlInMemory());
        QVERIFY(!sound->device().isOpen());
        QVERIFY(!QFile::exists(QString::fromStdString(out.path())));
    }

    void pausedTheGameIsSilentAndHeardAgainAfter()
    {
        play(false);
        start();
        QTest::qWait(400);
        window->pause().hold(moko::Pause::Reason::Away);
        const std::size_t held = out.frames();
        const auto buffer = static_cast<std::size_t>(sound->device().bufferFrames());
        QTest::qWait(600);
        // Silence from the second buffer on, and then nothing is fed at all.
        const auto during = out.read(held + 2 * buffer);
        QVERIFY(out.frames() - held <= 3 * buffer);
        QCOMPARE(moko::listen::rms(during.left) + moko::listen::rms(during.right), 0.0);
        window->pause().release(moko::Pause::Reason::Away);
        const std::size_t released = out.frames();
        QTest::qWait(1500);  // ticks and the arrow come again
        QVERIFY(!DiskOutput::onsets(out.read(released)).empty());
    }

    void aClimbPlayedByEar()
    {
        Judged judged(inside().form());
        window->addListener(judged);
        play(false);
        start();
        EarPlayer player(out, *window);
        QTRY_VERIFY_WITH_TIMEOUT(inside().form().score >= 1, 120000);
        // Sixteen right answers climb from the foot; a wrong one costs one more.
        QVERIFY(judged.right >= 16);
        QVERIFY2(judged.wrong <= 1, qPrintable(QStringLiteral("%1 wrong").arg(judged.wrong)));
    }

    // Off and the volume are kept; --no-sound is for one run; a volume the
    // menu does not offer is left for the default. Nothing here opens SDL.
    void choicesAreKeptForTheNextStart()
    {
        std::deque<moko::GameSettings> starts;  // one a start, each reading the file afresh
        const auto next = [this, &starts](bool silentThisRun) {
            return std::make_unique<moko::GameSound>(window->phase(), window->pause(), *menu, starts.emplace_back(),
                                                     silentThisRun);
        };
        QVERIFY(next(false)->on());
        QCOMPARE(next(false)->volume(), 75);
        next(false)->chooseVolume(25);
        next(false)->switchOn(false);
        QVERIFY(!next(false)->on());
        QCOMPARE(next(false)->volume(), 25);
        next(false)->switchOn(true);
        QVERIFY(!next(true)->on());
        QVERIFY(next(false)->on());
        next(false)->chooseVolume(30);
        QCOMPARE(next(false)->volume(), 25);
        // A volume written by hand that the menu does not offer.
        QFile file(moko::GameSettings::path());
        QVERIFY(file.open(QIODevice::Append));
        file.write("volume=30\n");
        file.close();
        QCOMPARE(next(false)->volume(), 75);
        QVERIFY(!sdlInMemory());
    }

private:
    void play(bool muted)
    {
        settings = std::make_unique<moko::GameSettings>();
        sound = std::make_unique<moko::GameSound>(window->phase(), window->pause(), *menu, *settings, muted);
        window->addListener(sound->cues());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    moko::WindowInsides inside() const { return moko::WindowInsides(*window); }
    void start() { QTest::mouseClick(inside().widget(Element::start), Qt::LeftButton); }

public:
    static inline QTemporaryDir folder;
    DiskOutput out{folder.path().toStdString()};
    std::unique_ptr<moko::GameWindow> window;
    std::unique_ptr<moko::ContextMenu> menu;
    std::unique_ptr<moko::GameSettings> settings;
    std::unique_ptr<moko::GameSound> sound;
};

int main(int argc, char* argv[])
{
    // The settings start afresh in each case.
    const QByteArray own = HeardGameTest::folder.path().toLocal8Bit();
    qputenv("XDG_CONFIG_HOME", own + "/config");
    QApplication app(argc, argv);
    HeardGameTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "heard_game_test.moc"
