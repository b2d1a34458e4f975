// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "game/form1.h"

#include "game/number_text.h"
#include "game/rules.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace moko {

namespace {

constexpr int shortestPeriod = 1;  // ms: as fast as the timer goes
constexpr double pigLeft = 104;    // the pig's left edge, on the trunk's right side
constexpr double foot = 200;       // the pig's top at the foot of the trunk
constexpr double slideEnd = 199;   // the slide back stops at the first step past this
constexpr double slideStep = 0.01;
constexpr double stepHeight = 10;  // pixels per key press, up or down
constexpr double timePerClimb = rules::secondsPerClimb;
constexpr double timePerTick = rules::secondsPerTick;
constexpr double firstLimit = 10;
constexpr double lastScore = rules::winningScore - 1;  // one more climb wins the game
constexpr int leftKeyCode = 37;                        // Left, Up, Right, Down follow it in that order

std::string scoreText(double score) { return "SCORE" + numberText(static_cast<long long>(score)); }

// The count is a whole number of ticks, below the arrow's tick while the
// circle pulses: its place in the pulse is whole-number arithmetic.
int inPulse(double count) { return static_cast<int>(count) % rules::pulseTicks; }

}  // namespace

Form1::Form1(Surface& surface)
    : surface_(surface),
      window_(surface, Element::Form1),
      Picture1(surface, Element::Picture1),
      start(surface, Element::start),
      aso(surface, Element::aso),
      Label1(surface, Element::Label1),
      Timer1(surface, Element::Timer1),
      buta{{{surface, Element::buta0}, {surface, Element::buta1}, {surface, Element::buta2}}},
      maru{{{surface, Element::maru0}, {surface, Element::maru1}}},
      ya{{{surface, Element::ya0}, {surface, Element::ya1}, {surface, Element::ya2}, {surface, Element::ya3}}},
      houkou(surface, Element::houkou)
{}

// Back to the title: used at start-up, by Back on the help panel and when a
// game ends. It leaves count and dir, the label and the pig's place alone.
void Form1::Form_Load()
{
    Timer1.setPeriod(0);
    surface_.reseed();
    ypos = foot;
    shown = 0;
    limit = firstLimit;
    score = 0;
    remain = timePerClimb;
    buta[0].takePicture(buta[2]);
    showCircle(true, false);
    Picture1.hide();
    start.show();
    aso.show();
    surface_.happened(event::TitleShown{});
}

// The game begins from whatever the last reset (and any keys since) left.
void Form1::START_Click()
{
    Timer1.setPeriod(shortestPeriod);
    start.hide();
    aso.hide();
    ticksSinceStart_ = 0;
    unanswered_ = false;
    surface_.happened(event::GameStarted{});
}

void Form1::Timer1_Timer()
{
    ++ticksSinceStart_;
    writeScore();
    buta[0].move(pigLeft, ypos);

    const double secondsBefore = std::floor(remain);
    remain -= timePerTick;
    const double secondsLeft = std::floor(remain);
    Label1.setCaption("残り" + numberText(static_cast<long long>(secondsLeft)));
    if (secondsLeft < secondsBefore) surface_.happened(event::SecondPassed{static_cast<int>(secondsLeft)});
    if (remain < 1) {
        buta[0].takePicture(buta[1]);
        endGame("GAME OVER", false);
        // The rest of this tick runs on the title state.
    }

    // Waiting: the indicator pulses.
    if (count < rules::arrowTick) {
        showCircle(inPulse(count) >= rules::smallTicks, true);
    }
    count += 1;

    if (count >= rules::arrowTick && shown == 0) {
        dir = std::clamp(std::floor(surface_.random() * 4), 0.0, 3.0);
        houkou.takePicture(ya[static_cast<std::size_t>(dir)]);
        shown = 1;
        indicator_ = Indicator::Arrow;
        unanswered_ = false;
        surface_.happened(event::ArrowShown{directions[static_cast<std::size_t>(dir)], static_cast<int>(limit) + 1});
    }

    // Missed: the arrow goes, the next attempt starts, the pig stays put.
    if (count > rules::arrowTick + limit) {
        showCircle(false, false);
        count = 0;
        shown = 0;
        unanswered_ = true;
        surface_.happened(event::ArrowWithdrawn{});
    }

    if (ypos < rules::climbLine) {
        completeClimb();
    }
}

void Form1::writeScore()
{
    window_.setTextPosition(180, 0);
    window_.print(scoreText(score));
}

void Form1::showCircle(bool large, bool pulse)
{
    const Indicator now = large ? Indicator::Large : Indicator::Small;
    houkou.takePicture(large ? maru[0] : maru[1]);
    if (pulse && indicator_ != Indicator::Arrow && indicator_ != now) surface_.happened(event::PulseTurned{large});
    indicator_ = now;
}

void Form1::completeClimb()
{
    surface_.happened(event::PigSlid{});
    buta[0].takePicture(buta[1]);
    while (ypos < slideEnd) {
        ypos += slideStep;
        buta[0].move(pigLeft, ypos);
    }
    score += 1;
    remain = timePerClimb;
    limit = firstLimit - score;
    surface_.happened(event::Climbed{static_cast<int>(score)});
    if (score > lastScore) {
        // The score line under the box says what the box says.
        writeScore();
        endGame("CONGRATURATION!!", true);
    }
    buta[0].takePicture(buta[2]);
}

void Form1::endGame(const char* title, bool won)
{
    surface_.happened(event::GameEnded{won, static_cast<int>(score), ticksSinceStart_});
    surface_.messageBox(scoreText(score), title);
    Form_Load();
}

// Every key is judged, arrows or not. Before the arrow is up any key costs a
// step; while it is up the matching arrow climbs, anything else slides, and
// either way the attempt is over.
void Form1::Form_KeyDown(std::int16_t KeyCode, std::int16_t /*Shift*/)
{
    Judgement judgement = Judgement::Early;
    if (count < rules::arrowTick) {
        ypos += stepHeight;
        shown = 0;
        if (unanswered_) judgement = Judgement::Late;
    } else {
        // In int, not in 16 bits: no key code can overflow the subtraction.
        const int direction = int{KeyCode} - leftKeyCode;
        judgement = direction == dir ? Judgement::Right : Judgement::Wrong;
        ypos += direction == dir ? -stepHeight : stepHeight;
        count = 0;
        shown = 0;
    }
    ypos = std::min(ypos, foot);
    unanswered_ = false;
    surface_.happened(event::AnswerJudged{judgement});
}

// Each click draws the same lines over themselves; the panel keeps them.
void Form1::aso_Click()
{
    Picture1.show();
    surface_.happened(event::HelpShown{});
    Picture1.setTextPosition(300, 500);
    Picture1.print("内容");
    Picture1.print("制限時間内にぶたさんを木に登らせて下さい。");
    Picture1.setTextPosition(200, 1000);
    Picture1.print("操作方法");
    Picture1.print("「↑」「↓」「←」「→」を右の表示にあわせて押す。");
    Picture1.print("押すタイミングが遅いとずり落ちます。");
    Picture1.setTextPosition(500, 3500);
    Picture1.print("もこ-ぺりりん  2026");
}

void Form1::Command1_Click() { Form_Load(); }

}  // namespace moko
