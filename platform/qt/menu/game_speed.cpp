// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/menu/game_speed.h"

#include "game/number_text.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/play/game_clock.h"
#include "platform/qt/settings/game_settings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace moko {

namespace {

// Turns a percentage from the command line, the kept settings or a menu entry into the clock's
// pace and the window's title. Typed text and menu choices must pass the range check here; each
// change of speed then goes through apply(), and only a menu choice is also written to the
// settings. The clock holds the current values, so the getters and the menu's check marks read
// them back from it.
bool inRange(int percent, int least) { return percent >= least && percent <= GameSpeed::fastest; }

std::optional<int> parsePercent(const QString& text, int least)
{
    const auto percent = wholeNumber(text.toStdString());
    if (!percent || !inRange(*percent, least)) return std::nullopt;
    return percent;
}

template <std::size_t N>
void addChoices(QMenu& menu, const QString& title, const std::array<int, N>& choices, int current,
                std::function<void(int)> choose)
{
    QMenu* sub = menu.addMenu(title);
    auto* group = new QActionGroup(sub);
    for (int choice : choices) {
        QAction* action = sub->addAction(QStringLiteral("%1 %").arg(choice));
        action->setCheckable(true);
        // A current percent that is not among the choices leaves every entry unchecked.
        action->setChecked(choice == current);
        group->addAction(action);
        // Both captures are copies, as the action fires after this call has returned. triggered
        // comes from the player activating the entry and not from setChecked(), so building the
        // menu chooses nothing.
        QObject::connect(action, &QAction::triggered, &menu, [choose, choice] { choose(choice); });
    }
}

}  // namespace

std::optional<int> GameSpeed::parse(const QString& text) { return parsePercent(text, slowest); }

std::optional<int> GameSpeed::parseArrow(const QString& text) { return parsePercent(text, arrowSlowest); }

GameSpeed::GameSpeed(QWidget& window, GameClock& clock, ContextMenu& menu, GameSettings& settings,
                     std::optional<int> thisRun, std::optional<int> arrowThisRun)
    : window_(window), clock_(clock), settings_(settings), title_(window.windowTitle())
{
    apply(thisRun.value_or(settings_.speed()), arrowThisRun.value_or(settings_.arrowSpeed()));
    menu.addSection([this](QMenu& opened) { fill(opened); });
}

int GameSpeed::percent() const { return clock_.speed(); }

int GameSpeed::arrowPercent() const { return clock_.arrowSpeed(); }

void GameSpeed::choose(int percent)
{
    if (!inRange(percent, slowest)) return;
    // The arrow's speed is passed on as it stands, so one given for this run stays in force
    // without being kept.
    apply(percent, arrowPercent());
    settings_.setSpeed(percent);
}

void GameSpeed::chooseArrow(int percent)
{
    if (!inRange(percent, arrowSlowest)) return;
    apply(this->percent(), percent);
    settings_.setArrowSpeed(percent);
}

void GameSpeed::apply(int percent, int arrowPercent)
{
    clock_.setSpeed(percent);
    clock_.setArrowSpeed(arrowPercent);
    QStringList shown;
    if (percent != fastest) shown << QStringLiteral("%1 %").arg(percent);
    if (arrowPercent != fastest) {
        shown << QCoreApplication::translate("Speed", "矢印 %1 %", "the arrow's speed in the title").arg(arrowPercent);
    }
    // title_ was read before the first apply(), so suffixes never pile up: 60 and 100 give "title
    // (60 %) — hint", and 100 and 100 give "title — hint".
    const QString named =
        shown.isEmpty() ? title_ : QStringLiteral("%1 (%2)").arg(title_, shown.join(QStringLiteral(", ")));
    window_.setWindowTitle(QStringLiteral("%1 — %2").arg(named, ContextMenu::hint()));
}

void GameSpeed::fill(QMenu& menu)
{
    addChoices(menu, QCoreApplication::translate("Speed", "速さ"), offered, percent(),
               [this](int choice) { choose(choice); });
    addChoices(menu, QCoreApplication::translate("Speed", "矢印の速さ"), arrowOffered, arrowPercent(),
               [this](int choice) { chooseArrow(choice); });
}

}  // namespace moko
