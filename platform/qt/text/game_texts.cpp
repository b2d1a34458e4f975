// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/text/game_texts.h"

#include "game/form1.h"
#include "platform/qt/text/text_layer.h"
#include "platform/qt/translations/shown_text.h"
#include "platform/surface.h"
#include "screen/layout.h"

#include <QSet>

#include <algorithm>
#include <utility>

namespace moko {

namespace {

// Collects the texts the game shows by playing its rules on a Surface that records instead of
// drawing. collectGameTexts() drives Form1 through its load, two clicks and a run of timer ticks;
// what the rules write reaches Listener, which passes it through shownText() and stores it,
// without duplicates, in the GameTexts it refers to. The button captions are read from the layout
// table instead. gameTexts() keeps one such collection for the whole program, and characters()
// reduces a collection to its distinct characters.
QSize sizeOf(const layout::Item& item) { return QSize(layout::pixels(item.width), layout::pixels(item.height)); }

// Takes down the texts the rules write and draws nothing.
class Listener : public Surface {
public:
    explicit Listener(GameTexts& texts) : texts_(texts) {}

    void setTextPosition(Element surface, double x, double y) override
    {
        // A new position starts the row count again at 0, so the next line stands exactly at it.
        place(surface) = {textPositionOn(surface, x, y), 0};
    }
    void writeLine(Element surface, std::string_view text) override
    {
        auto& lines = surface == Element::Picture1 ? texts_.panelLines : texts_.windowLines;
        auto& [at, row] = place(surface);
        // The row is taken before it is counted up: three lines written after one setTextPosition
        // get rows 0, 1 and 2, all with the same `at`.
        const GameTexts::Line line{shownText(text), at, row++};
        const auto same = [&](const GameTexts::Line& l) {
            return l.text == line.text && l.at == line.at && l.row == line.row;
        };
        // The ticks repeat lines, so a line is kept once; the same text at another position or row
        // counts as a different line.
        if (std::ranges::none_of(lines, same)) lines.push_back(line);
    }
    void setCaption(Element element, std::string_view caption) override
    {
        if (element != Element::Label1) return;
        const GameTexts::Caption label{shownText(caption), sizeOf(layout::item(element))};
        // The text alone is compared, since each caption kept here is Label1's and has the same
        // box.
        if (std::ranges::none_of(texts_.labelCaptions, [&](const auto& c) { return c.text == label.text; })) {
            texts_.labelCaptions.push_back(label);
        }
    }
    void setVisible(Element, bool) override {}
    void copyPicture(Element, Element) override {}
    void move(Element, double, double) override {}
    void setTimerPeriod(int) override {}
    void messageBox(std::string_view, std::string_view) override {}
    void reseed() override {}
    // A constant, so that each collection plays the rules with the same draws.
    double random() override { return 0; }
    void happened(const GameEvent&) override {}

private:
    std::pair<QPointF, int>& place(Element surface) { return surface == Element::Picture1 ? panel_ : window_; }

    GameTexts& texts_;
    std::pair<QPointF, int> window_, panel_;  // the text position and the lines written since it was set
};

}  // namespace

GameTexts collectGameTexts()
{
    GameTexts texts;
    Listener listener(texts);
    Form1 form(listener);
    form.Form_Load();
    form.aso_Click();
    form.Command1_Click();
    for (int score = 0; score <= 10; ++score) {
        form.score = score;
        form.Timer1_Timer();
    }
    // From 50 down to 0, the game over included.
    for (int left = 50; left >= 0; --left) {
        // Sets 50.5, 49.5 and so on down to 0.5, one value before each tick.
        form.remain = left + 0.5;
        form.Timer1_Timer();
    }
    for (const layout::Item& item : layout::items) {
        if (item.kind == layout::Kind::Button) texts.buttonCaptions.push_back({shownText(item.caption), sizeOf(item)});
    }
    return texts;
}

QString GameTexts::characters() const
{
    QSet<char32_t> seen;
    QString all;
    const auto add = [&](const QString& text) {
        // Goes by code points, not QChars: a character outside the basic plane is two QChars, and
        // its halves must not be counted as separate characters.
        for (char32_t c : text.toUcs4()) {
            if (!seen.contains(c)) {
                seen.insert(c);
                all += QString::fromUcs4(&c, 1);
            }
        }
    };
    for (const Line& line : windowLines) add(line.text);
    for (const Line& line : panelLines) add(line.text);
    for (const Caption& caption : labelCaptions) add(caption.text);
    for (const Caption& caption : buttonCaptions) add(caption.text);
    return all;
}

const GameTexts& gameTexts()
{
    // Built by the first call; later calls return the same object, even after a change of
    // language.
    static const GameTexts texts = collectGameTexts();
    return texts;
}

}  // namespace moko
