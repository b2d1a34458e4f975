// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/settings/game_settings.h"

#include "files/files.h"
#include "platform/qt/keys/key_name.h"
#include "platform/qt/settings/setting_table.h"
#include "platform/qt/settings/settings_text.h"
#include "platform/qt/translations/player_line.h"
#include "platform/qt/translations/game_language.h"

#include <QStandardPaths>

#include <array>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <sys/stat.h>

namespace moko {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t largestFile = 64 * 1024;
constexpr auto lockWait = std::chrono::milliseconds(500);
constexpr int problemsShown = 5;

QString say(const char* source) { return gameLanguage::text("Settings", source); }
QString fromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The path as the player would write it, quoted as outside text.
QString shown(const fs::path& path)
{
    std::string text = path.string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/' && text.starts_with(std::string(home) + '/')) text = "~" + text.substr(std::strlen(home));
    return fromStd(files::quoted(text));
}

// What a setting may be, in the player's words.
QString offered(const SettingRule& rule)
{
    switch (rule.kind) {
    case SettingRule::Kind::Number:
        if (rule.step == 1) return say(QT_TRANSLATE_NOOP("Settings", "a whole number from %1 to %2")).arg(rule.least).arg(rule.most);
        return say(QT_TRANSLATE_NOOP("Settings", "a whole number from %1 to %2 in steps of %3"))
            .arg(rule.least)
            .arg(rule.most)
            .arg(rule.step);
    case SettingRule::Kind::Word: {
        QStringList words;
        for (const std::string_view word : rule.words) {
            if (!word.empty()) words << fromStd(word);
        }
        return say(QT_TRANSLATE_NOOP("Settings", "one of %1")).arg(words.join(QStringLiteral(", ")));
    }
    case SettingRule::Kind::KeyName: return say(QT_TRANSLATE_NOOP("Settings", "a key's name or none"));
    }
    return {};
}

void tell(const SettingsText::Problem& problem)
{
    const QString line = QString::number(problem.line);
    const QString name = fromStd(files::quoted(problem.name));
    switch (problem.kind) {
    case SettingsText::Problem::Kind::NotASetting:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: settings, line %1: %2 is not name=value; the game "
                                                      "leaves it aside"))
                        .arg(line, name));
        break;
    case SettingsText::Problem::Kind::UnknownName:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: settings, line %1: the game has no setting %2; it "
                                                      "leaves it aside"))
                        .arg(line, name));
        break;
    case SettingsText::Problem::Kind::Refused: {
        const auto setting = settingNamed(problem.name);
        const QString what = setting ? offered(rule(*setting))
                                     : say(QT_TRANSLATE_NOOP("Settings", "a size as @Size(WIDTH HEIGHT)"));
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: settings, line %1: %2 is %3, not %4; the game "
                                                      "leaves it aside"))
                        .arg(line, fromStd(problem.name), fromStd(files::quoted(problem.value)), what));
        break;
    }
    }
}

// What this run keeps: read once from the file, each change written back at once.
struct Kept {
    bool loaded = false;
    std::optional<fs::path> file;
    bool writable = false;
    bool saidUnsaved = false;
    std::array<std::optional<std::string>, settingCount> values;
};

std::optional<fs::path> folder()
{
    if (QStandardPaths::isTestModeEnabled()) {
        return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) /
               "moko-peririn";
    }
    return files::configFolder();
}

void setDamagedAside(Kept& kept, const char* why, bool link)
{
    const auto aside = link ? std::nullopt : files::setAside(*kept.file);
    if (aside) {
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: the settings file %1 is damaged (%2); it is set "
                                                      "aside whole as %3 and the game starts with its defaults"))
                        .arg(shown(*kept.file), say(why), fromStd(aside->filename().string())));
    } else {
        kept.writable = false;
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: the settings file %1 is damaged (%2) and stays "
                                                      "as it is; the game starts with its defaults and keeps its "
                                                      "settings for this run only"))
                        .arg(shown(*kept.file), say(why)));
    }
}

const char* const notText = QT_TRANSLATE_NOOP("Settings", "it is not text");
const char* const tooLarge = QT_TRANSLATE_NOOP("Settings", "it is over 64 KiB");

void load(Kept& kept)
{
    kept = Kept{};
    kept.loaded = true;
    kept.file = folder();
    if (!kept.file) {
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: no folder for the settings (HOME and "
                                                      "XDG_CONFIG_HOME are unset or not absolute paths); the game "
                                                      "keeps them for this run only")));
        return;
    }
    *kept.file /= "moko-peririn.ini";
    struct stat seen {};
    if (lstat(kept.file->c_str(), &seen) != 0) {
        kept.writable = true;  // the first start, or a folder still to be made
        return;
    }
    const bool link = S_ISLNK(seen.st_mode);
    if (link) {
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: the settings file %1 is a symbolic link; the "
                                                      "game reads it but never writes through it, and keeps changes "
                                                      "for this run only"))
                        .arg(shown(*kept.file)));
    } else if (!S_ISREG(seen.st_mode)) {
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: the settings file %1 is not a regular file; the "
                                                      "game leaves it alone and keeps its settings for this run only"))
                        .arg(shown(*kept.file)));
        return;
    }
    kept.writable = !link;
    const files::Read read = files::readWhole(*kept.file, largestFile);
    switch (read.status) {
    case files::Status::Ok: break;
    case files::Status::Missing:
    case files::Status::NotRegular: return;  // a link to nothing, or to a device: said above
    case files::Status::TooLarge: setDamagedAside(kept, tooLarge, link); return;
    case files::Status::Failed:
        kept.writable = false;
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: cannot read the settings file %1 (%2); the game "
                                                      "starts with its defaults and keeps its settings for this run "
                                                      "only"))
                        .arg(shown(*kept.file), QString::fromLocal8Bit(read.message.c_str())));
        return;
    }
    const auto text = SettingsText::parse(read.bytes);
    if (!text) {
        setDamagedAside(kept, notText, link);
        return;
    }
    for (const SettingRule& each : settingRules) {
        kept.values[static_cast<std::size_t>(each.setting)] = text->value(each.setting);
    }
    const auto& problems = text->problems();
    for (std::size_t i = 0; i < problems.size() && i < problemsShown; ++i) tell(problems[i]);
    if (problems.size() > problemsShown) {
        sayToPlayer(gameLanguage::text("Settings", QT_TRANSLATE_NOOP("Settings", "moko-peririn: settings: %1 more "
                                                                                 "lines left aside"))
                        .arg(problems.size() - problemsShown));
    }
}

Kept& store()
{
    static Kept settings;
    return settings;
}

Kept& kept()
{
    Kept& settings = store();
    if (!settings.loaded) load(settings);
    return settings;
}

void unsaved(Kept& kept, const QString& why)
{
    if (kept.saidUnsaved) return;
    kept.saidUnsaved = true;
    sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "moko-peririn: cannot save the settings in %1 (%2); the game keeps "
                                                  "them for this run only"))
                    .arg(shown(*kept.file), why));
}

struct Change {
    Setting setting;
    std::string value;
};

// Written over what the file holds now, so that a change another copy of the
// game made meanwhile is kept too; the changes of one moment in one write.
void save(std::initializer_list<Change> changes)
{
    Kept& settings = kept();
    bool changed = false;
    for (const Change& change : changes) {
        auto& held = settings.values[static_cast<std::size_t>(change.setting)];
        if (held == change.value) continue;
        held = change.value;
        changed = true;
    }
    if (!changed || !settings.writable) return;
    const files::FolderLock lock(settings.file->parent_path(), lockWait);
    if (!lock.held()) {
        unsaved(settings, say(QT_TRANSLATE_NOOP("Settings", "another copy of the game holds its folder")));
        return;
    }
    std::optional<SettingsText> text;
    const files::Read read = files::readWhole(*settings.file, largestFile);
    if (read.status == files::Status::Ok) text = SettingsText::parse(read.bytes);
    if (read.status == files::Status::TooLarge || (read.status == files::Status::Ok && !text)) {
        setDamagedAside(settings, read.status == files::Status::TooLarge ? tooLarge : notText, false);
        if (!settings.writable) return;
    }
    if (read.status == files::Status::Failed || read.status == files::Status::NotRegular) {
        unsaved(settings, QString::fromLocal8Bit(read.message.c_str()));
        return;
    }
    if (!text) text = SettingsText::parse("");
    for (const Change& change : changes) {
        const auto& held = settings.values[static_cast<std::size_t>(change.setting)];
        if (held) text->set(change.setting, *held);
    }
    const files::Written written = files::replace(*settings.file, text->text());
    if (!written.ok) unsaved(settings, QString::fromLocal8Bit(written.message.c_str()));
}

std::string value(Setting setting)
{
    const auto& held = kept().values[static_cast<std::size_t>(setting)];
    return held ? *held : std::string(rule(setting).fallback);
}

int number(Setting setting) { return wholeNumber(value(setting)).value_or(0); }

constexpr std::array<std::string_view, 3> stateWords = rule(Setting::State).words;

Setting keySetting(Direction direction)
{
    switch (direction) {
    case Direction::Left: return Setting::KeyLeft;
    case Direction::Up: return Setting::KeyUp;
    case Direction::Right: return Setting::KeyRight;
    case Direction::Down: return Setting::KeyDown;
    }
    return Setting::KeyLeft;
}

}  // namespace

std::optional<QSize> GameSettings::windowSize() const
{
    const int width = number(Setting::Width);
    const int height = number(Setting::Height);
    if (width <= 0 || height <= 0) return std::nullopt;
    return QSize(width, height);
}

GameSettings::WindowState GameSettings::windowState() const
{
    const std::string state = value(Setting::State);
    if (state == stateWords[1]) return WindowState::Maximised;
    if (state == stateWords[2]) return WindowState::FullScreen;
    return WindowState::Normal;
}

void GameSettings::setWindowSize(QSize size)
{
    const std::string width = std::to_string(size.width());
    const std::string height = std::to_string(size.height());
    if (accepts(rule(Setting::Width), width) && accepts(rule(Setting::Height), height)) {
        save({{Setting::Width, width}, {Setting::Height, height}});
    }
}

void GameSettings::setWindowState(WindowState state)
{
    save({{Setting::State, std::string(stateWords[static_cast<std::size_t>(state)])}});
}

void GameSettings::setWindow(QSize size, WindowState state)
{
    const std::string width = std::to_string(size.width());
    const std::string height = std::to_string(size.height());
    const std::string word(stateWords[static_cast<std::size_t>(state)]);
    if (accepts(rule(Setting::Width), width) && accepts(rule(Setting::Height), height)) {
        save({{Setting::Width, width}, {Setting::Height, height}, {Setting::State, word}});
    } else {
        save({{Setting::State, word}});
    }
}

int GameSettings::speed() const { return number(Setting::Speed); }

void GameSettings::setSpeed(int percent)
{
    const std::string text = std::to_string(percent);
    if (accepts(rule(Setting::Speed), text)) save({{Setting::Speed, text}});
}

int GameSettings::arrowSpeed() const { return number(Setting::ArrowSpeed); }

void GameSettings::setArrowSpeed(int percent)
{
    const std::string text = std::to_string(percent);
    if (accepts(rule(Setting::ArrowSpeed), text)) save({{Setting::ArrowSpeed, text}});
}

bool GameSettings::sound() const { return value(Setting::Sound) == "on"; }

void GameSettings::setSound(bool on) { save({{Setting::Sound, on ? "on" : "off"}}); }

int GameSettings::volume() const { return number(Setting::Volume); }

void GameSettings::setVolume(int percent)
{
    const std::string text = std::to_string(percent);
    if (accepts(rule(Setting::Volume), text)) save({{Setting::Volume, text}});
}

std::optional<QKeyCombination> GameSettings::key(Direction direction) const
{
    return keyNamed(value(keySetting(direction)));
}

void GameSettings::setKey(Direction direction, std::optional<QKeyCombination> key)
{
    const std::string name = key ? keyName(*key) : std::string("none");
    if (accepts(rule(keySetting(direction)), name)) save({{keySetting(direction), name}});
}

QString GameSettings::path()
{
    const auto& file = kept().file;
    return file ? QString::fromStdString(file->string()) : QString();
}

void GameSettings::reread() { store().loaded = false; }

}  // namespace moko
