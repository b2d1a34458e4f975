// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "settings/settings_text.h"
#include "tests/settings/named_keys.h"

#include <gtest/gtest.h>

#include <map>

using moko::Setting;
using moko::SettingsText;
using Kind = SettingsText::Problem::Kind;

namespace {

// A cut-down copy of SettingsText::Problem, with just the fields the tables spell out; the reason
// a key was refused is left out.
struct Problem {
    Kind kind;
    int line;
    std::string name;
    // EXPECT_EQ on the vectors below needs this; it compares all three fields.
    bool operator==(const Problem&) const = default;
};

// GoogleTest finds this through the type's namespace and prints a mismatch as kind number, @,
// line, colon and name.
std::ostream& operator<<(std::ostream& out, const Problem& p)
{
    return out << static_cast<int>(p.kind) << '@' << p.line << ':' << p.name;
}

// A setting without a value gets no entry, so comparing maps also proves that refused settings
// were left unset and not given a default.
std::map<Setting, std::string> values(const SettingsText& text)
{
    std::map<Setting, std::string> found;
    for (const auto& rule : moko::settingRules) {
        if (const auto& value = text.value(rule.setting)) found[rule.setting] = *value;
    }
    return found;
}

// Keeps the order in which the parser reports, so the tables must list their problems in that
// order too.
std::vector<Problem> problems(const SettingsText& text)
{
    std::vector<Problem> found;
    for (const auto& p : text.problems()) found.push_back({p.kind, p.line, p.name});
    return found;
}

TEST(SettingsText, TakesWhatTheGameOffersAndNamesTheRest)
{
    // The line numbers in problems start at 1 and count every line of the text, section headings
    // included.
    struct Case {
        const char* what;
        std::string text;
        std::map<Setting, std::string> values;
        std::vector<Problem> problems;
    };
    // Some rows pin down less obvious rules. One old size line fills both width and height, and
    // can be refused twice under the same line number. Speed 020 is kept as written. A repeated
    // setting takes its last line even when that is bad: volume=50 then volume=51 leaves no volume
    // at all. Names are case-sensitive, so Speed is unknown. Of two keys set to S, key.left keeps
    // it and key.down is refused.
    const Case cases[] = {
        {"the file of version 1.0",
         "[window]\nsize=@Size(522 550)\nstate=full screen\n\n[game]\nspeed=80\n",
         {{Setting::Width, "522"}, {Setting::Height, "550"}, {Setting::State, "fullscreen"}, {Setting::Speed, "80"}},
         {}},
        {"version 1.0's file, damaged by hand",
         "[window]\nsize=@Size(-500 2147483647)\nstate=sideways\n[game]\nspeed=@Variant(\\0\\0\\0\\x7f)\nfoo=1\n[section\n",
         {},
         {{Kind::Refused, 2, "width"},
          {Kind::Refused, 2, "height"},
          {Kind::Refused, 3, "state"},
          {Kind::Refused, 5, "speed"},
          {Kind::UnknownName, 6, "game/foo"},
          {Kind::NotASetting, 7, "[section"}}},
        {"every setting, with comments and spaces",
         "# mine\n; also mine\n\n width = 600\nheight=580\r\nstate=maximised\nspeed = 020\nsound=off\nvolume=25\n"
         "key.left=A\nkey.up=Num+8\nkey.right=none\nkey.down=Space",
         {{Setting::Width, "600"},
          {Setting::Height, "580"},
          {Setting::State, "maximised"},
          {Setting::Speed, "020"},
          {Setting::Sound, "off"},
          {Setting::Volume, "25"},
          {Setting::KeyLeft, "A"},
          {Setting::KeyUp, "Num+8"},
          {Setting::KeyRight, "none"},
          {Setting::KeyDown, "Space"}},
         {}},
        {"values out of range or not offered",
         "width=0\nheight=32769\nspeed=75\nspeed=1000\nspeed=abc\nspeed=\nvolume=60\nsound=yes\nstate=normal \n"
         "key.left=Ctrl+A\nkey.up=W,X\nkey.down=NoSuchKey\n",
         {{Setting::State, "normal"}},
         {{Kind::Refused, 1, "width"},
          {Kind::Refused, 2, "height"},
          {Kind::Refused, 3, "speed"},
          {Kind::Refused, 4, "speed"},
          {Kind::Refused, 5, "speed"},
          {Kind::Refused, 6, "speed"},
          {Kind::Refused, 7, "volume"},
          {Kind::Refused, 8, "sound"},
          {Kind::Refused, 10, "key.left"},
          {Kind::Refused, 11, "key.up"},
          {Kind::Refused, 12, "key.down"}}},
        {"keys the Keys window refuses",
         "key.up=Shift\nkey.left=S\nspeed=50\nkey.down=S\n",
         {{Setting::Speed, "50"}, {Setting::KeyLeft, "S"}},
         {{Kind::KeyRefused, 1, "key.up"}, {Kind::KeyRefused, 4, "key.down"}}},
        {"the last word counts, a bad one included",
         "speed=70\nspeed=60\nvolume=50\nvolume=51\n",
         {{Setting::Speed, "60"}},
         {{Kind::Refused, 4, "volume"}}},
        {"lines that are no setting",
         "hello\n=5\nSpeed=70\n",
         {},
         {{Kind::NotASetting, 1, "hello"}, {Kind::UnknownName, 2, ""}, {Kind::UnknownName, 3, "Speed"}}},
        {"a value nested 50,000 deep",
         "speed=" +
             [] {
                 // Builds 450,000 characters of openings that are never closed. A parser that
                 // called itself once for each could run out of stack; what is expected is one
                 // ordinary refusal.
                 std::string deep;
                 for (int i = 0; i < 50000; ++i) deep += "@Variant(";
                 return deep;
             }(),
         {},
         {{Kind::Refused, 1, "speed"}}},
    };
    for (const Case& c : cases) {
        // Adds the case's description to any failure below, since all cases share the same lines.
        SCOPED_TRACE(c.what);
        // Declared before text, so the rule outlives the parsed object that was given its address.
        const NamedKeys keys;
        const auto text = SettingsText::parse(c.text, &keys);
        // The result is dereferenced next, so an empty one has to end the test here.
        ASSERT_TRUE(text);
        EXPECT_EQ(values(*text), c.values);
        EXPECT_EQ(problems(*text), c.problems);
    }
}

// Damage is told apart from a bad line: parse gives no object at all, where a bad line would give
// an object with a problem listed.
TEST(SettingsText, BytesThatAreNoTextAreDamage)
{
    // The length 10 is needed to carry the zero byte, as a plain literal would end before it. The
    // other three texts are not valid UTF-8.
    for (const std::string& bytes : {std::string("speed=70\n\0", 10), std::string("speed=\xff\xfe"),
                                     std::string("state=\xc0\xaf"), std::string("speed=\xed\xa0\x80")}) {
        EXPECT_FALSE(SettingsText::parse(bytes)) << bytes;
    }
    // Characters beyond ASCII are no damage in themselves when they are properly encoded.
    EXPECT_TRUE(SettingsText::parse("# もこ-ぺりりん\n"));
}

// Speed stands twice. The new value takes the place of the first line and the second goes, so no
// older value is left to win as the last word. Unknown and bad lines stay where they are, the
// unfinished last line gets its newline, and sound, which had no line, is added at the end.
TEST(SettingsText, AChangeRewritesOnlyItsLine)
{
    auto text = SettingsText::parse("# my speed\nspeed=70\nmine=kept\nspeed=60\nbad line\nvolume=50");
    ASSERT_TRUE(text);
    text->set(Setting::Speed, "30");
    text->set(Setting::Sound, "off");
    EXPECT_EQ(text->text(), "# my speed\nspeed=30\nmine=kept\nbad line\nvolume=50\nsound=off\n");
    EXPECT_EQ(text->value(Setting::Speed), "30");
}

// Setting one value rewrites the whole text here: the section headings and the blank line go, and
// the size line becomes separate width and height lines.
TEST(SettingsText, TheFileOfVersionOneIsWrittenAnewInThePlainForm)
{
    auto text = SettingsText::parse("[window]\nsize=@Size(522 550)\nstate=normal\n\n[game]\nspeed=80\n");
    ASSERT_TRUE(text);
    text->set(Setting::Speed, "40");
    const std::string written = text->text();
    // Cuts off everything up to the first newline, so the wording of the first line is not
    // checked, just that there is one.
    EXPECT_EQ(written.substr(written.find('\n') + 1), "width=522\nheight=550\nstate=normal\nspeed=40\n");
    // Reading the result back must give the same values and no problems, which also shows that the
    // skipped first line is one the parser accepts.
    const auto again = SettingsText::parse(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(values(*again), values(*text));
    EXPECT_TRUE(again->problems().empty());
}

}  // namespace
