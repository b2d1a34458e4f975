// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/game_window.h"
#include "tests/support/window_fixture.h"

#include <QPushButton>
#include <QtTest>

#include <string>
#include <variant>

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

// Every event a listener hears, as one line each.
class Told : public moko::GameListener {
public:
    QStringList lines;

    void heard(const moko::GameEvent& event) override
    {
        namespace e = moko::event;
        static const char* const judgements[] = {"right", "wrong", "early", "late"};
        lines << std::visit(
            moko::Handlers{
                [](const e::GameStarted&) { return QString("started"); },
                [](const e::PulseTurned& p) { return QString(p.large ? "pulse large" : "pulse small"); },
                [](const e::ArrowShown& a) { return QString("arrow %1 %2").arg(int(a.direction)).arg(a.ticks); },
                [](const e::ArrowWithdrawn&) { return QString("withdrawn"); },
                [](const e::AnswerJudged& a) { return QString(judgements[int(a.judgement)]); },
                [](const e::PigSlid&) { return QString("slid"); },
                [](const e::Climbed& c) { return QString("climbed %1").arg(c.score); },
                [](const e::SecondPassed& p) { return QString("second %1").arg(p.secondsLeft); },
                [](const e::GameEnded& g) {
                    return QString("ended %1 %2 %3").arg(g.won ? "won" : "lost").arg(g.score).arg(g.ticks);
                },
                [](const e::TitleShown&) { return QString("title"); },
                [](const e::HelpShown&) { return QString("help"); },
            },
            event);
    }
};

QPushButton* button(GameWindow& window, Element element)
{
    return qobject_cast<QPushButton*>(inside(window).widget(element));
}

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

    // A listener hears the game's events in order, after the phase.
    void listenersHearTheGameInOrder()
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
        QCOMPARE(told.lines, (QStringList{"started", "right", "wrong", "early"}));

        // The tick that ends the game goes on at the title: its pulse is the title's.
        told.lines.clear();
        inside(*window).form().remain = 1.04;
        Phase whileOpen = Phase::Title;
        closeTheBoxWhenItOpens(*window, whileOpen);
        window->tick();
        QCOMPARE(whileOpen, Phase::EndBox);
        QCOMPARE(told.lines, (QStringList{"second 0", "ended lost 0 1", "title", "pulse small"}));

        told.lines.clear();
        button(*window, Element::aso)->click();
        QCOMPARE(told.lines, (QStringList{"help"}));
    }

private:
    std::unique_ptr<GameWindow> window;
    QList<Phase> phases;
};

QTEST_MAIN(PhaseTest)
#include "phase_test.moc"
