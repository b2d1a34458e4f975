// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/form1.h"
#include "platform/game_events.h"
#include "platform/qt/clock/game_clock.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/input/answer_keys.h"
#include "platform/qt/input/game_input.h"
#include "platform/qt/input/input_hold.h"
#include "platform/qt/pause/pause.h"
#include "platform/qt/phase/game_phase.h"
#include "platform/qt/text/text_layer.h"
#include "platform/qt/zoom/zoomed_scene.h"
#include "platform/random_source.h"
#include "platform/surface.h"
#include "screen/element.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointF>
#include <QRegion>
#include <QWidget>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

class QEventLoop;
class QLabel;
class QPushButton;

namespace moko {

class KeyboardFocus;
class Panel;

// The game's window, built from the layout table. It paints the pictures and
// the lines written on it, owns the real buttons, label and help panel, and
// hands every click, key and timer tick to the game's handlers, one at a time.
class GameWindow : public QWidget, public GameInput, private Surface {
    Q_OBJECT

public:
    explicit GameWindow(QWidget* parent = nullptr);
    // With other fonts than the game's own choice; tests try each face.
    explicit GameWindow(const GameFonts& fonts, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Puts the buttons, the label and the help panel in `fonts` at once, and
    // every line written from now on; a line already written keeps its font.
    // Start-up shows the window before its fonts are settled, and fits the
    // help text's and the score's only after the first frame.
    void setFonts(const GameFonts& fonts);

    // The rules' setVisible and move (below) must not hide the widget's own.
    using QWidget::move;
    using QWidget::setVisible;

    // What a timer expiry does: one tick of the game.
    void tick();

    // The player's keys: a key given to a direction is that arrow to the rules.
    void setKeys(const KeyMap& keys) { keys_ = keys; }

    // Where the game is, worked out from what the rules do.
    const GamePhase& phase() const override { return phase_; }
    // Told of what the rules do, after the phase, in the order added.
    void addListener(GameEvents& listener) { listeners_.push_back(&listener); }

    // A controller's presses.
    bool active() const override;
    void pressArrow(Arrow arrow) override;
    void pressFocused() override;
    void pressStart() override;
    void goBack() override;

    // Whether a slide is shown as it happens (on by default); tests switch it off.
    void setSlidePacing(bool on) { slidePacing_ = on; }

    // For tests: the game, the timer, an element's widget (null for a
    // picture) and the place a picture element is painted at.
    Form1& form() { return form_; }
    const QTimer& timer() const { return clock_.timer(); }
    // The game's clock and its pause, for the rooms around the window.
    GameClock& clock() { return clock_; }
    Pause& pause() { return pause_; }
    QWidget* widget(Element element) const;
    QRect pictureRect(Element element) const;
    const TextLayer& text() const { return text_; }
    const TextLayer& panelText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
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

    template <typename Handler> void run(Handler handler);
    template <typename Call> void tell(Call call)
    {
        for (GameEvents* listener : listeners_) call(*listener);
    }
    void paceSlide(double distance);
    void waitUntil(qint64 milliseconds);
    void paintNow();

    struct PictureElement {
        const QPixmap* picture = nullptr;  // what it shows; null for nothing
        QPointF at;
        QSize size;
    };
    PictureElement& picture(Element element) { return pictures_[static_cast<std::size_t>(element)]; }
    const PictureElement& picture(Element element) const { return pictures_[static_cast<std::size_t>(element)]; }

    ZoomedScene scene_;  // the pictures as shown, and where
    std::array<PictureElement, elementCount> pictures_;
    std::vector<Element> paintOrder_;  // the picture elements, lowest layer first
    std::array<QWidget*, elementCount> widgets_{};
    Panel* panel_ = nullptr;
    QLabel* label_ = nullptr;
    TextLayer text_;
    GameFonts fonts_;
    std::unique_ptr<KeyboardFocus> focus_;
    Pause pause_;
    GameClock clock_{pause_};
    RandomSource random_;
    GamePhase phase_;
    std::vector<GameEvents*> listeners_{&phase_};

    bool busy_ = false;          // a handler is running
    bool closing_ = false;       // the player closed the window inside a handler
    QEventLoop* waiting_ = nullptr;  // the loop of an open message box
    std::bitset<elementCount> movedInHandler_;
    bool slidePacing_ = true;
    QElapsedTimer slideClock_;
    InputHold heldInput_;  // keys and clicks that come during a slide
    KeyMap keys_;
    double slideDistance_ = 0;
    QRegion dirty_;  // of the window's own drawing, not painted yet

    Form1 form_;
};

}  // namespace moko
