// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/form1.h"
#include "game/game_event.h"
#include "platform/qt/drawing/layout_widgets.h"
#include "platform/qt/drawing/zoomed_scene.h"
#include "platform/qt/input/game_input.h"
#include "platform/qt/input/handler_turn.h"
#include "platform/qt/keys/answer_keys.h"
#include "platform/qt/play/game_clock.h"
#include "platform/qt/play/game_phase.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/random_source.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/text/text_layer.h"
#include "platform/qt/translations/shown_text.h"
#include "platform/surface.h"

#include <QRegion>
#include <QWidget>

#include <vector>

namespace moko {

// The game's window: the rules' surface, and the wiring of the widgets, the
// scene's pictures, the clock, the phase and the listeners around them. Every
// click, key and tick goes to the rules' handlers, one at a time.
class GameWindow : public QWidget, public GameInput, private Surface {
    Q_OBJECT

public:
    explicit GameWindow(QWidget* parent = nullptr);
    // With other fonts than the game's own choice; tests try each face.
    explicit GameWindow(const GameFonts& fonts, QWidget* parent = nullptr);

    // Puts the buttons, the label and the help panel in `fonts` at once, and
    // every line written from now on; a line already written keeps its font.
    // Start-up shows the window before its fonts are settled, and fits the
    // help text's only at the first help page.
    void setFonts(const GameFonts& fonts);

    // The rules' setVisible and move (below) must not hide the widget's own.
    using QWidget::move;
    using QWidget::setVisible;

    // What a timer expiry does: one tick of the game.
    void tick();
    // START, after leaving the game under way or the help page as Back does.
    void newGame();

    // The player's keys: a key given to a direction is that arrow to the rules.
    void setKeys(const KeyMap& keys) { keys_ = keys; }

    // Where the game is, followed from the rules' events.
    const GamePhase& phase() const override { return phase_; }
    // Hears what happens in the game, after the phase, in the order added.
    void addListener(GameListener& listener) { listeners_.push_back(&listener); }

    // The game's clock and its pause, for what is wired around the window.
    GameClock& clock() { return clock_; }
    Pause& pause() { return pause_; }

    // A controller's presses.
    bool active() const override;
    void pressArrow(Direction direction) override;
    void pressFocused() override;
    void pressStart() override;
    void goBack() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class WindowInsides;  // what tests look at

    // The windowing layer, as the game's rules see it.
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

    // The one way an answer reaches the rules, from a key or a controller.
    void judge(const Answer& given);
    void paintNow();
    TextLayer& panelText();

    ZoomedScene scene_;
    LayoutWidgets widgets_;
    TextLayer text_;
    GameFonts fonts_;
    Pause pause_;
    GameClock clock_{pause_};
    RandomSource random_;
    GamePhase phase_;
    std::vector<GameListener*> listeners_{&phase_, &clock_};  // the clock slows while an arrow is up
    HandlerTurn turn_{[this] { paintNow(); }};
    KeyMap keys_;
    QRegion dirty_;  // of the window's own drawing, not painted yet
    ShownBefore caption_;    // the time label's
    ShownBefore scoreLine_;  // the window's own text

    Form1 form_;
};

}  // namespace moko
