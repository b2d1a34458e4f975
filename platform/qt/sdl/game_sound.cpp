// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/game_sound.h"

#include "files/files.h"
#include "platform/qt/menu/context_menu.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/settings/game_settings.h"
#include "platform/qt/translations/player_line.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

namespace moko {

namespace {

// SDL's message is outside text: its subject quoted, its reason kept.
void sayNoSound(const std::string& reason)
{
    sayToPlayer(QCoreApplication::translate("GameSound", "no sound, the game plays on in silence (%1)")
                    .arg(QString::fromStdString(files::quotedReason(reason))));
}

}  // namespace

// `silentThisRun` turns off only `on_`; the kept setting changes when switchOn() is called.
// `cues_` comes last and gets this object as its player, so its sounds pass the checks in
// prepare() and play().
GameSound::GameSound(const PhaseFollower& phase, Pause& pause, ContextMenu& menu, GameSettings& settings,
                     bool silentThisRun)
    : pause_(pause),
      settings_(settings),
      on_(!silentThisRun && settings.sound()),
      device_(sayNoSound),
      cues_(*this, phase)
{
    const int kept = settings.volume();
    // A kept volume that the menu does not offer is passed over, and `volume_` stays at its
    // initial 75.
    if (std::ranges::find(volumes, kept) != volumes.end()) volume_ = kept;
    device_.setVolume(volume_);
    // GameSound is no QObject, so the connection lasts as long as `pause_`: this object must exist
    // whenever the signal comes.
    QObject::connect(&pause_, &Pause::changed, &pause_, [this] { hold(); });
    menu.addSection([this](QMenu& opened) { fill(opened); });
}

void GameSound::prepare()
{
    if (on_) device_.prepare();
}

void GameSound::play(sound::Cue cue)
{
    if (on_) device_.play(cue);
}

// Off or paused, the device plays silence; it is never opened for that.
void GameSound::hold() { device_.setPaused(pause_.held() || !on_); }

void GameSound::switchOn(bool on)
{
    // Set before hold(), which reads it. Switched on during a pause, the device stays paused.
    on_ = on;
    hold();
    settings_.setSound(on);
}

void GameSound::chooseVolume(int percent)
{
    // A volume outside the menu's list changes neither the device nor the settings.
    if (std::ranges::find(volumes, percent) == volumes.end()) return;
    volume_ = percent;
    device_.setVolume(percent);
    settings_.setVolume(percent);
}

void GameSound::fill(QMenu& menu)
{
    QMenu* sound = menu.addMenu(QCoreApplication::translate("GameSound", "音"));
    QAction* on = sound->addAction(QCoreApplication::translate("GameSound", "音を出す"));
    on->setCheckable(true);
    // Ticked before the signal is connected, or building the menu would itself call switchOn() and
    // save.
    on->setChecked(on_);
    QObject::connect(on, &QAction::toggled, &menu, [this](bool checked) { switchOn(checked); });
    sound->addSeparator();
    auto* group = new QActionGroup(sound);
    for (const int choice : volumes) {
        QAction* action = sound->addAction(QCoreApplication::translate("GameSound", "音量 %1 %").arg(choice));
        action->setCheckable(true);
        action->setChecked(choice == volume_);
        group->addAction(action);
        // The group unticks the former choice by itself; `triggered` comes only for the entry the
        // player picks, not for the one that loses its tick.
        QObject::connect(action, &QAction::triggered, &menu, [this, choice] { chooseVolume(choice); });
    }
}

}  // namespace moko
