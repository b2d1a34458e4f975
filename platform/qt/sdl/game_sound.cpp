// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/sdl/game_sound.h"

#include "platform/qt/menu/context_menu.h"
#include "files/files.h"
#include "platform/qt/play/pause.h"
#include "platform/qt/settings/game_settings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

namespace moko {

namespace {

// SDL's reason is outside text, and quoted as such.
void sayNoSound(const std::string& reason)
{
    const QString line = QCoreApplication::translate("GameSound", "%1: no sound, the game plays on in silence (%2)")
                             .arg(QCoreApplication::applicationName(), QString::fromStdString(files::quoted(reason)));
    const QByteArray bytes = line.toLocal8Bit();
    files::sayOnStandardError(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

GameSound::GameSound(const PhaseFollower& phase, Pause& pause, ContextMenu& menu, bool silentThisRun)
    : pause_(pause), on_(!silentThisRun && GameSettings().sound()), device_(sayNoSound), cues_(*this, phase)
{
    const int kept = GameSettings().volume();
    if (std::ranges::find(volumes, kept) != volumes.end()) volume_ = kept;
    device_.setVolume(volume_);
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
    on_ = on;
    hold();
    GameSettings().setSound(on);
}

void GameSound::chooseVolume(int percent)
{
    if (std::ranges::find(volumes, percent) == volumes.end()) return;
    volume_ = percent;
    device_.setVolume(percent);
    GameSettings().setVolume(percent);
}

void GameSound::fill(QMenu& menu)
{
    QMenu* sound = menu.addMenu(QCoreApplication::translate("GameSound", "音"));
    QAction* on = sound->addAction(QCoreApplication::translate("GameSound", "音を出す"));
    on->setCheckable(true);
    on->setChecked(on_);
    QObject::connect(on, &QAction::toggled, &menu, [this](bool checked) { switchOn(checked); });
    sound->addSeparator();
    auto* group = new QActionGroup(sound);
    for (const int choice : volumes) {
        QAction* action = sound->addAction(QCoreApplication::translate("GameSound", "音量 %1 %").arg(choice));
        action->setCheckable(true);
        action->setChecked(choice == volume_);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu, [this, choice] { chooseVolume(choice); });
    }
}

}  // namespace moko
