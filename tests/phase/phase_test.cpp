// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/game_window.h"
#include "tests/support/window_fixture.h"

#include <QPushButton>
#include <QtTest>

#include <string>

using moko::Element;
using moko::GameBox;
using moko::GameWindow;
using moko::Phase;

namespace {

// Presses the OK of the window's message box as soon as it opens, noting the phase then.
void closeTheBoxWhenItOpens(GameWindow& window, Phase& whileOpen)
{
    whenTheBoxOpens(window, [&window, &whileOpen](GameBox* box) {
        whileOpen = window.phase().phase();
        box->okButton()->click();
    });
}

// Everything a listener is told, as one line each.
class Told : public moko::GameEvents {
public:
    QStringList lines;

    void startClicked() override { lines << "start"; }
    void helpClicked() override { lines << "help"; }
    void ticking() override { lines << "tick"; }
    void keyJudged(bool climbed) override { lines << (climbed ? "climbed" : "slid"); }
    void visibilitySet(Element element, bool visible) override
    {
        lines << QString("visible %1 %2").arg(int(element)).arg(visible);
    }
    void timerPeriodSet(int milliseconds) override { lines << QString("timer %1").arg(milliseconds); }
    void boxOpened(std::string_view prompt, std::string_view title) override
    {
        lines << QString::fromStdString("box " + std::string(title) + " " + std::string(prompt));
    }
    void boxClosed() override { lines << "box closed"; }
};

QPushButton* button(GameWindow& window, Element element) { return qobject_cast<QPushButton*>(inside(window).widget(element)); }

}  // namespace

class PhaseTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = openWindow();
        QVERIFY(window);
        phases.clear();
        connect(&window->phase(), &moko::GamePhase::changed, this, [this](Phase now) { phases << now; });
    }
    void cleanup() { window.reset(); }

    void theHelpPageComesAndGoesFromTheTitle()
    {
        QCOMPARE(window->phase().phase(), Phase::Title);
        button(*window, Element::aso)->click();
        QCOMPARE(window->phase().phase(), Phase::Help);
        button(*window, Element::Command1)->click();
        QCOMPARE(phases, (QList<Phase>{Phase::Help, Phase::Title}));
    }

    // Both ends of a game pass through the end box straight back to the
    // title: the tick that ends it goes on with the timer still set, and
    // must not look like a game again.
    void aGameEndsInTheEndBoxThenTheTitle_data()
    {
        QTest::addColumn<bool>("won");
        QTest::newRow("GAME OVER") << false;
        QTest::newRow("CONGRATURATION!!") << true;
    }
    void aGameEndsInTheEndBoxThenTheTitle()
    {
        QFETCH(bool, won);
        button(*window, Element::start)->click();
        QCOMPARE(window->phase().phase(), Phase::Playing);
        if (won) {
            inside(*window).form().score = 9;
            inside(*window).form().ypos = 40;
        } else {
            inside(*window).form().remain = 1.04;
        }
        Phase whileOpen = Phase::Title;
        closeTheBoxWhenItOpens(*window, whileOpen);
        window->tick();
        QCOMPARE(whileOpen, Phase::EndBox);
        QCOMPARE(phases, (QList<Phase>{Phase::Playing, Phase::EndBox, Phase::Title}));
    }

    void closingTheWindowInTheEndBoxLeavesTheGameEnded()
    {
        button(*window, Element::start)->click();
        inside(*window).form().remain = 1.04;
        whenTheBoxOpens(*window, [this](GameBox*) { window->close(); });
        window->tick();
        QCOMPARE(window->phase().phase(), Phase::EndBox);
    }

    // A listener hears the rules' calls in order, after the phase, and a key
    // is judged by whether the pig went up.
    void listenersHearTheRulesInOrder()
    {
        Told told;
        window->addListener(told);
        button(*window, Element::start)->click();
        inside(*window).form().count = 25;
        inside(*window).form().dir = 1;
        QTest::keyClick(window.get(), Qt::Key_Up);
        inside(*window).form().count = 25;
        QTest::keyClick(window.get(), Qt::Key_Left);
        QTest::keyClick(window.get(), Qt::Key_Left);  // before the arrow shows
        const QString start = QString::number(int(Element::start));
        const QString aso = QString::number(int(Element::aso));
        QCOMPARE(told.lines, (QStringList{"start", "timer 1", "visible " + start + " 0", "visible " + aso + " 0",
                                          "climbed", "slid", "slid"}));

        told.lines.clear();
        inside(*window).form().remain = 1.04;
        Phase whileOpen = Phase::Title;
        closeTheBoxWhenItOpens(*window, whileOpen);
        window->tick();
        QCOMPARE(told.lines.first(), "tick");
        QVERIFY(told.lines.contains("box GAME OVER SCORE 0"));
        QCOMPARE(told.lines.indexOf("box closed"), told.lines.indexOf("box GAME OVER SCORE 0") + 1);
        QCOMPARE(told.lines.at(told.lines.indexOf("box closed") + 1), "timer 0");

        // Told before the help page is put up, so that its fonts can be fitted first.
        told.lines.clear();
        button(*window, Element::aso)->click();
        QCOMPARE(told.lines.value(0), "help");
        QCOMPARE(told.lines.value(1), "visible " + QString::number(int(Element::Picture1)) + " 1");
    }

private:
    std::unique_ptr<GameWindow> window;
    QList<Phase> phases;
};

QTEST_MAIN(PhaseTest)
#include "phase_test.moc"
