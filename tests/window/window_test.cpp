// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/game_window.h"
#include "platform/qt/text/game_fonts.h"
#include "screen/layout.h"
#include "tests/support/window_fixture.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

using moko::Element;
using moko::GameBox;
using moko::GameWindow;
namespace layout = moko::layout;

namespace {

// Runs the game window as a player would and compares its widgets, painted pixels and game state
// with the layout table and the rules. Before each test a new window is opened, and inside() gives
// the tests its form, timer, texts and widgets. Most game tests set the form's fields first and
// then call tick() or send a key, so the outcome follows from known numbers. A tick that opens a
// message box or plays a paced slide returns when that is over, so whatever must happen meanwhile
// is scheduled before the call.
QRect pixelRect(const layout::Item& item)
{
    return QRect(item.left / 15, item.top / 15, item.width / 15, item.height / 15);
}

// Gives null when the element has no widget or its widget is no push button. The callers use the
// result unchecked, so pass elements that are buttons.
QPushButton* button(GameWindow& window, Element element)
{
    return qobject_cast<QPushButton*>(inside(window).widget(element));
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so no test sees the fields
    // another one changed. If the check fails, the test itself is skipped.
    void init()
    {
        window = openWindow();
        QVERIFY(window);
    }
    // Runs after a failed test too, so a timer left active cannot tick into the next one.
    void cleanup() { window.reset(); }

    // The rules may show or hide any of their surfaces, the window itself
    // included: only the elements that are widgets have one to change.
    void onlyWidgetElementsHaveAWidget()
    {
        const moko::TextSurface windowItself(inside(*window).surface(), Element::Form1);
        windowItself.hide();
        windowItself.show();
        QVERIFY(window->isVisible());
        QVERIFY(!inside(*window).widget(Element::Picture1)->isVisible());
        // The form, the timer, a picture and the indicator: none of them is a widget, so the
        // lookup must give null.
        for (const Element element : {Element::Form1, Element::Timer1, Element::buta0, Element::houkou}) {
            QVERIFY(!inside(*window).widget(element));
        }
    }

    void isBuiltFromTheLayoutTable()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("もこ-ぺりりん"));
        QCOMPARE(window->size(), QSize(261, 275));
        // It can be made larger (its size policy is WindowSize's).
        QVERIFY(window->maximumSize().width() > 261 * 4);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        // This point lies in open sky, so a cyan pixel shows that the background is painted.
        QCOMPARE(window->grab().toImage().pixelColor(250, 100), QColor(0, 255, 255));
        for (const layout::Item& item : layout::items) {
            // A timer has no place on the screen to compare.
            if (item.kind == layout::Kind::Timer) continue;
            if (item.kind == layout::Kind::Picture) {
                QCOMPARE(inside(*window).pictureRect(item.element), pixelRect(item));
                continue;
            }
            // The label is painted by the window and not a widget, so its rectangle comes from
            // shown(). Blanks around the caption are ignored.
            if (item.kind == layout::Kind::Label) {
                QCOMPARE(inside(*window).timeLabel().shown(), pixelRect(item));
                QCOMPARE(inside(*window).timeLabel().text().trimmed(), QStringLiteral("残り"));
                continue;
            }
            QWidget* widget = inside(*window).widget(item.element);
            QVERIFY2(widget, item.name.data());
            QCOMPARE(widget->geometry(), pixelRect(item));
            // Geometry is relative to the parent, as are the table's places, so a wrong parent
            // would put a widget elsewhere even with matching numbers.
            QCOMPARE(widget->parentWidget(),
                     item.parent == Element::Form1 ? window.get() : inside(*window).widget(item.parent));
        }
        QCOMPARE(button(*window, Element::start)->text(), QStringLiteral("START"));
        QCOMPARE(button(*window, Element::aso)->text(), QStringLiteral("遊び方"));
        QCOMPARE(button(*window, Element::Command1)->text(), QStringLiteral("戻る"));
        QVERIFY(!inside(*window).widget(Element::Picture1)->isVisible());
        QVERIFY(inside(*window).widget(Element::start)->hasFocus());
        QCOMPARE(inside(*window).widget(Element::start)->nextInFocusChain(), inside(*window).widget(Element::aso));
    }

    // At any size the scene shows at the largest whole zoom that fits,
    // centred; the widgets stand at that zoom times their place, in larger fonts.
    void theWidgetsStandAtTheZoom_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("zoom 2") << QSize(522, 550) << 2 << QPoint(0, 0);
        // The smaller ratio decides: 800 / 261 allows 3 but 560 / 275 allows 2. The scene is then
        // 522 by 550, leaving (800 - 522) / 2 = 139 and (560 - 550) / 2 = 5.
        QTest::newRow("zoom 2, wide") << QSize(800, 560) << 2 << QPoint(139, 5);
        // Here the width decides, 783 / 261 = 3. The odd remainder 1000 - 825 = 175 is halved
        // downwards to 87.
        QTest::newRow("zoom 3, tall") << QSize(783, 1000) << 3 << QPoint(0, 87);
        // One pixel less than 2 * 261 = 522 drops the zoom to 1, since fractions are not used.
        QTest::newRow("just short of zoom 2") << QSize(521, 600) << 1 << QPoint(130, 162);
    }
    void theWidgetsStandAtTheZoom()
    {
        QFETCH(QSize, size);
        QFETCH(int, zoom);
        QFETCH(QPoint, origin);
        // Taken before the resize, as the measure for the enlarged font.
        const int labelPixels = inside(*window).timeLabel().font().pixelSize();
        window->resize(size);
        // The window system may apply the size later, so this waits for it before looking at any
        // geometry.
        QTRY_COMPARE(window->size(), size);
        for (const layout::Item& item : layout::items) {
            QWidget* widget = inside(*window).widget(item.element);
            if (!widget) continue;
            const QRect table = pixelRect(item);
            // The margin counts once: a widget inside the panel moves along with the panel, so its
            // own place gets no origin.
            const QPoint from = item.parent == Element::Form1 ? origin : QPoint();
            QCOMPARE(widget->geometry(), QRect(from + table.topLeft() * zoom, table.size() * zoom));
        }
        const QRect labelTable = pixelRect(layout::item(Element::Label1));
        QCOMPARE(inside(*window).timeLabel().shown(),
                 QRect(origin + labelTable.topLeft() * zoom, labelTable.size() * zoom));
        // The rules still see the table's pixels.
        QCOMPARE(inside(*window).pictureRect(Element::buta0), pixelRect(layout::item(Element::buta0)));
        // A tenth of slack allows for rounding in the font size: 12 pixels at zoom 2 must become
        // at least 12 * 2 * 9 / 10 = 21.
        if (zoom > 1) QVERIFY(inside(*window).timeLabel().font().pixelSize() >= labelPixels * zoom * 9 / 10);
        // The margins are no part of the sky.
        if (origin.x() > 0)
            QVERIFY(window->grab().toImage().pixelColor(origin.x() - 1, size.height() / 2) != QColor(0, 255, 255));
    }

    void theLabelsTextFits()
    {
        const moko::TimeLabel& label = inside(*window).timeLabel();
        const QFontMetrics metrics(label.font());
        QVERIFY(label.font().bold());
        QVERIFY(moko::GameFonts::listedFaces().contains(QFontInfo(label.font()).family()));
        // Two digits make the widest caption tried here; if it fits beside the indent, a single
        // digit does too.
        QVERIFY(label.indent() + metrics.horizontalAdvance(QStringLiteral("残り 50")) <= label.shown().width());
        QVERIFY(metrics.height() <= label.shown().height());
        QCOMPARE(window->grab().toImage().pixelColor(label.shown().topLeft() + QPoint(70, 2)), QColor(0, 255, 255));

        // The window paints the label's text, each caption as it comes.
        const auto shown = [&](const char* caption) {
            inside(*window).surface().setCaption(Element::Label1, caption);
            return window->grab(label.shown()).toImage();
        };
        const QImage fifty = shown("残り 50"), eight = shown("残り 8");
        QVERIFY(fifty != eight);
        for (const QImage& shot : {fifty, eight}) {
            int ink = 0;
            for (int y = 0; y < shot.height(); ++y) {
                // Counts dark pixels. Cyan has a grey value of about 167, well above 96, so the
                // sky is not taken for ink.
                for (int x = 0; x < shot.width(); ++x) ink += qGray(shot.pixel(x, y)) < 96;
            }
            QVERIFY(ink > 20);
        }
    }

    void startArmsTheTimerAndGivesTheWindowTheKeyboard()
    {
        QTest::mouseClick(inside(*window).widget(Element::start), Qt::LeftButton);
        QVERIFY(inside(*window).timer().isActive());
        QCOMPARE(inside(*window).timer().interval(), 50);
        QCOMPARE(inside(*window).timer().timerType(), Qt::PreciseTimer);
        QVERIFY(!inside(*window).widget(Element::start)->isVisible());
        QVERIFY(!inside(*window).widget(Element::aso)->isVisible());

        // With count and dir set by hand, the left key is the right answer: it moves ypos by 10,
        // from 150 to 140, and puts count back to 0.
        inside(*window).form().count = 30;
        inside(*window).form().dir = 0;
        inside(*window).form().ypos = 150;
        QTest::keyClick(window.get(), Qt::Key_Left);
        QCOMPARE(inside(*window).form().ypos, 140.0);
        QCOMPARE(inside(*window).form().count, 0.0);
    }

    void aFocusedButtonTakesTheKeys()
    {
        inside(*window).form().ypos = 150;
        // Sent to the button and not to the window, so the form must not see either key: ypos
        // stays and the game does not start.
        QTest::keyClick(inside(*window).widget(Element::start), Qt::Key_Up);
        QTest::keyClick(inside(*window).widget(Element::start), Qt::Key_A);
        QCOMPARE(inside(*window).form().ypos, 150.0);
        QVERIFY(!inside(*window).timer().isActive());
    }

    void theScoreLineLeavesNoTraceOfTheOldOne()
    {
        const QRect scoreLine(180, 0, 81, 20);
        // The order matters: 10 is wider than 1, so a line painted over without erasing would
        // leave its second digit behind.
        inside(*window).form().score = 8;
        window->tick();
        inside(*window).form().score = 10;
        window->tick();
        inside(*window).form().score = 1;
        window->tick();
        const QImage overwritten = window->grab(scoreLine).toImage();

        GameWindow fresh;
        // This window is made directly and not by openWindow(), so pacing is switched off here.
        inside(fresh).setSlidePacing(false);
        inside(fresh).form().score = 1;
        fresh.tick();
        QCOMPARE(overwritten, fresh.grab(scoreLine).toImage());
        // Three ticks wrote the score, yet one line is kept: a new one replaces the old instead of
        // piling up.
        QVERIFY(inside(*window).text().lines().size() == 1);
        QVERIFY(inside(*window).text().lines().front().bounds.right() < 261);
    }

    void aMessageBoxHoldsTheTicksUntilItIsClosed()
    {
        inside(*window).form().START_Click();
        // Just above 1, so that the running timer soon brings it below 1 and the game ends with
        // the box.
        inside(*window).form().remain = 1.04;
        double countWhileOpen = -1;
        // Must be set up before the event loop runs, because the box opens from a tick.
        whenTheBoxOpens(*window, [&](GameBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("GAME OVER"));
            QCOMPARE(box->prompt(), QStringLiteral("SCORE 0"));
            QCOMPARE(box->findChildren<QAbstractButton*>().size(), 1);
            // Not modal to Qt, which would ignore the player closing the game.
            QCOMPARE(box->windowModality(), Qt::NonModal);
            QVERIFY(!QGuiApplication::modalWindow());
            countWhileOpen = inside(*window).form().count;
            // The wait runs the event loop, so the timer has its chance to fire; an unchanged
            // count shows that its ticks are held back.
            QTest::qWait(200);  // four ticks' worth
            QCOMPARE(inside(*window).form().count, countWhileOpen);
            QVERIFY(inside(*window).form().remain < 1);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The start button comes back with the reset that follows the box, so its return tells
        // that the handler has finished.
        QVERIFY(QTest::qWaitFor([&] { return inside(*window).widget(Element::start)->isVisible(); }, 5000));
        // Still -1 if the box never opened, in which case none of the checks inside it ran.
        QVERIFY(countWhileOpen >= 0);
        QVERIFY(!inside(*window).timer().isActive());
        QCOMPARE(inside(*window).form().remain, 51.0);
    }

    void closingWithABoxOpenStopsTheGameAtOnce()
    {
        inside(*window).form().START_Click();
        inside(*window).form().remain = 1.04;
        bool closed = false;
        whenTheBoxOpens(*window, [&](GameBox*) { closed = window->close(); });
        window->tick();
        QVERIFY(closed);
        QVERIFY(!window->isVisible());
        QVERIFY(!inside(*window).timer().isActive());
        // The reset would have set remain to 51, as it does when the player closes the box.
        QVERIFY2(inside(*window).form().remain < 1, "the reset after the box must not run");
        window->tick();
        QVERIFY2(inside(*window).form().remain < 1, "no handler runs after the close");
    }

    void theSlideIsShownAsItHappens()
    {
        inside(*window).setSlidePacing(true);
        inside(*window).form().ypos = 40;
        QElapsedTimer clock;
        clock.start();
        window->tick();
        // The full way takes about 160 / 300 = 0.53 seconds; 400 milliseconds leaves room for
        // rounding and still fails if the slide is skipped.
        QVERIFY2(clock.elapsed() >= 400, "about 160 pixels at 300 a second");
        QCOMPARE(inside(*window).form().score, 1.0);
    }

    void closingMidSlideStopsTheGameAtOnce()
    {
        inside(*window).setSlidePacing(true);
        inside(*window).form().ypos = 40;
        // Fires while tick() is still sliding, which works because the paced slide lets events
        // through.
        QTimer::singleShot(100, window.get(), [this] { window->close(); });
        window->tick();
        QVERIFY(!window->isVisible());
        QCOMPARE(inside(*window).form().score, 0.0);  // the rest of the climb never ran
        // After 100 milliseconds about 30 pixels are done, so ypos stands near 70: moved from 40,
        // but short of the foot.
        QVERIFY(inside(*window).form().ypos > 40 && inside(*window).form().ypos < 199);
    }

    void aKeyPressedMidSlideIsJudgedAfterIt()
    {
        inside(*window).form().START_Click();  // the keyboard goes to the window
        inside(*window).setSlidePacing(true);
        inside(*window).form().ypos = 40;
        double before = -1, after = -1;
        QTimer::singleShot(100, window.get(), [&] {
            before = inside(*window).form().ypos;
            QTest::keyClick(window->windowHandle(), Qt::Key_Down);  // through the window system
            after = inside(*window).form().ypos;
        });
        window->tick();
        QVERIFY2(before > 40 && before < 199, "the key came during the slide");
        // The key must not act at the moment it arrives, or it would shift the pig in the middle
        // of its slide.
        QCOMPARE(after, before);
        QCOMPARE(inside(*window).form().score, 1.0);
        QCOMPARE(inside(*window).form().ypos, 200.0);  // a step down from the foot, after the slide
    }

    void theHelpPanelCoversTheButtonsAndBackResets()
    {
        QTest::mouseClick(inside(*window).widget(Element::aso), Qt::LeftButton);
        QWidget* panel = inside(*window).widget(Element::Picture1);
        QVERIFY(panel->isVisible());
        // childAt() gives the topmost visible child, so the panel must lie above both buttons for
        // a click there not to reach them.
        QCOMPARE(window->childAt(210, 215), panel);  // over aso
        QCOMPARE(window->childAt(210, 250), panel);  // over start
        QVERIFY(inside(*window).widget(Element::Command1)->hasFocus());
        const auto& lines = inside(*window).panelText().lines();
        QCOMPARE(lines.size(), size_t(6));
        QCOMPARE(lines[0].at, QPointF(20, 33));  // twips to whole pixels
        QCOMPARE(lines[2].at, QPointF(13, 66));
        for (const auto& line : lines) {
            QVERIFY2(line.bounds.right() < 261, qPrintable(line.text));
            QVERIFY2(line.bounds.bottom() < 275, qPrintable(line.text));
        }

        // A score other than 0, so that the reset by the back button can be seen.
        inside(*window).form().score = 3;
        QTest::mouseClick(inside(*window).widget(Element::Command1), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(inside(*window).form().score, 0.0);
        QVERIFY(inside(*window).widget(Element::start)->hasFocus());
    }

private:
    // Made anew in init() and destroyed in cleanup(); a test may close it but must not release it.
    std::unique_ptr<GameWindow> window;
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
