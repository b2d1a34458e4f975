// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/game_window.h"

#include "game/next_change.h"
#include "platform/qt/dialogs/game_box.h"
#include "platform/qt/drawing/panel.h"
#include "platform/qt/drawing/zoomed_widgets.h"
#include "platform/qt/input/button.h"
#include "platform/qt/input/player_presses.h"
#include "platform/qt/play/away_watch.h"
#include "platform/qt/play/pause_overlay.h"
#include "platform/qt/text/painted_text.h"
#include "platform/qt/translations/shown_text.h"
#include "screen/layout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineF>
#include <QPaintEvent>
#include <QPainter>

namespace moko {

namespace {

QString qstring(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

GameWindow::GameWindow(QWidget* parent) : GameWindow(GameFonts::forTheGame(), parent) {}

GameWindow::GameWindow(const GameFonts& fonts, QWidget* parent)
    : QWidget(parent, Qt::Window),
      widgets_(*this),
      text_(ZoomedScene::skyColour(), layout::pixels(layout::window.width)),
      form_(*this)
{
    setWindowTitle(shownText(layout::window.caption));
    resize(Zoom::scene());
    setAttribute(Qt::WA_OpaquePaintEvent);

    const auto click = [this](Button& button, void (Form1::*handler)()) {
        connect(&button, &QPushButton::clicked, this,
                [this, handler] { turn_.run([this, handler] { (form_.*handler)(); }); });
    };
    click(widgets_.startButton(), &Form1::START_Click);
    click(widgets_.howToPlayButton(), &Form1::aso_Click);
    click(widgets_.backButton(), &Form1::Command1_Click);

    connect(&clock_, &GameClock::ticked, this, &GameWindow::tick);
    AwayWatch& away = watchForPause(*this, pause_, phase_);
    clock_.setGate([&away] { return away.present(); });
    clock_.setPlanner([this] { return ticksUntilChange(form_); });

    setFonts(fonts);
    turn_.run([this] { form_.Form_Load(); });
}

// What a handler changed of the window's own drawing is painted once, when
// the handler is over or before it waits (a slide, a message box), and at
// once: a posted update would wake the event loop a second time each tick.
void GameWindow::paintNow()
{
    if (dirty_.isEmpty()) return;
    repaint(dirty_);
    dirty_ = QRegion();
}

TextLayer& GameWindow::panelText() { return widgets_.helpPanel().text(); }

void GameWindow::setFonts(const GameFonts& fonts)
{
    fonts_ = fonts;
    placeWidgetsAtZoom(scene_.zoom(), fonts_, widgets_, text_, panelText());
}

void GameWindow::resizeEvent(QResizeEvent*)
{
    scene_.fit(size(), devicePixelRatioF());
    placeWidgetsAtZoom(scene_.zoom(), fonts_, widgets_, text_, panelText());
}

void GameWindow::tick()
{
    turn_.run([this] { form_.Timer1_Timer(); });
}

void GameWindow::newGame()
{
    if (phase_.phase() == Phase::EndBox) return;
    if (phase_.phase() != Phase::Title) turn_.run([this] { form_.Form_Load(); });
    pressStart();
}

void GameWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion dirty = scene_.beginPaint(painter, event->region(), size());
    text_.paint(painter, dirty);
    scene_.paintPictures(painter, dirty);
    widgets_.timeLabel().paint(painter, dirty);
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    // A modifier alone, a shortcut or a media key is not the player's answer.
    const std::optional<Answer> given = answer(event->key(), event->modifiers(), keys_);
    if (!given) {
        event->ignore();
        return;
    }
    judge(*given);
}

void GameWindow::judge(const Answer& given)
{
    clock_.catchUp();
    turn_.run([&] { form_.Form_KeyDown(given.keyCode, given.shift); });
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    clock_.setPeriod(0);
    turn_.close();
    event->accept();
}

void GameWindow::setVisible(Element element, bool visible) { widgets_.showOrHide(element, visible); }

// The rules set most pictures, places and texts every tick as they stood: an
// empty change leaves the dirty region alone.
void GameWindow::copyPicture(Element source, Element target)
{
    if (const QRect changed = scene_.copyPicture(source, target); !changed.isEmpty()) dirty_ += changed;
}

void GameWindow::move(Element element, double left, double top)
{
    const QRect before = scene_.moveTo(element, QPointF(left, top));
    const QRect after = scene_.place(element);
    double distance = 0;
    if (before != after) {
        dirty_ += scene_.zoom().toWindow(before.united(after));
        distance = QLineF(before.topLeft(), after.topLeft()).length();
    }
    // A second move in one handler is a slide: the player sees it.
    turn_.moved(element, distance);
}

void GameWindow::setCaption(Element element, std::string_view caption)
{
    if (element != Element::Label1 || caption_.again(caption)) return;
    // Painted with the rest of the handler's changes, in the same flush.
    if (widgets_.timeLabel().setText(shownText(caption))) {
        dirty_ += scene_.zoom().place(layout::item(element));
        describePaintedText(this, text_, widgets_.timeLabel().text());
    }
}

void GameWindow::setTextPosition(Element surface, double x, double y)
{
    (surface == Element::Picture1 ? panelText() : text_).setPosition(textPositionOn(surface, x, y));
}

void GameWindow::writeLine(Element surface, std::string_view line)
{
    const bool onPanel = surface == Element::Picture1;
    TextLayer& layer = onPanel ? panelText() : text_;
    // The window's own text is the score line, written every tick.
    if (!onPanel && scoreLine_.again(line) && text_.writeAgain(fonts_.score)) return;
    const QRect dirty = layer.write(shownText(line), onPanel ? fonts_.panel : fonts_.score);
    if (!dirty.isEmpty() && onPanel) {
        widgets_.helpPanel().update(scene_.zoom().toPanel(dirty));
        describePaintedText(&widgets_.helpPanel(), layer);
    } else if (!dirty.isEmpty()) {
        dirty_ += scene_.zoom().toWindow(dirty);
        describePaintedText(this, layer, widgets_.timeLabel().text());
    }
}

void GameWindow::setTimerPeriod(int milliseconds) { clock_.setPeriod(milliseconds); }

void GameWindow::messageBox(std::string_view prompt, std::string_view title)
{
    paintNow();
    showGameBox(this, qstring(prompt), qstring(title), widgets_.startButton().font(), turn_.closing());
    turn_.endIfClosed();
}

void GameWindow::reseed() { random_.reseed(); }

double GameWindow::random() { return random_.next(); }

void GameWindow::happened(const GameEvent& event)
{
    for (GameListener* listener : listeners_) listener->heard(event);
}

bool GameWindow::active() const { return holdsActiveWindow(*this); }

// Where the keyboard would be judged: in a game, not under the pause.
void GameWindow::pressArrow(Direction direction)
{
    if (phase_.playing()) {
        if (!pause_.held()) judge(answer(direction));
        return;
    }
    // On the title and the help page an arrow moves between the buttons, as the arrow keys do.
    if (phase_.phase() != Phase::EndBox && focusWidget() && focusWidget() != this)
        focusNextPrevChild(direction == Direction::Right || direction == Direction::Down);
}

void GameWindow::pressFocused()
{
    // In the end box, the press is its OK.
    if (phase_.phase() == Phase::EndBox) {
        if (auto* box = findChild<GameBox*>()) clickShown(box->okButton());
        return;
    }
    pressFocusedButton(*this);
}

void GameWindow::pressStart() { clickShown(&widgets_.startButton()); }

void GameWindow::goBack() { clickShown(&widgets_.backButton()); }

}  // namespace moko
