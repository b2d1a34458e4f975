// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/settings/game_settings.h"

#include "platform/qt/start_up/identity.h"

#include <QSettings>
#include <QVariant>

#include <cstdio>

namespace moko {

namespace {

constexpr int largestSide = 1 << 15;  // beyond any screen: a kept size past it is damage

QSettings open()
{
    const QString name = QString::fromLatin1(identity::name);
    return QSettings(QSettings::IniFormat, QSettings::UserScope, name, name);
}

// Says once per run what went wrong with the file, and carries on.
void report(const QSettings& settings, const char* doing)
{
    static bool said = false;
    if (settings.status() == QSettings::NoError || said) return;
    said = true;
    const char* why = settings.status() == QSettings::FormatError ? "it is damaged" : "it cannot be reached";
    std::fprintf(stderr, "moko-peririn: could not %s the settings in %s (%s); the game goes on with its defaults\n",
                 doing, settings.fileName().toLocal8Bit().constData(), why);
}

QVariant read(const QString& key)
{
    const QSettings settings = open();
    report(settings, "read");
    return settings.status() == QSettings::NoError ? settings.value(key) : QVariant();
}

void write(const QString& key, const QVariant& value)
{
    QSettings settings = open();
    settings.setValue(key, value);
    settings.sync();
    report(settings, "save");
}

const QString sizeKey = QStringLiteral("window/size");
const QString stateKey = QStringLiteral("window/state");
const QString speedKey = QStringLiteral("game/speed");

}  // namespace

std::optional<QSize> GameSettings::windowSize() const
{
    const QSize size = read(sizeKey).toSize();
    if (size.width() <= 0 || size.height() <= 0 || size.width() > largestSide || size.height() > largestSide) {
        return std::nullopt;
    }
    return size;
}

GameSettings::WindowState GameSettings::windowState() const
{
    const QString state = read(stateKey).toString();
    if (state == QLatin1String("maximised")) return WindowState::Maximised;
    if (state == QLatin1String("full screen")) return WindowState::FullScreen;
    return WindowState::Normal;
}

void GameSettings::setWindow(QSize size, WindowState state)
{
    QSettings settings = open();
    settings.setValue(sizeKey, size);
    settings.setValue(stateKey, state == WindowState::Maximised    ? QStringLiteral("maximised")
                                : state == WindowState::FullScreen ? QStringLiteral("full screen")
                                                                   : QStringLiteral("normal"));
    settings.sync();
    report(settings, "save");
}

std::optional<int> GameSettings::speed() const
{
    bool number = false;
    const int percent = read(speedKey).toInt(&number);
    if (!number) return std::nullopt;
    return percent;
}

void GameSettings::setSpeed(int percent) { write(speedKey, percent); }

QString GameSettings::key(const QString& direction) const
{
    return read(QStringLiteral("keys/") + direction).toString();
}

void GameSettings::setKey(const QString& direction, const QString& name) { write(QStringLiteral("keys/") + direction, name); }

QString GameSettings::path() { return open().fileName(); }

}  // namespace moko
