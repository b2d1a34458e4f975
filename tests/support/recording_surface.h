// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_event.h"
#include "platform/surface.h"
#include "screen/element.h"

#include <array>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace moko {

// A windowing layer that draws nothing and remembers everything: what each
// element shows, where it stands, the lines written, the timer, the message
// boxes (closed at once). Random values come from a script.
class RecordingSurface : public Surface {
public:
    struct Line {
        Element surface;
        std::string text;
        double x, y;  // where it was written
        bool operator==(const Line&) const = default;
    };
    struct Box {
        std::string title, prompt;
        bool operator==(const Box&) const = default;
    };
    struct NoRandomValue : std::runtime_error {
        NoRandomValue() : std::runtime_error("the game asked for a random value and none was queued") {}
    };

    RecordingSurface();

    void setVisible(Element element, bool visible) override;
    void copyPicture(Element source, Element target) override;
    void move(Element element, double left, double top) override;
    void setCaption(Element element, std::string_view caption) override;
    void setTextPosition(Element surface, double x, double y) override;
    void writeLine(Element surface, std::string_view text) override;
    void setTimerPeriod(int milliseconds) override;
    void messageBox(std::string_view prompt, std::string_view title) override;
    void reseed() override;
    double random() override;
    void happened(const GameEvent& event) override;

    void queueRandom(double value) { randoms_.push_back(value); }
    // Called as each box opens, before it closes: the state seen by the player.
    void onMessageBox(std::function<void(const Box&)> callback) { onBox_ = std::move(callback); }

    bool visible(Element element) const { return visible_[index(element)]; }
    // The stock element whose picture `element` shows, or Element::houkou for none.
    Element picture(Element element) const { return picture_[index(element)]; }
    std::pair<double, double> position(Element element) const { return position_[index(element)]; }
    const std::string& caption(Element element) const { return caption_[index(element)]; }
    int timerPeriod() const { return timerPeriod_; }
    int reseeds() const { return reseeds_; }
    long moves() const { return moves_; }

    // Lines and boxes since the last call, oldest first; the record starts anew.
    std::vector<Line> takeLines() { return std::exchange(lines_, {}); }
    std::vector<Box> takeBoxes() { return std::exchange(boxes_, {}); }
    std::vector<GameEvent> takeEvents() { return std::exchange(events_, {}); }

    // Tells `listener` of each event as it happens, as the window tells its listeners.
    void tell(GameListener& listener) { listeners_.push_back(&listener); }

private:
    static std::size_t index(Element element) { return static_cast<std::size_t>(element); }
    struct Cursor {
        double x = 0, y = 0;
    };
    Cursor& cursor(Element surface);

    static constexpr std::size_t slots = elementCount + 1;  // the window itself too
    std::array<bool, slots> visible_{};
    std::array<Element, slots> picture_{};
    std::array<std::pair<double, double>, slots> position_{};
    std::array<std::string, slots> caption_{};
    Cursor windowCursor_, panelCursor_;
    int timerPeriod_ = 0;
    int reseeds_ = 0;
    long moves_ = 0;
    std::deque<double> randoms_;
    std::vector<Line> lines_;
    std::vector<Box> boxes_;
    std::vector<GameEvent> events_;
    std::vector<GameListener*> listeners_;
    std::function<void(const Box&)> onBox_;
};

}  // namespace moko
