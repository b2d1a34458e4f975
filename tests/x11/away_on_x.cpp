// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
//
// The player away and back on a real X server with no window manager
// (MOKO_X_WM=none bash tools/x-session.sh x11_away): the test alone moves the
// keyboard's focus, straight at the server, as quick as it needs.
#include "platform/qt/play/away_watch.h"
#include "platform/qt/play/pause.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>

using Reason = moko::Pause::Reason;

namespace {

// However busy the machine: each wait ends as soon as what it waits for comes.
constexpr int patience = 60000;

// What the game hears, in its order: the focus's own events on its window,
// and Qt's word, with whether the pause held once the game had heard it.
class Heard : public QObject, public QAbstractNativeEventFilter {
public:
    Heard(xcb_window_t window, moko::Pause& pause) : window_(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this, &pause](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) {
                said << QStringLiteral("inactive");
            } else {
                said << (pause.heldFor(Reason::Away) ? QStringLiteral("active, held") : QStringLiteral("active"));
            }
        });
    }
    ~Heard() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    QStringList said;

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_focus_in_event_t*>(message);
        const int kind = event->response_type & 0x7f;
        if ((kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) && event->event == window_ &&
            event->mode == XCB_NOTIFY_MODE_NORMAL) {
            said << (kind == XCB_FOCUS_IN ? QStringLiteral("in") : QStringLiteral("out"));
        }
        return false;
    }

    xcb_window_t window_;
};

// A round trip: whatever the server was asked before has been done, and what
// it sent this connection before its answer has been read.
void sync(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

class AwayOnX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("not on X");
        qt = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        x = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(x));
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        root = screen->root;
        // Another program's window, where the player goes.
        other = xcb_generate_id(x);
        xcb_create_window(x, XCB_COPY_FROM_PARENT, other, root, 0, 0, 160, 80, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, 0, nullptr);
        xcb_map_window(x, other);
        xcb_flush(x);
        QTRY_VERIFY_WITH_TIMEOUT(viewable(other), patience);
    }
    void cleanupTestCase()
    {
        if (x) xcb_disconnect(x);
    }

    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 200);
        watch = std::make_unique<moko::AwayWatch>(*window, pause);
        heard = std::make_unique<Heard>(window->winId(), pause);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), patience));
        QTRY_VERIFY_WITH_TIMEOUT(!pause.held(), patience);
    }
    void cleanup()
    {
        heard.reset();
        watch.reset();
        window.reset();
        pause.release(Reason::Away);
    }

    // Qt tells a return to the game only after the focus's own event, and a
    // glance back can be over before it does: that late word must not undo
    // the pause the next absence holds.
    void aGlanceBackIsOverBeforeQtSaysSo()
    {
        focus(other);
        QTRY_VERIFY_WITH_TIMEOUT(pause.heldFor(Reason::Away), patience);
        for (int glance = 0;; ++glance) {
            // Qt says the game inactive only once the focus has stayed away a while.
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::applicationState(), Qt::ApplicationInactive, patience);
            heard->said.clear();
            // Back and away again while the game hears nothing, so that it
            // hears both, in order, before Qt's word on the return.
            focus(window->winId());
            focus(other);
            sync(x);
            sync(qt);
            // The focus leaving, and Qt's word on the return, in the order heard.
            const QRegularExpression outOrActive(QStringLiteral("^(out|active)"));
            const auto order = [&] { return heard->said.filter(outOrActive); };
            QTRY_COMPARE_WITH_TIMEOUT(order().size(), 2, patience);
            if (order().first() == QStringLiteral("out")) {
                QCOMPARE(order(), QStringList({"out", "active, held"}));
                break;
            }
            // Qt's word came between the two: once more.
            QVERIFY2(glance < 10, qPrintable(heard->said.join(QStringLiteral(", "))));
        }
        focus(window->winId());
        QTRY_VERIFY_WITH_TIMEOUT(!pause.held(), patience);
    }

    // A screen locker takes the keyboard without moving the focus: only Qt
    // tells it.
    void theKeyboardTakenByAnotherProgramIsAway()
    {
        xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(
            x, xcb_grab_keyboard(x, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        QVERIFY(grab && grab->status == XCB_GRAB_STATUS_SUCCESS);
        std::free(grab);
        QTRY_VERIFY_WITH_TIMEOUT(pause.heldFor(Reason::Away), patience);
        xcb_ungrab_keyboard(x, XCB_CURRENT_TIME);
        xcb_flush(x);
        QTRY_VERIFY_WITH_TIMEOUT(!pause.held(), patience);
    }

private:
    void focus(xcb_window_t to)
    {
        xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, to, XCB_CURRENT_TIME);
        xcb_flush(x);
    }
    bool viewable(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr);
        const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return shown;
    }

    xcb_connection_t* qt = nullptr;
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0, other = 0;
    moko::Pause pause;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<moko::AwayWatch> watch;
    std::unique_ptr<Heard> heard;
};

QTEST_MAIN(AwayOnX)
#include "away_on_x.moc"
