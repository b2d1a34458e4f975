// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/record.h"

#include <charconv>
#include <cstdio>

namespace moko::records {

namespace {

constexpr int centisecondsPerTick = static_cast<int>(rules::secondsPerTick * 100 + 0.5);
constexpr int firstYear = 2000;
constexpr int lastYear = 2999;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and
// back (the civil-day algorithms of H. Hinnant); no time zone is involved.
std::int64_t daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(yoe + era * 400) + (m <= 2), m, d};
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Reads exactly `digits` decimal digits at `at`, moving past them.
bool digitsAt(std::string_view text, std::size_t& at, std::size_t digits, int& value)
{
    if (text.size() < at + digits)
        return false;
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    at += digits;
    return true;
}

bool charAt(std::string_view text, std::size_t& at, char expected)
{
    if (at >= text.size() || text[at] != expected)
        return false;
    ++at;
    return true;
}

std::optional<std::int64_t> parseDate(std::string_view text)
{
    std::size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!digitsAt(text, at, 4, year) || !charAt(text, at, '-') || !digitsAt(text, at, 2, month) ||
        !charAt(text, at, '-') || !digitsAt(text, at, 2, day) || !charAt(text, at, 'T') ||
        !digitsAt(text, at, 2, hour) || !charAt(text, at, ':') || !digitsAt(text, at, 2, minute) ||
        !charAt(text, at, ':') || !digitsAt(text, at, 2, second) || !charAt(text, at, 'Z') || at != text.size())
        return std::nullopt;
    if (year < firstYear || year > lastYear || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

// A whole number of at most four digits, no sign.
std::optional<int> parseSmall(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text[0] == '-')
        return std::nullopt;
    return value;
}

// "S.CC" with whole centiseconds that make whole ticks.
std::optional<int> parseTicks(std::string_view text)
{
    const auto dot = text.find('.');
    if (dot == std::string_view::npos || text.size() - dot != 3 || dot == 0 || dot > 6)
        return std::nullopt;
    int whole = 0, hundredths = 0;
    std::size_t at = 0;
    if (!digitsAt(text, at, dot, whole))
        return std::nullopt;
    ++at;
    if (!digitsAt(text, at, 2, hundredths))
        return std::nullopt;
    const int centiseconds = whole * 100 + hundredths;
    if (centiseconds % centisecondsPerTick != 0)
        return std::nullopt;
    return centiseconds / centisecondsPerTick;
}

}  // namespace

bool offeredSpeed(int speed) { return speed >= slowestSpeed && speed <= fastestSpeed; }

std::string seconds(int ticks)
{
    const int centiseconds = ticks * centisecondsPerTick;
    char text[24];
    std::snprintf(text, sizeof text, "%d.%02d", centiseconds / 100, centiseconds % 100);
    return text;
}

std::string line(const Record& record)
{
    const std::int64_t days = record.date >= 0 ? record.date / 86400 : (record.date - 86399) / 86400;
    const int inDay = static_cast<int>(record.date - days * 86400);
    const Civil date = civilFromDays(days);
    char text[128];
    std::snprintf(text, sizeof text, "date=%04d-%02d-%02dT%02d:%02d:%02dZ speed=%d score=%d time=%s\n", date.year,
                  date.month, date.day, inDay / 3600, inDay / 60 % 60, inDay % 60, record.speed, record.score,
                  seconds(record.ticks).c_str());
    return text;
}

std::optional<Record> parse(std::string_view text)
{
    // Four fields, each once, in any order, separated by single spaces;
    // a field the game does not know is passed over.
    Record record;
    unsigned seen = 0;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view field = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        const auto equals = field.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = field.substr(0, equals);
        const std::string_view value = field.substr(equals + 1);
        unsigned bit = 0;
        if (key == "date") {
            const auto date = parseDate(value);
            if (!date)
                return std::nullopt;
            record.date = *date;
            bit = 1;
        } else if (key == "speed") {
            const auto speed = parseSmall(value);
            if (!speed || !offeredSpeed(*speed))
                return std::nullopt;
            record.speed = *speed;
            bit = 2;
        } else if (key == "score") {
            const auto score = parseSmall(value);
            if (!score || *score > winningScore)
                return std::nullopt;
            record.score = *score;
            bit = 4;
        } else if (key == "time") {
            const auto ticks = parseTicks(value);
            if (!ticks)
                return std::nullopt;
            record.ticks = *ticks;
            bit = 8;
        } else {
            continue;
        }
        if (seen & bit)
            return std::nullopt;
        seen |= bit;
    }
    // A game takes a tick at least, and at most the whole time of each climb it made and of the one it lost.
    const int longest = ticksPerClimb * (record.score == winningScore ? record.score : record.score + 1);
    if (seen != 15 || record.ticks < 1 || record.ticks > longest)
        return std::nullopt;
    return record;
}

bool better(const Record& a, const Record& b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.ticks != b.ticks)
        return a.ticks < b.ticks;
    return a.date < b.date;
}

}  // namespace moko::records
