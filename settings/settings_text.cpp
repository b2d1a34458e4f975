// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "settings/settings_text.h"

#include <algorithm>

namespace moko {

namespace {

// Turns the settings file's bytes into lines and accepted values, and the lines back into bytes.
// parse() checks the encoding, keeps each raw line, and hands assignments to take(), by way of
// takeOld() when they stand under a section. judgeKeys() runs last, once the final value of each
// direction's key is known. set() changes a value and its line together, so that text() gives back
// what value() says.
constexpr std::string_view heading = "# もこ-ぺりりん: one name=value a line; see man 6 moko-peririn";

// Dropping '\r' lets files with CRLF line ends read the same. The result points into the caller's
// text.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0) return false;
        // The lead byte gives the sequence's length. 0 marks bytes that cannot lead: 0x80 to 0xbf
        // only continue a sequence, 0xc0 and 0xc1 would be overlong, and 0xf5 upwards would pass
        // U+10FFFF.
        std::size_t length = c < 0x80                 ? 1
                             : c >= 0xc2 && c <= 0xdf ? 2
                             : c >= 0xe0 && c <= 0xef ? 3
                             : c >= 0xf0 && c <= 0xf4 ? 4
                                                      : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xc0) != 0x80) return false;
        }
        // Overlong forms and surrogates.
        const auto second = static_cast<unsigned char>(length > 1 ? bytes[i + 1] : 0);
        // 0xed 0xa0 would begin the surrogates at U+D800, and 0xf4 0x90 would pass U+10FFFF.
        if ((c == 0xe0 && second < 0xa0) || (c == 0xed && second > 0x9f) || (c == 0xf0 && second < 0x90) ||
            (c == 0xf4 && second > 0x8f)) {
            return false;
        }
        i += length;
    }
    return true;
}

// "@Size(522 550)", as version 1.0 wrote a size.
bool oldSize(std::string_view value, std::string_view& width, std::string_view& height)
{
    constexpr std::string_view open = "@Size(";
    // The first test also turns away an empty value, before back() needs a character. "@Size("
    // alone ends in '(' and fails, so the length below cannot wrap round.
    if (value.substr(0, open.size()) != open || value.back() != ')') return false;
    const std::string_view inside = value.substr(open.size(), value.size() - open.size() - 1);
    const auto space = inside.find(' ');
    if (space == std::string_view::npos) return false;
    // The parts are not checked here: "522" and "550" go on to take(), which holds them to the
    // table's range.
    width = inside.substr(0, space);
    height = inside.substr(space + 1);
    return true;
}

}  // namespace

std::optional<SettingsText> SettingsText::parse(std::string_view bytes, const KeyRule* keys)
{
    if (!isUtf8(bytes)) return std::nullopt;
    SettingsText file;
    std::string section;
    int number = 0;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const std::string_view raw = bytes.substr(0, end);
        // A final '\n' adds no empty line: "a\n" is one line, "a\nb" is two.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        ++number;
        // Stored untrimmed and before any check, so that comments and unknown lines come back out
        // of text() as they were.
        file.lines_.push_back({std::string(raw), std::nullopt});
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (line.front() == '[' && line.back() == ']' && line.size() > 2) {
            section = line.substr(1, line.size() - 2);
            // One section line marks the whole file as old, and the next set() then rewrites all
            // of it.
            file.old_ = true;
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            file.problems_.push_back({Problem::Kind::NotASetting, number, std::string(line), {}});
            continue;
        }
        // Only the first '=' divides the line; a value may contain more.
        const std::string_view name = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (section.empty()) {
            const auto setting = settingNamed(name);
            // Tagged even if take() refuses the value, so that set() replaces the bad line instead
            // of adding a second one.
            file.lines_.back().setting = setting;
            file.take(number, name, value, setting);
        } else {
            file.takeOld(number, section, name, value);
        }
    }
    if (keys) file.judgeKeys(*keys);
    return file;
}

void SettingsText::judgeKeys(const KeyRule& keys)
{
    std::array<std::optional<std::string>, 4> names;
    for (std::size_t i = 0; i < keySettings.size(); ++i) {
        const auto& value = values_[static_cast<std::size_t>(keySettings[i])];
        // "none" is passed on as no key, so it is never judged as a key's name.
        if (value && *value != "none") names[i] = *value;
    }
    const auto refused = keys.judge(names);
    for (std::size_t i = 0; i < keySettings.size(); ++i) {
        if (!refused[i]) continue;
        const auto at = static_cast<std::size_t>(keySettings[i]);
        const Problem::Kind kind =
            *refused[i] == KeyRefusal::NotAKey ? Problem::Kind::Refused : Problem::Kind::KeyRefused;
        // Copies the value before the reset below. This relies on judge() refusing only keys it
        // was given, since an absent value cannot be dereferenced.
        problems_.push_back({kind, lineOf_[at], std::string(rule(keySettings[i]).name), *values_[at], *refused[i]});
        values_[at].reset();
    }
    // Said in the order of the file's lines.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
}

// A refused line also clears an earlier good one: volume=50 followed by volume=80 leaves no value,
// so the default applies and not 50.
void SettingsText::take(int number, std::string_view name, std::string_view value, std::optional<Setting> setting)
{
    if (!setting) {
        problems_.push_back({Problem::Kind::UnknownName, number, std::string(name), std::string(value)});
        return;
    }
    auto& kept = values_[static_cast<std::size_t>(*setting)];
    if (accepts(rule(*setting), value)) {
        kept = std::string(value);
        lineOf_[static_cast<std::size_t>(*setting)] = number;
    } else {
        kept.reset();  // the last line for a setting is the one that counts
        problems_.push_back({Problem::Kind::Refused, number, std::string(rule(*setting).name), std::string(value)});
    }
}

void SettingsText::takeOld(int number, std::string_view section, std::string_view name, std::string_view value)
{
    if (section == "window" && name == "size") {
        std::string_view width, height;
        if (oldSize(value, width, height)) {
            // Each half is judged alone: "@Size(0 550)" has its width refused, as the least is 1,
            // while the height 550 is kept.
            take(number, "width", width, Setting::Width);
            take(number, "height", height, Setting::Height);
        } else {
            problems_.push_back({Problem::Kind::Refused, number, "size", std::string(value)});
        }
    } else if (section == "window" && name == "state") {
        take(number, "state", value == "full screen" ? std::string_view("fullscreen") : value, Setting::State);
    } else if (section == "game" && name == "speed") {
        take(number, "speed", value, Setting::Speed);
    } else {
        // The section goes into the name, so volume under [game] is reported as "game/volume".
        problems_.push_back(
            {Problem::Kind::UnknownName, number, std::string(section) + '/' + std::string(name), std::string(value)});
    }
}

const std::optional<std::string>& SettingsText::value(Setting setting) const
{
    return values_[static_cast<std::size_t>(setting)];
}

// The value is not checked here: callers pass one that accepts() has taken. It is stored first, so
// that the rewrite of an old file already includes it.
void SettingsText::set(Setting setting, std::string_view value)
{
    values_[static_cast<std::size_t>(setting)] = std::string(value);
    if (old_) {
        // Version 1.0's file had only what the game wrote: it is written anew.
        lines_.assign(1, {std::string(heading), std::nullopt});
        old_ = false;
        // Only held values get a line, in the table's order; settings left at their default are
        // not written out.
        for (const SettingRule& each : settingRules) {
            if (const auto& kept = values_[static_cast<std::size_t>(each.setting)]) {
                lines_.push_back({std::string(each.name) + '=' + *kept, each.setting});
            }
        }
        return;
    }
    if (lines_.empty()) lines_.push_back({std::string(heading), std::nullopt});
    const std::string line = std::string(rule(setting).name) + '=' + std::string(value);
    bool written = false;
    // The first line for the setting is replaced where it stands and later ones go: volume=25, a
    // comment, volume=50 becomes volume=75 and the comment after setting 75.
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (it->setting != setting) {
            ++it;
        } else if (!written) {
            it->text = line;
            written = true;
            ++it;
        } else {
            it = lines_.erase(it);  // a setting given twice keeps one line
        }
    }
    if (!written) {
        // Past a last line without its end.
        lines_.push_back({line, setting});
    }
}

std::string SettingsText::text() const
{
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += '\n';
    }
    return out;
}

}  // namespace moko
