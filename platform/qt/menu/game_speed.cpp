// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/menu/game_speed.h"

#include "platform/qt/play/game_clock.h"
#include "platform/qt/menu/context_menu.h"
#include "game/number_text.h"
#include "platform/qt/settings/game_settings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace moko {

namespace {

bool inRange(int percent) { return percent >= GameSpeed::slowest && percent <= GameSpeed::fastest; }

}  // namespace

std::optional<int> GameSpeed::parse(const QString& text)
{
    const auto percent = wholeNumber(text.toStdString());
    if (!percent || !inRange(*percent)) return std::nullopt;
    return percent;
}

GameSpeed::GameSpeed(QWidget& window, GameClock& clock, ContextMenu& menu, GameSettings& settings,
                     std::optional<int> thisRun)
    : window_(window), clock_(clock), settings_(settings), title_(window.windowTitle())
{
    apply(thisRun.value_or(settings_.speed()));
    menu.addSection([this](QMenu& opened) { fill(opened); });
}

int GameSpeed::percent() const { return clock_.speed(); }

void GameSpeed::choose(int percent)
{
    if (!inRange(percent)) return;
    apply(percent);
    settings_.setSpeed(percent);
}

void GameSpeed::apply(int percent)
{
    clock_.setSpeed(percent);
    window_.setWindowTitle(percent == fastest ? title_ : QStringLiteral("%1 (%2 %)").arg(title_).arg(percent));
}

void GameSpeed::fill(QMenu& menu)
{
    QMenu* speeds = menu.addMenu(QCoreApplication::translate("Speed", "速さ"));
    auto* group = new QActionGroup(speeds);
    for (int choice : offered) {
        QAction* action = speeds->addAction(QStringLiteral("%1 %").arg(choice));
        action->setCheckable(true);
        action->setChecked(choice == percent());
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu, [this, choice] { choose(choice); });
    }
}

}  // namespace moko
