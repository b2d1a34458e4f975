// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "tests/support/recording_surface.h"

#include "screen/layout.h"

#include <stdexcept>

namespace moko {

// Stands in for the screen by keeping the latest state of each element in arrays indexed by
// element, and lines, boxes and events in lists that grow in call order. The constructor sets the
// state the layout gives before the game's first call. Random values leave a queue in the order
// the test put them in.
RecordingSurface::RecordingSurface()
{
    // As built from the layout table: everything shows, every stock picture
    // element holds its own picture, the indicator holds none.
    visible_.fill(true);
    for (const auto& item : layout::items) {
        const std::size_t i = index(item.element);
        picture_[i] = item.picture.empty() ? Element::houkou : item.element;
        position_[i] = {layout::pixels(item.left), layout::pixels(item.top)};
        caption_[i] = std::string(item.caption);
    }
}

void RecordingSurface::setVisible(Element element, bool visible) { visible_[index(element)] = visible; }

void RecordingSurface::copyPicture(Element source, Element target)
{
    // Copies what the source shows at this moment, so a later change to the source does not reach
    // the target.
    picture_[index(target)] = picture_[index(source)];
}

void RecordingSurface::move(Element element, double left, double top)
{
    position_[index(element)] = {left, top};
    ++moves_;
}

void RecordingSurface::setCaption(Element element, std::string_view caption)
{
    caption_[index(element)] = std::string(caption);
}

RecordingSurface::Cursor& RecordingSurface::cursor(Element surface)
{
    if (surface == Element::Form1) return windowCursor_;
    if (surface == Element::Picture1) return panelCursor_;
    // Other elements have no cursor, so writing on one fails the test instead of being lost.
    throw std::invalid_argument("text can only be written on the window and the help panel");
}

void RecordingSurface::setTextPosition(Element surface, double x, double y) { cursor(surface) = {x, y}; }

void RecordingSurface::writeLine(Element surface, std::string_view text)
{
    Cursor& at = cursor(surface);
    // The line is stored with its position before the cursor moves on: written at (5, 2), it
    // leaves the cursor at (0, 3).
    lines_.push_back({surface, std::string(text), at.x, at.y});
    at = {0, at.y + 1};  // here a text height is one unit: the next line
}

void RecordingSurface::setTimerPeriod(int milliseconds) { timerPeriod_ = milliseconds; }

void RecordingSurface::messageBox(std::string_view prompt, std::string_view title)
{
    boxes_.push_back({std::string(title), std::string(prompt)});
    if (onBox_) onBox_(boxes_.back());
}

void RecordingSurface::happened(const GameEvent& event)
{
    // Recorded before the listeners hear it, so the list already holds the event while they act on
    // it.
    events_.push_back(event);
    for (GameListener* listener : listeners_) listener->heard(event);
}

void RecordingSurface::reseed() { ++reseeds_; }

double RecordingSurface::random()
{
    // An unplanned draw throws, as a made-up default would hide it.
    if (randoms_.empty()) throw NoRandomValue();
    const double value = randoms_.front();
    randoms_.pop_front();
    return value;
}

}  // namespace moko
