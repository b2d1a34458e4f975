// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// The window repaints only what changed, one picture and one line at a time,
// with text laid out once and pictures converted once. These check that what
// ends up on screen is still what a full repaint gives, and that painting
// never starts a thread.
#include "platform/qt/game_window.h"
#include "screen/element.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using moko::Element;
using moko::GameWindow;

namespace {

int threads() { return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// What the platform shows: the window's contents as built up repaint by repaint.
QImage onScreen(GameWindow& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage repaintedWhole(GameWindow& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class PaintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { threadsAtStart = threads(); }

    void init()
    {
        window = std::make_unique<GameWindow>();
        window->setSlidePacing(false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    // Each step leaves the screen as a repaint of the whole window would.
    void piecemealRepaintsAddUpToTheWholeWindow()
    {
        Form1& form = window->form();
        const auto steps = std::vector<std::pair<const char*, std::function<void()>>>{
            {"title", [] {}},
            {"start", [&] { QTest::mouseClick(window->widget(Element::start), Qt::LeftButton); }},
            {"ticks", [&] { for (int i = 0; i < 30; ++i) window->tick(); }},
            {"climb", [&] { form.count = 30; form.dir = 1; QTest::keyClick(window.get(), Qt::Key_Up); window->tick(); }},
            {"slip", [&] { QTest::keyClick(window.get(), Qt::Key_Down); window->tick(); }},
            {"slide", [&] { form.ypos = 45; window->tick(); }},
            {"score", [&] { form.score = 7; window->tick(); }},
            {"help", [&] { form.Timer1_Timer(); window->setFocus(); form.aso_Click(); }},
            {"back", [&] { form.Command1_Click(); }},
            {"help again", [&] { form.aso_Click(); }},
        };
        for (const auto& [name, step] : steps) {
            step();
            QVERIFY2(onScreen(*window) == repaintedWhole(*window), name);
        }
    }

    // Nor has any paint before, in this process: Qt's pool threads stay.
    void paintingStartsNoThread()
    {
        window->form().START_Click();
        window->form().ypos = 45;
        window->tick();  // the climb and the slide down the whole trunk
        window->form().aso_Click();
        onScreen(*window);
        QCOMPARE(threads(), threadsAtStart);
    }

private:
    using Form1 = moko::Form1;
    int threadsAtStart = 0;
    std::unique_ptr<GameWindow> window;
};

QTEST_MAIN(PaintTest)
#include "paint_test.moc"
