// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
//
// Plays the game's rules on the recording surface with events made from the
// fuzzer's bytes, and after every event, and inside every message box, checks
// what the rules promise to keep: the pig on the tree, every variable within
// the values the rules can give it, the timer and the title buttons in step,
// and only the two boxes the game has. A broken promise aborts with the state.
//
// Bytes become events, one byte each unless said:
//   00-9f  a tick (only while the timer runs, as the window would deliver it)
//   a0-df  an arrow key, 37 + the low two bits
//   e0-ef  any key: the next two bytes, little-endian, over the whole signed
//          16-bit range; the low three bits are the shift state
//   f0-f3  a click on START, f4-f7 on 遊び方, f8-ff on 戻る (each only when the
//          button can be clicked: shown and not under the help panel)
// A random value the game asks for takes one byte, 00-07 for the edges (0,
// just below each quarter, the quarters, just below 1), or two bytes spread
// over [0, 1); when the bytes run out it is 0.

#include "game/form1.h"
#include "game/number_text.h"
#include "tests/support/recording_surface.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using moko::Element;
using moko::RecordingSurface;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ == size_; }
    std::uint8_t next() { return empty() ? 0 : data_[at_++]; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

class FuzzSurface : public RecordingSurface {
public:
    explicit FuzzSurface(Bytes& bytes) : bytes_(bytes) {}

    double random() override
    {
        static const double edges[] = {0.0, std::nextafter(0.25, 0.0), 0.25, std::nextafter(0.5, 0.0),
                                       0.5, std::nextafter(0.75, 0.0), 0.75, std::nextafter(1.0, 0.0)};
        const std::uint8_t first = bytes_.next();
        if (first < 8) return edges[first];
        return ((first - 8) * 256 + bytes_.next()) / (248.0 * 256);
    }

private:
    Bytes& bytes_;
};

long long eventsPlayed = 0;
std::chrono::steady_clock::time_point started;

struct Check {
    const moko::Form1& form;
    const FuzzSurface& surface;
    const char* where;

    void require(bool kept, const char* promise) const
    {
        if (kept) return;
        std::fprintf(stderr,
                     "rules_fuzz: broken %s: %s\n"
                     "  ypos %.17g count %.17g shown %.17g dir %.17g limit %.17g score %.17g remain %.17g\n"
                     "  timer %d start %d aso %d panel %d pig top %.17g\n",
                     where, promise, form.ypos, form.count, form.shown, form.dir, form.limit, form.score, form.remain,
                     surface.timerPeriod(), surface.visible(Element::start), surface.visible(Element::aso),
                     surface.visible(Element::Picture1), surface.position(Element::buta0).second);
        std::abort();
    }

    static bool whole(double value) { return std::floor(value) == value; }

    // What holds between handlers and inside a box alike.
    void always() const
    {
        // A tick that finds the pig above the top line slides it back to the
        // foot, and between ticks only one right key can lift it: it ends the
        // attempt, and any key after it costs a step.
        require(form.ypos <= 200, "the pig is no lower than the foot");
        require(form.ypos >= 40, "the pig is no higher than one step above the top line");
        const double pigTop = surface.position(Element::buta0).second;
        require(pigTop >= 40 && pigTop <= 200, "the pig is drawn on the tree");

        require(whole(form.score) && form.score >= 0 && form.score <= 10, "score is 0 to 10");
        require(form.limit == 10 - form.score, "each climb takes one tick off the arrow's time");
        require(whole(form.count) && form.count >= 0 && form.count <= 26 + form.limit,
                "count stays within one attempt");
        require(form.shown == 0 || form.shown == 1, "shown is 0 or 1");
        require(whole(form.dir) && form.dir >= 0 && form.dir <= 3, "dir is 0 to 3");
        if (form.shown == 1) {
            require(form.count >= 25, "an arrow is up only from the 25th tick of an attempt");
            static constexpr Element arrows[] = {Element::ya0, Element::ya1, Element::ya2, Element::ya3};
            require(surface.picture(Element::houkou) == arrows[static_cast<int>(form.dir)],
                    "the arrow shown is the arrow drawn");
        }
        const double ticks = (51 - form.remain) / 0.05;
        require(form.remain <= 51 && form.remain > 0.9 && std::abs(ticks - std::round(ticks)) < 1e-6,
                "remain counts down from 51 by 0.05 a tick");

        const int timer = surface.timerPeriod();
        require(timer == 0 || timer == 1, "the timer is stopped or at its shortest period");
        const bool stopped = timer == 0;
        require(surface.visible(Element::start) == stopped && surface.visible(Element::aso) == stopped,
                "the title buttons show exactly when the timer is stopped");
        require(!surface.visible(Element::Picture1) || stopped, "the help panel opens only on the title");
    }

    void betweenHandlers() const
    {
        always();
        require(form.score <= 9, "the tenth climb ends the game");
        require(form.remain >= 1, "the time running out ends the game");
        require(surface.picture(Element::buta0) == Element::buta2, "the pig is calm between handlers");
    }

    void insideBox(const RecordingSurface::Box& box) const
    {
        always();
        require(box.prompt == "SCORE" + moko::numberText(static_cast<long long>(form.score)),
                "the box gives the score");
        if (box.title == "CONGRATURATION!!") {
            require(form.score == 10, "the game is won with the tenth climb");
            require(form.remain == 51, "the winning climb refilled the time");
        } else {
            require(box.title == "GAME OVER", "the box is GAME OVER or CONGRATURATION!!");
            require(form.remain < 1, "the game is lost when the time runs out");
        }
        require(surface.picture(Element::buta0) == Element::buta1, "the pig is alarmed while the box is up");
    }
};

bool clickable(const FuzzSurface& surface, Element button)
{
    const bool panel = surface.visible(Element::Picture1);
    return surface.visible(button) && (button == Element::Command1 ? panel : !panel);
}

void report()
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "rules_fuzz: %lld events in %.1f s, %.0f events a second\n", eventsPlayed, seconds,
                 seconds > 0 ? eventsPlayed / seconds : 0.0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    started = std::chrono::steady_clock::now();
    std::atexit(report);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    FuzzSurface surface(bytes);
    moko::Form1 form(surface);
    surface.onMessageBox([&](const RecordingSurface::Box& box) {
        Check{form, surface, "inside a box"}.insideBox(box);
    });
    form.Form_Load();
    const Check check{form, surface, "after an event"};
    check.betweenHandlers();

    while (!bytes.empty()) {
        const std::uint8_t event = bytes.next();
        if (event < 0xa0) {
            if (surface.timerPeriod() == 0) continue;
            form.Timer1_Timer();
        } else if (event < 0xe0) {
            form.Form_KeyDown(static_cast<std::int16_t>(37 + (event & 3)), 0);
        } else if (event < 0xf0) {
            const std::uint16_t low = bytes.next();
            const auto code = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes.next() << 8 | low));
            form.Form_KeyDown(code, static_cast<std::int16_t>(event & 7));
        } else if (event < 0xf4) {
            if (!clickable(surface, Element::start)) continue;
            form.START_Click();
        } else if (event < 0xf8) {
            if (!clickable(surface, Element::aso)) continue;
            form.aso_Click();
        } else {
            if (!clickable(surface, Element::Command1)) continue;
            form.Command1_Click();
        }
        ++eventsPlayed;
        check.betweenHandlers();
        const auto boxes = surface.takeBoxes();
        check.require(boxes.size() <= 1, "one event opens at most one box");
        surface.takeLines();
        surface.takeEvents();
    }
    return 0;
}
