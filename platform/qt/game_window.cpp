// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "platform/qt/game_window.h"

#include "platform/qt/input/button.h"
#include "platform/qt/text/game_fonts.h"
#include "platform/qt/input/keyboard_focus.h"
#include "platform/qt/input/keys.h"
#include "platform/qt/input/player_presses.h"
#include "platform/qt/text/painted_text.h"
#include "platform/qt/drawing/panel.h"
#include "platform/qt/message_box/game_box.h"
#include "platform/qt/pause/pause_overlay.h"
#include "platform/qt/translations/shown_text.h"
#include "platform/qt/zoom/zoomed_widgets.h"
#include "screen/layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineF>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace moko {

namespace {

constexpr double slideSpeed = 300;       // pixels a second for a pig sliding down the trunk

// Thrown out of a handler when the player closes the window while it waits
// (a message box, a slide): the rest of the handler must not run.
struct WindowClosed {};

QColor colour(layout::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QString qstring(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

GameWindow::GameWindow(QWidget* parent) : GameWindow(GameFonts::forTheGame(), parent) {}

GameWindow::GameWindow(const GameFonts& fonts, QWidget* parent)
    : QWidget(parent, Qt::Window),
      text_(colour(layout::window.background), layout::pixels(layout::window.width)),
      form_(*this)
{
    setWindowTitle(shownText(layout::window.caption));
    resize(Zoom::scene());
    setAttribute(Qt::WA_OpaquePaintEvent);

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const layout::Item& item : layout::items) {
        const std::size_t i = static_cast<std::size_t>(item.element);
        QWidget* parentWidget = item.parent == Element::Form1 ? this : widgets_[static_cast<std::size_t>(item.parent)];
        switch (item.kind) {
        case layout::Kind::Picture:
            pictures_[i] = {item.picture.empty() ? nullptr : scene_.stock(item.element), Zoom::tableRect(item).topLeft(), Zoom::tableRect(item).size()};
            paintOrder_.push_back(item.element);
            continue;
        case layout::Kind::Timer:
            continue;
        case layout::Kind::PictureBox:
            panel_ = new Panel(parentWidget, colour(item.background.value_or(layout::window.background)),
                               Zoom::tableRect(item).width());
            panel_->setAccessibleName(shownText(layout::item(Element::aso).caption));  // named for its button
            widgets_[i] = panel_;
            break;
        case layout::Kind::Button: {
            auto* button = new Button(shownText(item.caption), parentWidget);
            widgets_[i] = button;
            tabOrder.emplace_back(item.tab, button);
            break;
        }
        case layout::Kind::Label:
            label_ = new QLabel(shownText(item.caption), parentWidget);
            label_->setTextFormat(Qt::PlainText);
            label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (item.background) {
                QPalette palette = label_->palette();
                palette.setColor(QPalette::Window, colour(*item.background));
                label_->setPalette(palette);
                label_->setAutoFillBackground(true);
            }
            widgets_[i] = label_;
            break;
        }
        widgets_[i]->setObjectName(qstring(item.name));
        widgets_[i]->setGeometry(Zoom::tableRect(item));
    }
    // The panel covers the buttons while it is open.
    panel_->raise();
    std::ranges::stable_sort(paintOrder_, {}, [](Element e) { return layout::item(e).layer; });

    std::ranges::sort(tabOrder);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    focus_ = std::make_unique<KeyboardFocus>(this, widget(Element::start), widget(Element::aso), panel_,
                                             widget(Element::Command1));

    const auto click = [this](Element button, void (Form1::*handler)()) {
        connect(static_cast<QPushButton*>(widget(button)), &QPushButton::clicked, this,
                [this, handler] { run([this, handler] { (form_.*handler)(); }); });
    };
    connect(static_cast<QPushButton*>(widget(Element::start)), &QPushButton::clicked, this, [this] {
        run([this] {
            tell([](GameEvents& listener) { listener.startClicked(); });
            form_.START_Click();
        });
    });
    click(Element::aso, &Form1::aso_Click);
    click(Element::Command1, &Form1::Command1_Click);

    connect(&clock_, &GameClock::ticked, this, &GameWindow::tick);
    watchForPause(*this, pause_, phase_);
    static_cast<Button*>(widget(Element::Command1))->setCancel(true);  // Escape on the help page

    setFonts(fonts);
    run([this] { form_.Form_Load(); });
}

GameWindow::~GameWindow() = default;

// What a handler changed of the window's own drawing is painted once, when
// the handler is over or before it waits (a slide, a message box), and at
// once: a posted update would wake the event loop a second time each tick.
void GameWindow::paintNow()
{
    if (dirty_.isEmpty()) return;
    repaint(dirty_);
    dirty_ = QRegion();
}

void GameWindow::setFonts(const GameFonts& fonts)
{
    fonts_ = fonts;
    showAtZoom(scene_.zoom(), fonts_, widgets_, text_, panel_->text());
}

void GameWindow::resizeEvent(QResizeEvent*)
{
    scene_.fit(size(), devicePixelRatioF());
    showAtZoom(scene_.zoom(), fonts_, widgets_, text_, panel_->text());
}

void GameWindow::tick()
{
    run([this] {
        tell([](GameEvents& listener) { listener.ticking(); });
        form_.Timer1_Timer();
    });
}

// One handler at a time: an event that comes while one runs (a tick or a
// click while a message box is open) is dropped, as the box would block it.
template <typename Handler> void GameWindow::run(Handler handler)
{
    if (busy_ || closing_) return;
    busy_ = true;
    movedInHandler_.reset();
    slideClock_.invalidate();
    try {
        handler();
        paintNow();
    } catch (const WindowClosed&) {
        // The window is gone; so is the rest of the handler.
    }
    busy_ = false;
    heldInput_.release(!closing_);
}

QWidget* GameWindow::widget(Element element) const { return widgets_[static_cast<std::size_t>(element)]; }

QRect GameWindow::pictureRect(Element element) const
{
    const PictureElement& p = picture(element);
    return QRect(QPoint(static_cast<int>(std::lround(p.at.x())), static_cast<int>(std::lround(p.at.y()))), p.size);
}

const TextLayer& GameWindow::panelText() const { return panel_->text(); }

void GameWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion dirty = scene_.beginPaint(painter, event->region(), size());
    text_.paint(painter, dirty);

    // Lower layers first; the pictures are pixel art and are never smoothed.
    for (Element element : paintOrder_) {
        if (const QPixmap* shown = picture(element).picture) scene_.paint(painter, *shown, pictureRect(element), dirty);
    }
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    const std::int16_t code = virtualKeyCode(event->key(), event->modifiers());
    const std::int16_t shift = shiftState(event->modifiers());
    run([&] {
        const double before = form_.ypos;
        form_.Form_KeyDown(code, shift);
        const bool climbed = form_.ypos < before;
        tell([climbed](GameEvents& listener) { listener.keyJudged(climbed); });
    });
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    clock_.setPeriod(0);
    if (busy_) closing_ = true;
    event->accept();
}

void GameWindow::setVisible(Element element, bool visible)
{
    if (QWidget* target = widget(element)) focus_->setVisible(target, visible);
    tell([=](GameEvents& listener) { listener.visibilitySet(element, visible); });
}

void GameWindow::copyPicture(Element source, Element target)
{
    PictureElement& to = picture(target);
    const QPixmap* shown = picture(source).picture;
    if (to.picture != shown) {
        to.picture = shown;
        dirty_ += scene_.zoom().toWindow(pictureRect(target));
    }
    tell([=](GameEvents& listener) { listener.pictureCopied(source, target); });
}

void GameWindow::move(Element element, double left, double top)
{
    const QRect before = pictureRect(element);
    picture(element).at = QPointF(left, top);
    const QRect after = pictureRect(element);
    const std::size_t i = static_cast<std::size_t>(element);
    if (before != after) {
        dirty_ += scene_.zoom().toWindow(before.united(after));
        // A second move in one handler is a slide: let the player see it.
        if (movedInHandler_[i] && slidePacing_) paceSlide(QLineF(before.topLeft(), after.topLeft()).length());
    }
    movedInHandler_[i] = true;
}

void GameWindow::paceSlide(double distance)
{
    if (!slideClock_.isValid()) {
        slideClock_.start();
        slideDistance_ = 0;
    }
    slideDistance_ += distance;
    waitUntil(static_cast<qint64>(slideDistance_ * 1000 / slideSpeed));
}

// Paints and lets the window be closed meanwhile; keys and clicks wait until
// the handler is over, and ticks are dropped.
void GameWindow::waitUntil(qint64 milliseconds)
{
    const auto holding = heldInput_.hold();
    for (;;) {
        paintNow();
        QCoreApplication::processEvents();
        if (closing_) throw WindowClosed{};
        const qint64 left = milliseconds - slideClock_.elapsed();
        if (left <= 0) return;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 5)));
    }
}

void GameWindow::setCaption(Element element, std::string_view caption)
{
    if (element == Element::Label1) label_->setText(shownText(caption));
    tell([=](GameEvents& listener) { listener.captionSet(element, caption); });
}

void GameWindow::setTextPosition(Element surface, double x, double y)
{
    // The window counts in pixels, the panel in twips.
    if (surface == Element::Picture1) {
        panel_->text().setPosition(QPointF(x, y) / layout::twipsPerPixel);
    } else {
        text_.setPosition(QPointF(x, y));
    }
}

void GameWindow::writeLine(Element surface, std::string_view line)
{
    const bool onPanel = surface == Element::Picture1;
    TextLayer& layer = onPanel ? panel_->text() : text_;
    // The window's own text is the score line.
    const QRect dirty = layer.write(shownText(line), onPanel ? fonts_.panel : fonts_.score);
    if (!dirty.isEmpty() && onPanel) {
        panel_->update(scene_.zoom().toPanel(dirty));
        describePaintedText(panel_, layer);
    } else if (!dirty.isEmpty()) {
        dirty_ += scene_.zoom().toWindow(dirty);
        describePaintedText(this, layer);
    }
    tell([=](GameEvents& listener) { listener.lineWritten(surface, line); });
}

void GameWindow::setTimerPeriod(int milliseconds)
{
    clock_.setPeriod(milliseconds);
    tell([=](GameEvents& listener) { listener.timerPeriodSet(milliseconds); });
}

void GameWindow::messageBox(std::string_view prompt, std::string_view title)
{
    paintNow();
    tell([=](GameEvents& listener) { listener.boxOpened(prompt, title); });
    showGameBox(this, qstring(prompt), qstring(title), widget(Element::start)->font(), closing_);
    tell([](GameEvents& listener) { listener.boxClosed(); });
    if (closing_) throw WindowClosed{};
}

void GameWindow::reseed() { random_.reseed(); }

double GameWindow::random() { return random_.next(); }

bool GameWindow::active() const { return holdsActiveWindow(*this); }

void GameWindow::pressArrow(Arrow arrow)
{
    static constexpr Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    sendKey(*this, keys[static_cast<int>(arrow)]);
}

void GameWindow::pressFocused() { pressFocusedButton(*this); }

void GameWindow::pressStart() { clickShown(widget(Element::start)); }

void GameWindow::goBack() { clickShown(widget(Element::Command1)); }

}  // namespace moko
