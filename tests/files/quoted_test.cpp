// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <gtest/gtest.h>

namespace {

// Compares text from outside with the exact form in which it is to be shown: quoted, escaped onto
// one line and cut when too long. Each test walks a table of inputs and wanted results, one for
// quoted on a whole text, the other for quotedReason on messages made of a source and a reason.
TEST(Quoted, ShowsAtMostFortyCharactersOnOneLine)
{
    struct Case {
        std::string outside;
        std::string shown;
    };
    // Some literals are split because a hex escape would take in a following "a" or "e". The limit
    // counts characters of the input, not of the output: 50 newlines show as 40 escapes. In the
    // last case each stray byte counts as one, so 20 + 2 + 18 make the 40.
    const Case cases[] = {
        {"75", "'75'"},
        {"--bogus", "'--bogus'"},
        {"", "''"},
        {"it's a\\b", "'it\\'s a\\\\b'"},
        {"two\nlines\r\t", "'two\\nlines\\r\\t'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {"\x7f\xc2\x9b", "'\\x7f\\x9b'"},  // DEL, and the C1 escape
        {"\xff\xfe"
         "a",
         "'\\xff\\xfea'"},  // bytes that are no character
        {"\xe2\x80\xae"
         "evil",
         "'\\u202eevil'"},  // a right-to-left override
        {"もこ-ぺりりん", "'もこ-ぺりりん'"},
        {std::string(40, 'x'), "'" + std::string(40, 'x') + "'"},
        {std::string(100000, 'x'), "'" + std::string(40, 'x') + "'..."},
        {std::string(50, '\n'), "'" +
                                    [] {
                                        std::string s;
                                        for (int i = 0; i < 40; ++i) s += "\\n";
                                        return s;
                                    }() +
                                    "'..."},
        {std::string(41, 'x').replace(20, 1, "\xe3\x81"),
         "'" + std::string(20, 'x') + "\\xe3\\x81" + std::string(18, 'x') + "'..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(moko::files::quoted(c.outside), c.shown);
    }
}

// A library's message keeps its reason: only the outside part before the
// first ": " is quoted and cut.
TEST(Quoted, ASystemsMessageKeepsItsReason)
{
    struct Case {
        std::string message;
        std::string shown;
    };
    // The part before the d's has 26 characters, so the cut at 40 keeps 14 of them.
    const std::string path = "/usr/lib/x86_64-linux-gnu/" + std::string(40, 'd') + "/libSDL2-2.0.so.0";
    // The reason is escaped but not quoted, and has a longer limit of its own: of 300 r's, 200 are
    // kept before the dots.
    const Case cases[] = {
        {"ALSA: Couldn't open audio device: No such file or directory",
         "'ALSA': Couldn't open audio device: No such file or directory"},
        {"libSDL2-2.0.so.0: cannot open shared object file: No such file or directory",
         "'libSDL2-2.0.so.0': cannot open shared object file: No such file or directory"},
        {path + ": undefined symbol: SDL_GameControllerOpen",
         "'" + path.substr(0, 40) + "'...: undefined symbol: SDL_GameControllerOpen"},
        {"no colon at all", "'no colon at all'"},
        {"dev: two\nlines\x1b", "'dev': two\\nlines\\x1b"},
        {"dev: " + std::string(300, 'r'), "'dev': " + std::string(200, 'r') + "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(moko::files::quotedReason(c.message), c.shown);
    }
}

}  // namespace
