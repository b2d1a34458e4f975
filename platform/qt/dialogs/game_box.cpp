// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/dialogs/game_box.h"

#include "platform/qt/dialogs/x11_modal.h"
#include "platform/qt/drawing/pixel_art.h"
#include "platform/qt/input/box_keyboard.h"
#include "platform/qt/input/button.h"
#include "screen/layout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace moko {

namespace {

QColor sky()
{
    return QColor(layout::window.background.red, layout::window.background.green, layout::window.background.blue);
}

QLabel* label(const QString& text, const QFont& font, QColor ground, QColor ink, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setFont(font);
    shown->setAlignment(Qt::AlignCenter);
    shown->setTextFormat(Qt::PlainText);
    QPalette colours = shown->palette();
    colours.setColor(QPalette::Window, ground);
    colours.setColor(QPalette::WindowText, ink);
    shown->setPalette(colours);
    shown->setAutoFillBackground(true);
    return shown;
}

}  // namespace

GameBox::GameBox(QWidget* window, const QString& prompt, const QString& title, const QFont& face)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint), border_(scenePixel(*window))
{
    setWindowTitle(title);
    setFont(face);
    // The sky is painted, not set in the box's palette: the style keeps the
    // OK button's drawings under its palette's key, and a palette of the box's
    // own is a new one for every game's box, whose drawings would stay behind.

    // The title row stands where the window manager's would, dark as the
    // scene's outlines, so that the box reads as a window of the game's.
    QFont bold = face;
    bold.setBold(true);
    title_ = label(title, bold, Qt::black, sky(), this);
    title_->setMargin(2 * border_);
    prompt_ = label(prompt, face, sky(), Qt::black, this);
    ok_ = new Button(QStringLiteral("OK"), this);  // the same in both the game's languages
    ok_->setScene(window);
    ok_->setCancel(true);  // Escape closes the box as Enter and Space do
    ok_->setDefault(true);
    connect(ok_, &QAbstractButton::clicked, this, &QDialog::accept);

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(border_, border_, border_, border_);
    rows->setSpacing(0);
    rows->addWidget(title_);
    auto* inside = new QVBoxLayout;
    inside->setContentsMargins(12 * border_, 8 * border_, 12 * border_, 6 * border_);
    inside->setSpacing(8 * border_);
    inside->addWidget(prompt_);
    inside->addWidget(ok_, 0, Qt::AlignCenter);
    rows->addLayout(inside);
    ok_->setMinimumWidth(ok_->sizeHint().width() * 3 / 2);
    ok_->setFocus();
    // A box of its size alone: nothing to resize.
    rows->setSizeConstraint(QLayout::SetFixedSize);
}

QString GameBox::title() const { return title_->text(); }

QString GameBox::prompt() const { return prompt_->text(); }

QAbstractButton* GameBox::okButton() const { return ok_; }

void GameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(border_, border_, -border_, -border_);
    painter.fillRect(inner, sky());
    fillRegion(painter, QRegion(rect()) - inner, Qt::black);
}

void showGameBox(QWidget* window, const QString& prompt, const QString& title, const QFont& face, const bool& closing)
{
    GameBox box(window, prompt, title, face);
    bool closed = false;
    QObject::connect(&box, &QDialog::finished, &box, [&closed] { closed = true; });
    const BoxKeyboard keyboard(window, &box);
    box.adjustSize();
    box.move(window->mapToGlobal(window->rect().center()) - box.rect().center());
    markModalForWindowManager(box);
    box.show();
    box.activateWindow();
    while (!closed && !closing) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace moko
