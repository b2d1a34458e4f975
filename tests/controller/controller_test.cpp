// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/game_window.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/sdl/controllers.h"
#include "tests/support/window_fixture.h"
#include "virtual_pad.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using moko::Controllers;
using moko::Element;
using moko::GameBox;
using moko::GameWindow;

namespace {

// Drives the game window with a simulated controller and checks what the game makes of it. The
// first class feeds a made-up device tree to the controllers and watches the process itself for
// traces of SDL; the second opens SDL at once and builds window, controllers and virtual pad
// afresh for each test. There a test sets the form's fields, moves the pad, waits until the
// controllers' poll has taken the move in, and then reads the form and the answers a listener has
// collected. That wait is what lets a test claim that a press did nothing.
bool sdlMapped()
{
    // Linux lists the files mapped into the process here, so a library loaded at run time shows up
    // by its file name.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

qsizetype threads()
{
    // Each thread of the process has one directory here, so counting them without "." and ".."
    // counts the threads.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

void write(const QString& path, const QByteArray& text)
{
    // The tests write several levels deep into an empty temporary folder, and opening a file does
    // not create its parents.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The answers the rules judge, and the keys that reach the game window: a
// controller's press is an answer, never a key made up for it. Armed, it
// puts the arrow back up after each answer, pointing `arrow`.
class Answers : public QObject, public moko::GameListener {
public:
    QStringList judged;
    QList<int> keys;
    // Null leaves the form alone after an answer. When set, it must point at the form of the
    // window now open.
    moko::Form1* rearm = nullptr;
    double arrow = 0;

    void heard(const moko::GameEvent& event) override
    {
        // Other kinds of event give null here and are passed over, so the list holds judgements
        // alone, in the order they were made.
        const auto* answer = std::get_if<moko::event::AnswerJudged>(&event);
        if (!answer) return;
        judged << (answer->judgement == moko::Judgement::Right ? "right" : "wrong");
        if (rearm) {
            // A judged answer can leave count at 0, with no arrow up; 30 raises one again, so that
            // a second press in the same test has something to answer.
            rearm->count = 30;
            rearm->dir = arrow;
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) keys.append(static_cast<QKeyEvent*>(event)->key());
        // False lets the key go on to the window: the filter only takes note and changes nothing.
        return false;
    }
};

}  // namespace

// Run first: nothing of SDL may be in the process before a controller comes.
class PadWatchTest : public QObject {
    Q_OBJECT

private slots:
    void sdlIsLoadedOnlyOnceAControllerIsPluggedIn()
    {
        // These stand in for the system's device folders. Declared before the controllers, they
        // are removed only after the controllers are gone.
        QTemporaryDir sys, dev;
        write(sys.filePath(QStringLiteral("event0/device/capabilities/key")),
              "402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe\n");  // a keyboard
        // Counted before the window and the controllers exist, so a thread started by either would
        // show in the comparison below.
        const qsizetype threadsBefore = threads();
        GameWindow window;
        moko::Pause pause;
        Controllers controllers(window, pause, {sys.path(), dev.path()});
        // Runs the event loop for a while, so that anything the controllers do late has its chance
        // before the checks that nothing happened.
        QTest::qWait(50);
        QVERIFY(!controllers.sdlLoaded());
        QVERIFY(!sdlMapped());
        QCOMPARE(threads(), threadsBefore);

        // The capabilities are in place before the device node appears, so they can be read as
        // soon as the node is noticed.
        write(sys.filePath(QStringLiteral("event7/device/capabilities/key")), "7cdb000000000000 0 0 0 0\n");
        write(dev.filePath(QStringLiteral("event7")), {});
        QTRY_VERIFY(controllers.sdlLoaded());
        // Also proves the check itself: the same search that found nothing before does find the
        // library once it is loaded.
        QVERIFY(sdlMapped());
    }

    void theKernelsButtonsTellAController_data()
    {
        QTest::addColumn<QByteArray>("capabilities");
        QTest::addColumn<bool>("pad");
        QTest::newRow("keyboard") << QByteArray("402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe") << false;
        // As many words as the gamepad's row, so the length of the text cannot be what decides.
        QTest::newRow("mouse") << QByteArray("1f0000 0 0 0 0") << false;
        QTest::newRow("gamepad") << QByteArray("7cdb000000000000 0 0 0 0\n") << true;
        QTest::newRow("joystick") << QByteArray("ff00000000 0 0 0 0") << true;
        QTest::newRow("empty") << QByteArray("0") << false;
        QTest::newRow("garbage") << QByteArray("zz zz zz zz zz") << false;
    }
    void theKernelsButtonsTellAController()
    {
        QFETCH(QByteArray, capabilities);
        QFETCH(bool, pad);
        QCOMPARE(moko::PadWatch::hasPadButtons(capabilities), pad);
    }
};

// With SDL's virtual controller plugged in.
class ControllerTest : public QObject {
    Q_OBJECT

private slots:

    void init()
    {
        // A new window for each test, so no score, position or pause carries over from the one
        // before.
        window = openWindow(true);
        QVERIFY(window);
        window->installEventFilter(&answers);
        window->addListener(answers);
        answers.judged.clear();
        answers.keys.clear();
        // The listener outlives each window, so this may still point into the form of the last
        // test's window, which is gone.
        answers.rearm = nullptr;
        controllers =
            std::make_unique<Controllers>(*window, window->pause(), moko::InputFolders{empty.path(), empty.path()});
        // The folders given above are empty, so no device would ever cause SDL to be loaded; the
        // virtual pad needs it loaded first.
        controllers->openSdlNow();
        QVERIFY(controllers->sdlLoaded());
        pad = std::make_unique<VirtualPad>();
        QTRY_COMPARE(controllers->openCount(), 1);
    }
    void cleanup()
    {
        // The reverse of the order in init: the window and its pause outlast the controllers that
        // were given them.
        pad.reset();
        controllers.reset();
        window.reset();
    }

    void theButtonsPressTheWindowsButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("south on START") << int(SDL_CONTROLLER_BUTTON_A);
        QTest::newRow("start") << int(SDL_CONTROLLER_BUTTON_START);
    }
    void theButtonsPressTheWindowsButtons()
    {
        QFETCH(int, button);
        click(SDL_GameControllerButton(button));
        QTRY_VERIFY(inside(*window).timer().isActive());
        QVERIFY(inside(*window).widget(Element::start)->isHidden());
    }

    void eastLeavesTheHelpPageAndOtherButtonsDoNothing()
    {
        QTest::mouseClick(inside(*window).widget(Element::aso), Qt::LeftButton);
        QWidget* help = inside(*window).widget(Element::Picture1);
        QVERIFY(help->isVisible());
        for (auto other : {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START,
                           SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}) {
            // START is among these: on the title it begins a game, but with the help page open it
            // must not.
            click(other);
        }
        QVERIFY(help->isVisible());
        QVERIFY(answers.judged.isEmpty());
        click(SDL_CONTROLLER_BUTTON_B);
        QTRY_VERIFY(!help->isVisible());
        QVERIFY(inside(*window).widget(Element::start)->hasFocus());
    }

    // On the title the D-pad moves between START and 遊び方, as the arrow keys
    // do, and A presses the one it reached; the rules judge nothing.
    void theDPadMovesBetweenTheTitleButtons()
    {
        QWidget* start = inside(*window).widget(Element::start);
        QWidget* howToPlay = inside(*window).widget(Element::aso);
        QTRY_VERIFY(start->hasFocus());
        click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QTRY_VERIFY(howToPlay->hasFocus());
        click(SDL_CONTROLLER_BUTTON_DPAD_UP);
        QTRY_VERIFY(start->hasFocus());
        // Right goes where down went: from START both lead to the other button.
        click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        QTRY_VERIFY(howToPlay->hasFocus());
        QVERIFY(answers.judged.isEmpty());
        click(SDL_CONTROLLER_BUTTON_A);
        QTRY_VERIFY(inside(*window).widget(Element::Picture1)->isVisible());
    }

    void theDPadLeftOnALeftArrowClimbsOnceWhileHeld()
    {
        startAGame();
        leftArrowUp();
        pad->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        QTRY_COMPARE(inside(*window).form().ypos, 140.0);
        QCOMPARE(inside(*window).form().count, 0.0);
        // A fresh arrow, so that a repeat from the held button would be judged and move ypos on to
        // 130.
        leftArrowUp();
        aPollRan();  // held: no second press
        QCOMPARE(inside(*window).form().ypos, 140.0);
        pad->release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        // Without this wait the release and the next press could fall between two polls and look
        // like one long hold.
        QTRY_VERIFY(pad->seen(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
        pad->press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        QTRY_COMPARE(inside(*window).form().ypos, 130.0);
        QCOMPARE(answers.judged, QStringList({"right", "right"}));
        QVERIFY(answers.keys.isEmpty());
    }

    void theStickPressesPastHalfAndMustComeBackUnderAThird_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<QList<int>>("travel");
        QTest::addColumn<double>("arrow");  // the rules' direction: 0 left, 1 up, 2 right
        QTest::addColumn<QStringList>("judged");
        const int x = SDL_CONTROLLER_AXIS_LEFTX, y = SDL_CONTROLLER_AXIS_LEFTY;
        QTest::newRow("under half") << x << QList<int>{16000, 0, -16000} << 2.0 << QStringList{};
        // Half of full travel is about 16384, which already presses; 16000 in the row above does
        // not. Staying out, even at 20000, adds no second press.
        QTest::newRow("right, held") << x << QList<int>{16384, 32767, 20000} << 2.0 << QStringList{"right"};
        QTest::newRow("not back under a third") << x << QList<int>{20000, 11000, 20000} << 2.0 << QStringList{"right"};
        // A third of 32767 is about 10922: 10900 is under it and readies the stick again, while
        // 11000 in the row above is not, so its second push is ignored.
        QTest::newRow("back under a third")
            << x << QList<int>{20000, 10900, 20000} << 2.0 << QStringList{"right", "right"};
        // Crossing to the other side counts as a new press, though no place near the middle was
        // seen between.
        QTest::newRow("left then right") << x << QList<int>{-20000, 20000} << 2.0 << QStringList{"wrong", "right"};
        // SDL's vertical axis is negative upwards, so -32768 answers the up arrow rightly and
        // 32767 is a down.
        QTest::newRow("up and down") << y << QList<int>{-32768, 0, 32767} << 1.0 << QStringList{"right", "wrong"};
        QTest::newRow("right stick") << int(SDL_CONTROLLER_AXIS_RIGHTX) << QList<int>{32767} << 2.0 << QStringList{};
    }
    void theStickPressesPastHalfAndMustComeBackUnderAThird()
    {
        QFETCH(int, axis);
        QFETCH(QList<int>, travel);
        QFETCH(double, arrow);
        QFETCH(QStringList, judged);
        startAGame();
        answers.rearm = &inside(*window).form();
        answers.arrow = arrow;
        inside(*window).form().count = 30;
        inside(*window).form().dir = arrow;
        // Each place taken in by the controller's poll before the next: SDL
        // gives only the last of several set between two polls.
        for (int value : travel) {
            pad->tilt(SDL_GameControllerAxis(axis), value);
            QTRY_VERIFY(pad->seen(SDL_GameControllerAxis(axis), value));
        }
        QCOMPARE(answers.judged, judged);
        QVERIFY(answers.keys.isEmpty());
    }

    void southClosesTheGameOverBox()
    {
        startAGame();
        inside(*window).form().remain = 1.04;  // the next tick ends the game
        bool opened = false;
        // Queued beforehand because the tick does not return while the box is open; this runs from
        // the box's own event loop.
        QTimer::singleShot(0, window.get(), [&] {
            QTRY_VERIFY(window->findChild<GameBox*>() && window->findChild<GameBox*>()->isVisible());
            opened = true;
            click(SDL_CONTROLLER_BUTTON_A);
        });
        window->tick();  // returns once the box is closed
        QVERIFY(opened);
        QVERIFY(inside(*window).widget(Element::start)->isVisible());
    }

    void aPressMidSlideIsJudgedAfterIt()
    {
        startAGame();
        inside(*window).setSlidePacing(true);
        inside(*window).form().ypos = 40;
        // Set before the tick for the same reason: the press has to arrive while the slide is
        // still going on inside it.
        QTimer::singleShot(100, window.get(), [&] { click(SDL_CONTROLLER_BUTTON_DPAD_DOWN); });
        window->tick();
        QCOMPARE(inside(*window).form().score, 1.0);
        QTRY_COMPARE(inside(*window).form().ypos, 200.0);  // a step down from the foot, after the slide
    }

    void pressesAreDroppedWhileAnotherWindowIsActive()
    {
        startAGame();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // With this arrow up, a press that got through would be right and move ypos from 150 to
        // 140.
        leftArrowUp();
        click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        pad->tilt(SDL_CONTROLLER_AXIS_LEFTX, -32767);
        QTRY_VERIFY(pad->seen(SDL_CONTROLLER_AXIS_LEFTX, -32767));
        QCOMPARE(inside(*window).form().ypos, 150.0);
        QVERIFY(answers.judged.isEmpty());

        // Back in the game, the stick held out from before is not a press.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        aPollRan();
        QVERIFY(answers.judged.isEmpty());
        // The arrow raised earlier is still up, as nothing has answered it and the clock stands,
        // so this one press climbs a step.
        click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        QTRY_COMPARE(inside(*window).form().ypos, 140.0);
    }

    void pullingOutTheControllerInUseMidGameHoldsThePause_data()
    {
        QTest::addColumn<bool>("inAGame");
        QTest::newRow("in a game") << true;
        QTest::newRow("on the title") << false;
    }
    void pullingOutTheControllerInUseMidGameHoldsThePause()
    {
        QFETCH(bool, inAGame);
        // Either button makes this the controller in use, but X leaves the title as it is, so
        // there is no game to pause.
        click(inAGame ? SDL_CONTROLLER_BUTTON_START : SDL_CONTROLLER_BUTTON_X);
        QTRY_COMPARE(inside(*window).widget(Element::start)->isHidden(), inAGame);
        pad->unplug();
        QTRY_COMPARE(controllers->openCount(), 0);
        QCOMPARE(window->pause().held(), inAGame);
        if (!inAGame) return;
        // Back at the controls: the next press on a pad ends the pause and
        // is not judged.
        pad = std::make_unique<VirtualPad>();
        // The new pad is made before the assignment destroys the unplugged one; the count had
        // reached 0, so 1 means the new pad is open.
        QTRY_COMPARE(controllers->openCount(), 1);
        const double ypos = inside(*window).form().ypos;
        click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        QTRY_VERIFY(!window->pause().held());
        QCOMPARE(inside(*window).form().ypos, ypos);
    }

private:
    // Pressed and released, each taken in by the controller's poll: a press
    // and release between two polls would be no press at all.
    void click(SDL_GameControllerButton button)
    {
        pad->press(button);
        QTRY_VERIFY(pad->seen(button, true));
        pad->release(button);
        QTRY_VERIFY(pad->seen(button, false));
    }
    // The controller's poll has run since: the right stick's vertical axis,
    // which the game leaves alone, moved and taken in.
    void aPollRan()
    {
        // Switches between two values, neither of them the resting 0, so each call is a real
        // change and cannot be mistaken for an earlier one already seen.
        marker = marker == 1000 ? -1000 : 1000;
        pad->tilt(SDL_CONTROLLER_AXIS_RIGHTY, marker);
        QTRY_VERIFY(pad->seen(SDL_CONTROLLER_AXIS_RIGHTY, marker));
    }
    void startAGame()
    {
        inside(*window).form().START_Click();
        QVERIFY(window->hasFocus());
        // The clock stands, so that what a test sets up stays as it is.
        const_cast<QTimer&>(inside(*window).timer()).stop();
        // Between the foot at 200 and the 40 from which other tests start the slide, so a step
        // either way shows in ypos.
        inside(*window).form().ypos = 150;
    }
    // The arrow is up, pointing left.
    void leftArrowUp()
    {
        inside(*window).form().count = 30;
        inside(*window).form().dir = 0;
    }

    QTemporaryDir empty;
    // Declared before the window, so it is destroyed after the window that reports to it.
    Answers answers;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<Controllers> controllers;
    std::unique_ptr<VirtualPad> pad;
    int marker = 0;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Sends settings and data to Qt's test locations before a window is made, leaving the user's
    // own files alone.
    QStandardPaths::setTestModeEnabled(true);
    PadWatchTest watch;
    ControllerTest controllers;
    // A single | runs both classes even if one fails, where || would stop early; the result is 0
    // only when both pass.
    return QTest::qExec(&watch, argc, argv) | QTest::qExec(&controllers, argc, argv);
}
#include "controller_test.moc"
