// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/settings/game_settings.h"

#include "files/files.h"
#include "game/number_text.h"
#include "platform/qt/keys/answer_keys.h"
#include "platform/qt/keys/key_name.h"
#include "platform/qt/translations/game_language.h"
#include "platform/qt/translations/player_line.h"

#include <QStandardPaths>

#include <cstdlib>
#include <cstring>
#include <string>

namespace moko {

namespace {

namespace fs = std::filesystem;

// The source text arrives as a variable, so each one is marked with QT_TRANSLATE_NOOP where it is
// written, under the same "Settings" context, for Qt's tools to find it.
QString say(const char* source) { return gameLanguage::text("Settings", source); }
// The length is passed along because a string_view need not end in a zero byte.
QString fromStd(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The path as the player would write it, quoted as outside text.
QString shown(const fs::path& path)
{
    std::string text = path.string();
    const char* home = std::getenv("HOME");
    // The slash after the home folder keeps a neighbour from matching: with HOME=/home/mo,
    // /home/mo/a.ini becomes ~/a.ini, but /home/mona/a.ini stays whole. An unset or relative HOME
    // shortens nothing.
    if (home && home[0] == '/' && text.starts_with(std::string(home) + '/'))
        text = "~" + text.substr(std::strlen(home));
    // Quoted last, so that the quotes enclose the shortened path.
    return fromStd(files::quoted(text));
}

// What a setting may be, in the player's words: the refusal's text for each
// row of the table.
QString offered(const SettingRule& rule)
{
    switch (rule.kind) {
    case SettingRule::Kind::Number:
        // A step of 1 allows every whole number in the range, so the steps are left unsaid.
        if (rule.step == 1)
            return say(QT_TRANSLATE_NOOP("Settings", "a whole number from %1 to %2")).arg(rule.least).arg(rule.most);
        return say(QT_TRANSLATE_NOOP("Settings", "a whole number from %1 to %2 in steps of %3"))
            .arg(rule.least)
            .arg(rule.most)
            .arg(rule.step);
    case SettingRule::Kind::Word: {
        QStringList words;
        for (const std::string_view word : rule.words) {
            // An empty entry is no word to offer, and would show as a stray comma in the list.
            if (!word.empty()) words << fromStd(word);
        }
        return say(QT_TRANSLATE_NOOP("Settings", "one of %1")).arg(words.join(QStringLiteral(", ")));
    }
    case SettingRule::Kind::KeyName: return say(QT_TRANSLATE_NOOP("Settings", "a key's name or none"));
    }
    return {};
}

// Why the Keys window would refuse the key, in the player's words.
QString refused(KeyRefusal refusal)
{
    // Names every refusal without a default, so a compiler that warns of unhandled values points
    // here when one is added.
    switch (refusal) {
    case KeyRefusal::NotAKey: return say(QT_TRANSLATE_NOOP("Settings", "a key's name or none"));
    case KeyRefusal::Modifier:
        return say(QT_TRANSLATE_NOOP("Settings", "a modifier, or a key with Ctrl, Alt or Super"));
    case KeyRefusal::NotAnAnswer:
        return say(QT_TRANSLATE_NOOP("Settings", "a media or system key, which never reaches the game"));
    case KeyRefusal::Escape:
        return say(QT_TRANSLATE_NOOP("Settings", "Escape, which leaves the Keys window and the help page"));
    case KeyRefusal::Taken: return say(QT_TRANSLATE_NOOP("Settings", "another direction's arrow or key"));
    case KeyRefusal::GameKey:
        return say(QT_TRANSLATE_NOOP("Settings", "one of the game's own keys (help, menu, full screen, pause)"));
    }
    return {};
}

// Writes one line for an entry of the settings file that was left aside; the overload for notices
// calls it for Kind::Problem.
void tell(const SettingsText::Problem& problem)
{
    const QString line = QString::number(problem.line);
    // Quoted because the first two kinds repeat a name that is no setting and may be any text. The
    // other two show `problem.name` plain and quote the value instead.
    const QString name = fromStd(files::quoted(problem.name));
    switch (problem.kind) {
    case SettingsText::Problem::Kind::NotASetting:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "settings, line %1: %2 is not name=value; the game "
                                          "leaves it aside"))
                        .arg(line, name));
        break;
    case SettingsText::Problem::Kind::UnknownName:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "settings, line %1: the game has no setting %2; it "
                                          "leaves it aside"))
                        .arg(line, name));
        break;
    case SettingsText::Problem::Kind::Refused: {
        // A refused name that has no row in the table is reported as a size, whose form the table
        // cannot describe.
        const auto setting = settingNamed(problem.name);
        const QString what =
            setting ? offered(rule(*setting)) : say(QT_TRANSLATE_NOOP("Settings", "a size as @Size(WIDTH HEIGHT)"));
        // All four texts go into one arg() call, which fills the places in a single pass. In a
        // chain of calls, a value such as 50%4 from the file would have its own %4 filled in.
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "settings, line %1: %2 is %3, not %4; the game "
                                          "leaves it aside"))
                        .arg(line, fromStd(problem.name), fromStd(files::quoted(problem.value)), what));
        break;
    }
    case SettingsText::Problem::Kind::KeyRefused:
        // The refusal itself comes with the problem, so the line can say why this key will not do
        // and not just what a key setting may be.
        sayToPlayer(
            say(QT_TRANSLATE_NOOP("Settings",
                                  "settings, line %1: %2 is %3, which the Keys window "
                                  "refuses: %4; the game leaves it aside"))
                .arg(line, fromStd(problem.name), fromStd(files::quoted(problem.value)), refused(problem.refusal)));
        break;
    }
}

// Returns the marked source text, not a translation: the callers pass it through say(). Every
// damage but TooLarge reads as not being text.
const char* damage(SettingsNotice::Damage damage)
{
    return damage == SettingsNotice::Damage::TooLarge ? QT_TRANSLATE_NOOP("Settings", "it is over 64 KiB")
                                                      : QT_TRANSLATE_NOOP("Settings", "it is not text");
}

// Turns each notice from the settings file into a line for the player. The constructor hands this
// to `file_`, so notices can come while the file is read as well as when a setting is saved later.
void tell(const SettingsNotice& notice)
{
    using Kind = SettingsNotice::Kind;
    switch (notice.kind) {
    case Kind::NoFolder:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "no folder for the settings (HOME and "
                                          "XDG_CONFIG_HOME are unset or not absolute paths); the game "
                                          "keeps them for this run only")));
        break;
    case Kind::Link:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "the settings file %1 is a symbolic link; the "
                                          "game reads it but never writes through it, and keeps changes "
                                          "for this run only"))
                        .arg(shown(notice.file)));
        break;
    case Kind::NotRegular:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "the settings file %1 is not a regular file; the "
                                          "game leaves it alone and keeps its settings for this run only"))
                        .arg(shown(notice.file)));
        break;
    // Unlike DamagedKept below, this notice has a second name to give: `aside`, what the damaged
    // file is now called.
    case Kind::SetAside:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "the settings file %1 is damaged (%2); it is set "
                                          "aside whole as %3 and the game starts with its defaults"))
                        .arg(shown(notice.file), say(damage(notice.damage)), fromStd(notice.aside)));
        break;
    case Kind::DamagedKept:
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "the settings file %1 is damaged (%2) and stays "
                                          "as it is; the game starts with its defaults and keeps its "
                                          "settings for this run only"))
                        .arg(shown(notice.file), say(damage(notice.damage))));
        break;
    case Kind::CannotRead:
        // The reason is decoded in the locale's encoding, as the system's own messages are, while
        // names and values from the file are taken as UTF-8.
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "cannot read the settings file %1 (%2); the game "
                                          "starts with its defaults and keeps its settings for this run "
                                          "only"))
                        .arg(shown(notice.file), QString::fromLocal8Bit(notice.why.c_str())));
        break;
    case Kind::Problem: tell(notice.problem); break;
    case Kind::MoreProblems:
        // One line stands for all the remaining problems, with only their number.
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings", "settings: %1 more lines left aside")).arg(notice.more));
        break;
    case Kind::Unsaved:
        // A locked folder has its own wording, and `why` is then not looked at.
        sayToPlayer(say(QT_TRANSLATE_NOOP("Settings",
                                          "cannot save the settings in %1 (%2); the game keeps "
                                          "them for this run only"))
                        .arg(shown(notice.file),
                             notice.locked
                                 ? say(QT_TRANSLATE_NOOP("Settings", "another copy of the game holds its folder"))
                                 : QString::fromLocal8Bit(notice.why.c_str())));
        break;
    }
}

// In Qt's test mode the folder lies under Qt's separate test location, so tests do not touch the
// player's own settings. Otherwise the result may be empty, which path() passes on as an empty
// string.
std::optional<fs::path> folder()
{
    if (QStandardPaths::isTestModeEnabled()) {
        return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) /
               "moko-peririn";
    }
    return files::configFolder();
}

// The order matters: windowState() reads entry 1 as maximised and entry 2 as full screen, and
// setWindow() uses the state's value as the index. The table's words and WindowState must keep the
// same order.
constexpr std::array<std::string_view, 3> stateWords = rule(Setting::State).words;

// The direction's value is the index, so `keySettings` must list its keys in the order of
// Direction.
Setting keySetting(Direction direction) { return keySettings[static_cast<std::size_t>(direction)]; }

}  // namespace

// The lambda settles which of the two tell() functions is meant. The rule for keys is handed in
// from here, so that the file can refuse the keys that the Keys window refuses.
GameSettings::GameSettings()
    : file_(
          folder(), [](const SettingsNotice& notice) { tell(notice); }, &keyRule())
{}

std::optional<QSize> GameSettings::windowSize() const
{
    // A value that is no whole number counts as 0, and one bad side voids the pair: a width of 800
    // without a height gives no size at all.
    const int width = wholeNumber(file_.value(Setting::Width)).value_or(0);
    const int height = wholeNumber(file_.value(Setting::Height)).value_or(0);
    if (width <= 0 || height <= 0) return std::nullopt;
    return QSize(width, height);
}

GameSettings::WindowState GameSettings::windowState() const
{
    const std::string state = file_.value(Setting::State);
    if (state == stateWords[1]) return WindowState::Maximised;
    if (state == stateWords[2]) return WindowState::FullScreen;
    // Any other word, or none, is the normal window.
    return WindowState::Normal;
}

void GameSettings::setWindow(QSize size, WindowState state)
{
    // The three values go into one save, so that size and state belong to the same moment.
    file_.save({{Setting::Width, std::to_string(size.width())},
                {Setting::Height, std::to_string(size.height())},
                {Setting::State, std::string(stateWords[static_cast<std::size_t>(state)])}});
}

// Falls back to 0 when the value is not a whole number, as arrowSpeed() and volume() do; the
// caller must be ready for that 0.
int GameSettings::speed() const { return wholeNumber(file_.value(Setting::Speed)).value_or(0); }

void GameSettings::setSpeed(int percent) { file_.save({{Setting::Speed, std::to_string(percent)}}); }

int GameSettings::arrowSpeed() const { return wholeNumber(file_.value(Setting::ArrowSpeed)).value_or(0); }

void GameSettings::setArrowSpeed(int percent) { file_.save({{Setting::ArrowSpeed, std::to_string(percent)}}); }

// Only the exact word "on" counts as on; setSound() writes that or "off".
bool GameSettings::sound() const { return file_.value(Setting::Sound) == "on"; }

void GameSettings::setSound(bool on) { file_.save({{Setting::Sound, on ? "on" : "off"}}); }

// GameSound checks this against its menu's volumes before using it, so a fallback of 0 need not
// become the volume played.
int GameSettings::volume() const { return wholeNumber(file_.value(Setting::Volume)).value_or(0); }

void GameSettings::setVolume(int percent) { file_.save({{Setting::Volume, std::to_string(percent)}}); }

// The setting holds the key by name; the result is empty when keyNamed() finds no key in it.
std::optional<QKeyCombination> GameSettings::key(Direction direction) const
{
    return keyNamed(file_.value(keySetting(direction)));
}

void GameSettings::setKey(Direction direction, std::optional<QKeyCombination> key)
{
    // No key is written out as the word none, so a direction left without a key is kept as a
    // choice.
    file_.save({{keySetting(direction), key ? keyName(*key) : std::string("none")}});
}

// Works the folder out afresh and needs no GameSettings object. A path says nothing about whether
// the file exists; an empty one means that there is no folder for it.
QString GameSettings::path()
{
    const auto place = folder();
    return place ? QString::fromStdString((*place / "moko-peririn.ini").string()) : QString();
}

}  // namespace moko
