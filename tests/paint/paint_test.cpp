// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The window repaints only what changed, one picture and one line at a time,
// with text laid out once and pictures converted once. These check that what
// ends up on screen is still what a full repaint gives, and that painting
// never starts a thread; and that at a larger zoom the pictures are the
// scene at zoom 1 enlarged, every pixel a whole block.
#include "platform/qt/drawing/zoom.h"
#include "platform/qt/game_window.h"
#include "screen/element.h"
#include "screen/layout.h"
#include "tests/support/window_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

using moko::Element;
using moko::GameWindow;

namespace {

int threads()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// What the platform shows: the window's contents as built up repaint by repaint.
QImage onScreen(GameWindow& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage repaintedWhole(GameWindow& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

void resizeTo(GameWindow& window, QSize size)
{
    window.resize(size);
    QTRY_COMPARE(window.size(), size);
}

// The places of the table where a picture shows and no widget or line of text
// stands over it.
QRegion picturesBare(GameWindow& window)
{
    QRegion bare;
    for (const auto& item : moko::layout::items) {
        if (item.kind == moko::layout::Kind::Picture) bare += inside(window).pictureRect(item.element);
    }
    for (const auto& item : moko::layout::items) {
        const QWidget* widget = inside(window).widget(item.element);
        if (widget && widget->isVisible()) bare -= moko::Zoom::tableRect(item);
    }
    for (const auto& line : inside(window).text().lines()) bare -= line.band;
    return bare & QRect(QPoint(0, 0), moko::Zoom::scene());
}

// The first place where `zoomed` is not `one` enlarged `zoom` times over `where`.
std::optional<QPoint> firstDifference(const QImage& one, const QImage& zoomed, int zoom, const QRegion& where)
{
    for (const QRect& rect : where) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                for (int i = 0; i < zoom * zoom; ++i) {
                    if (zoomed.pixel(x * zoom + i % zoom, y * zoom + i / zoom) != one.pixel(x, y)) return QPoint(x, y);
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace

class PaintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { threadsAtStart = threads(); }

    void init()
    {
        window = openWindow();
        QVERIFY(window);
    }
    void cleanup() { window.reset(); }

    void piecemealRepaintsAddUpToTheWholeWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("zoom 1") << moko::Zoom::scene();
        QTest::newRow("zoom 2") << moko::Zoom::scene() * 2;
        QTest::newRow("zoom 3") << moko::Zoom::scene() * 3;
        QTest::newRow("zoom 2 with margins") << moko::Zoom::scene() * 2 + QSize(101, 37);
    }
    // Painting starts no thread, at zoom 2 (the first start's on most
    // screens) either. From zoom 3 up Qt's style draws a button's shading on
    // its pool of threads. First, as no grab of the tests below may have run
    // before it: converting a large grab does.
    void paintingStartsNoThread()
    {
        resizeTo(*window, moko::Zoom::scene() * 2);
        inside(*window).form().START_Click();
        inside(*window).form().ypos = 45;
        window->tick();  // the climb and the slide down the whole trunk
        // The pause's dimming of the whole window, over the game in play.
        window->pause().hold(moko::Pause::Reason::Away);
        window->repaint();
        QCoreApplication::processEvents();
        window->pause().release(moko::Pause::Reason::Away);
        inside(*window).form().aso_Click();
        window->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(threads(), threadsAtStart);
    }

    // Each step leaves the screen as a repaint of the whole window would.
    void piecemealRepaintsAddUpToTheWholeWindow()
    {
        QFETCH(QSize, size);
        resizeTo(*window, size);
        Form1& form = inside(*window).form();
        const auto steps = std::vector<std::pair<const char*, std::function<void()>>>{
            {"title", [] {}},
            {"start", [&] { QTest::mouseClick(inside(*window).widget(Element::start), Qt::LeftButton); }},
            {"ticks",
             [&] {
                 for (int i = 0; i < 30; ++i) window->tick();
             }},
            {"climb",
             [&] {
                 form.count = 30;
                 form.dir = 1;
                 QTest::keyClick(window.get(), Qt::Key_Up);
                 window->tick();
             }},
            {"slip",
             [&] {
                 QTest::keyClick(window.get(), Qt::Key_Down);
                 window->tick();
             }},
            {"slide",
             [&] {
                 form.ypos = 45;
                 window->tick();
             }},
            {"score",
             [&] {
                 form.score = 7;
                 window->tick();
             }},
            {"help",
             [&] {
                 form.Timer1_Timer();
                 window->setFocus();
                 form.aso_Click();
             }},
            {"back", [&] { form.Command1_Click(); }},
            {"help again", [&] { form.aso_Click(); }},
        };
        for (const auto& [name, step] : steps) {
            step();
            // The steps tick by hand: a tick of the clock's own between the
            // two grabs (slow ones, at zoom 3) would be painted in one only.
            const_cast<QTimer&>(inside(*window).timer()).stop();
            QVERIFY2(onScreen(*window) == repaintedWhole(*window), name);
        }
    }

    // At zoom 2 and 3 every picture's pixel is a block of the same colour as
    // at zoom 1, wherever a picture shows, through the game's moments.
    void picturesAreTheSceneEnlargedBlockByBlock()
    {
        Form1& form = inside(*window).form();
        const auto moments = std::vector<std::pair<const char*, std::function<void()>>>{
            {"title", [] {}},
            {"play",
             [&] {
                 form.START_Click();
                 for (int i = 0; i < 30; ++i) window->tick();
             }},
            {"climbed",
             [&] {
                 form.count = 30;
                 form.dir = 1;
                 QTest::keyClick(window.get(), Qt::Key_Up);
                 window->tick();
             }},
        };
        for (const auto& [name, moment] : moments) {
            moment();
            resizeTo(*window, moko::Zoom::scene());
            const QImage one = repaintedWhole(*window);
            for (int zoom : {2, 3}) {
                resizeTo(*window, moko::Zoom::scene() * zoom);
                const auto differs = firstDifference(one, repaintedWhole(*window), zoom, picturesBare(*window));
                QVERIFY2(!differs, qPrintable(QStringLiteral("%1 at zoom %2: (%3, %4)")
                                                  .arg(QLatin1String(name))
                                                  .arg(zoom)
                                                  .arg(differs ? differs->x() : 0)
                                                  .arg(differs ? differs->y() : 0)));
            }
        }
    }

private:
    using Form1 = moko::Form1;
    int threadsAtStart = 0;
    std::unique_ptr<GameWindow> window;
};

QTEST_MAIN(PaintTest)
#include "paint_test.moc"
