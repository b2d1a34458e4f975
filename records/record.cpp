// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/record.h"

#include "game/number_text.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace moko::records {

namespace {

namespace chrono = std::chrono;

// Converts records to and from the text line they are kept as, and ranks one against another.
// line() builds its text from seconds() and isoDate(). parse() splits a line into fields, hands
// each value to parseDate, parseTicks or parseSmall, and marks the field in a bit set, which shows
// up repeated and missing fields. Only then does it check the fields against each other, and one
// bad known field refuses the whole line.
constexpr int centisecondsPerTick = static_cast<int>(rules::secondsPerTick * 100 + 0.5);
constexpr int firstYear = 2000;
constexpr int lastYear = 2999;
constexpr int slowestReaction = 9999;  // ms: the longest an arrow is ever up, and some

// The fields that are small whole numbers, with the values they may take.
struct Small {
    std::string_view key;
    // Both bounds are themselves allowed.
    int least, most;
};
// The order matters: an entry's index is its slot in parse()'s numbers and decides its bit in
// seen. Moving an entry means changing the masks and the slots read there.
constexpr Small smalls[] = {
    {"speed", slowestSpeed, fastestSpeed},
    {"score", 0, winningScore},
    {"right", 0, 9999},
    {"wrong", 0, 9999},
    {"early", 0, 9999},
    {"late", 0, 9999},
    {"median", 1, slowestReaction},
    {"fastest", 1, slowestReaction},
    {"arrow", slowestArrow, fastestSpeed},
};

// Reads exactly `digits` decimal digits at `at`, moving past them.
bool digitsAt(std::string_view text, std::size_t& at, std::size_t digits, int& value)
{
    // On failure `at` stays where it was, but value may hold part of a number, so it is read only
    // after success.
    if (text.size() < at + digits) return false;
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += digits;
    return true;
}

bool charAt(std::string_view text, std::size_t& at, char expected)
{
    if (at >= text.size() || text[at] != expected) return false;
    ++at;
    return true;
}

std::optional<std::int64_t> parseDate(std::string_view text)
{
    // The six numbers are set by the chain of checks below and read only once all of it has
    // passed. The last check, at against the size, refuses anything after the 'Z'.
    std::size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!digitsAt(text, at, 4, year) || !charAt(text, at, '-') || !digitsAt(text, at, 2, month) ||
        !charAt(text, at, '-') || !digitsAt(text, at, 2, day) || !charAt(text, at, 'T') ||
        !digitsAt(text, at, 2, hour) || !charAt(text, at, ':') || !digitsAt(text, at, 2, minute) ||
        !charAt(text, at, ':') || !digitsAt(text, at, 2, second) || !charAt(text, at, 'Z') || at != text.size())
        return std::nullopt;
    const chrono::year_month_day date{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                      chrono::day{static_cast<unsigned>(day)}};
    // ok() refuses days the month lacks, such as 30 February. A leap second written as 60 is
    // refused too.
    if (year < firstYear || year > lastYear || !date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const auto time = chrono::sys_days{date} + chrono::hours{hour} + chrono::minutes{minute} + chrono::seconds{second};
    return chrono::duration_cast<chrono::seconds>(time.time_since_epoch()).count();
}

// A whole number of at most four digits, no sign.
std::optional<int> parseSmall(std::string_view text)
{
    // Leading zeros count towards the length: "0100" is short enough, "00100" is not.
    if (text.size() > 4) return std::nullopt;
    return wholeNumber(text);
}

// "S.CC" with whole centiseconds that make whole ticks.
std::optional<int> parseTicks(std::string_view text)
{
    const auto dot = text.find('.');
    // The 3 is the dot and its two digits. At most six digits before the dot keep the centiseconds
    // below 100,000,000, well within an int.
    if (dot == std::string_view::npos || text.size() - dot != 3 || dot == 0 || dot > 6) return std::nullopt;
    int whole = 0, hundredths = 0;
    std::size_t at = 0;
    if (!digitsAt(text, at, dot, whole)) return std::nullopt;
    ++at;
    if (!digitsAt(text, at, 2, hundredths)) return std::nullopt;
    // At 5 centiseconds a tick, "431.25" gives 43125 and so 8625 ticks, while "431.27" leaves a
    // remainder and is refused rather than rounded.
    const int centiseconds = whole * 100 + hundredths;
    if (centiseconds % centisecondsPerTick != 0) return std::nullopt;
    return centiseconds / centisecondsPerTick;
}

}  // namespace

bool Record::won() const { return score == winningScore; }

bool offeredSpeed(int speed) { return speed >= slowestSpeed && speed <= fastestSpeed; }
bool offeredArrow(int arrow) { return arrow >= slowestArrow && arrow <= fastestSpeed; }

std::string seconds(int ticks)
{
    // Whole numbers throughout, so that parseTicks gets the same ticks back. The two-digit padding
    // matters: one tick is "0.05", not "0.5".
    const int centiseconds = ticks * centisecondsPerTick;
    char text[24];
    std::snprintf(text, sizeof text, "%d.%02d", centiseconds / 100, centiseconds % 100);
    return text;
}

std::string isoDate(std::int64_t date)
{
    const chrono::sys_seconds time{chrono::seconds{date}};
    // floor goes to the earlier midnight even for dates before 1970, so the time of day is not
    // negative.
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day ymd{day};
    const chrono::hh_mm_ss clock{time - day};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string line(const Record& record)
{
    char text[224];
    // snprintf returns the length it needed, so used is a valid offset only while the text fits.
    // Values in the ranges parse() accepts fit with room to spare; a new field has to be counted
    // against the buffer's size.
    int used = std::snprintf(text, sizeof text, "date=%s speed=%d score=%d time=%s", isoDate(record.date).c_str(),
                             record.speed, record.score, seconds(record.ticks).c_str());
    // Left out at full speed, where parse() falls back on the Record's default of 100.
    if (record.arrow != fastestSpeed)
        used += std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), " arrow=%d", record.arrow);
    if (const auto& r = record.reactions) {
        used += std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used),
                              " right=%d wrong=%d early=%d late=%d", r->right, r->wrong, r->early, r->late);
        // Zeros must not be written for an untimed game: parse() takes no time below 1 and would
        // refuse the line.
        if (r->timed())
            std::snprintf(text + used, sizeof text - static_cast<std::size_t>(used), " median=%d fastest=%d", r->median,
                          r->fastest);
    }
    return std::string(text) + '\n';
}

std::optional<Record> parse(std::string_view text)
{
    // The four first fields must be there, each field at most once, in any
    // order, separated by single spaces; a field the game does not know is
    // passed over, so that a newer game's lines read here.
    Record record;
    int numbers[std::size(smalls)] = {};
    unsigned seen = 0;
    constexpr unsigned needed = 1 | 2 | 4 | 8, counts = 16 | 32 | 64 | 128, times = 256 | 512;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view field = text.substr(0, space);
        // Two spaces in a row leave an empty field, which has no '=' and refuses the line. A
        // single space at the very end is let through.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        const auto equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = field.substr(0, equals);
        const std::string_view value = field.substr(equals + 1);
        unsigned bit = 0;
        if (key == "date") {
            const auto date = parseDate(value);
            if (!date) return std::nullopt;
            record.date = *date;
            bit = 1;
        } else if (key == "time") {
            const auto ticks = parseTicks(value);
            if (!ticks) return std::nullopt;
            record.ticks = *ticks;
            bit = 2;
        } else {
            std::size_t known = 0;
            // The first letter first: most keys differ there, and a whole comparison costs a call.
            while (known < std::size(smalls) &&
                   (key.empty() || key[0] != smalls[known].key[0] || key != smalls[known].key))
                ++known;
            // An unknown field sets no bit, so it may be repeated, but it still needs its '='.
            if (known == std::size(smalls)) continue;
            const auto number = parseSmall(value);
            if (!number || *number < smalls[known].least || *number > smalls[known].most) return std::nullopt;
            numbers[known] = *number;
            // Bits 1 and 2 belong to date and time, so the table starts at 4: score, at index 1,
            // gets 8, and arrow, at index 8, gets 1024.
            bit = 4u << known;
        }
        if (seen & bit) return std::nullopt;
        seen |= bit;
    }
    record.speed = numbers[0];
    record.score = numbers[1];
    // Without the field numbers[8] is 0, which is no arrow speed, so the default has to stand.
    if (seen & 1024) record.arrow = numbers[8];
    const Reactions reactions{numbers[2], numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]};
    // A game takes a tick at least, and at most the whole time of each climb it made and of the one it lost.
    const int longest = ticksPerClimb * (record.score == winningScore ? record.score : record.score + 1);
    // A score of 3 allows the time of four climbs, a win at 10 that of ten, as no lost climb
    // follows it. An empty line also ends here, with no bits seen.
    if ((seen & needed) != needed || record.ticks < 1 || record.ticks > longest) return std::nullopt;
    // The reactions come whole or not at all: the four counts, and both times or neither.
    if ((seen & (counts | times)) != 0) {
        const bool timesWhole =
            (seen & times) == 0 || ((seen & times) == times && reactions.fastest <= reactions.median);
        // Times are those of right answers, so they cannot come with right=0. Counts without times
        // are accepted.
        if ((seen & counts) != counts || !timesWhole || ((seen & times) != 0 && reactions.right == 0))
            return std::nullopt;
        record.reactions = reactions;
    }
    return record;
}

// Two games equal in all three are not better either way round, which the sorted search in
// BestGames::add relies on. Ten climbs beat nine however long they took; speed plays no part,
// since each kind has its own table.
bool better(const Record& a, const Record& b)
{
    if (a.score != b.score) return a.score > b.score;
    if (a.ticks != b.ticks) return a.ticks < b.ticks;
    return a.date < b.date;
}

}  // namespace moko::records
