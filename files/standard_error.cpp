// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "files/files.h"

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace moko::files {

namespace {

constexpr int shownCharacters = 40;
constexpr int shownReason = 200;

// The length of the UTF-8 character at the start of `text` and its code
// point, or 0 when the bytes there are no character.
std::size_t character(std::string_view text, char32_t& point)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(0);
    std::size_t length = 0;
    if (first < 0x80) {
        point = first;
        return 1;
    }
    if (first >= 0xc2 && first <= 0xdf) {
        length = 2;
        point = first & 0x1f;
    } else if (first >= 0xe0 && first <= 0xef) {
        length = 3;
        point = first & 0x0f;
    } else if (first >= 0xf0 && first <= 0xf4) {
        length = 4;
        point = first & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        point = (point << 6) | (byte(i) & 0x3f);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

// Controls, and the characters that break a line or turn the text around.
bool printable(char32_t point)
{
    if (point < 0x20 || (point >= 0x7f && point < 0xa0)) return false;
    if (point == 0x2028 || point == 0x2029 || point == 0x061c || point == 0x200e || point == 0x200f) return false;
    if ((point >= 0x202a && point <= 0x202e) || (point >= 0x2066 && point <= 0x2069)) return false;
    return true;
}

void escape(std::string& out, char32_t point)
{
    char buffer[16];
    switch (point) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    std::snprintf(buffer, sizeof buffer, point < 0x100 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(point));
    out += buffer;
}

// Up to `most` characters of outside text, escaped; what is left of it stays in `outside`.
void shownPart(std::string& out, std::string_view& outside, int most, bool quoting)
{
    int shown = 0;
    while (!outside.empty() && shown < most) {
        char32_t point = 0;
        const std::size_t length = character(outside, point);
        if (length == 0) {
            escape(out, static_cast<unsigned char>(outside.front()));  // a byte that is no character
            outside.remove_prefix(1);
        } else {
            if (quoting && (point == '\\' || point == '\'')) {
                out += '\\';
                out += static_cast<char>(point);
            } else if (printable(point)) {
                out.append(outside.substr(0, length));
            } else {
                escape(out, point);
            }
            outside.remove_prefix(length);
        }
        ++shown;
    }
}

void putLine(std::string whole)
{
    whole += '\n';
    // Whatever the C library holds for standard error goes first.
    std::fflush(stderr);
    ssize_t put = 0;
    do {
        put = write(STDERR_FILENO, whole.data(), whole.size());
    } while (put < 0 && errno == EINTR);
}

}  // namespace

std::string quoted(std::string_view outside)
{
    std::string out = "'";
    shownPart(out, outside, shownCharacters, true);
    out += '\'';
    if (!outside.empty()) out += "...";
    return out;
}

std::string quotedReason(std::string_view message)
{
    const auto colon = message.find(": ");
    if (colon == std::string_view::npos || colon == 0) return quoted(message);
    std::string out = quoted(message.substr(0, colon)) + ": ";
    std::string_view reason = message.substr(colon + 2);
    shownPart(out, reason, shownReason, false);
    if (!reason.empty()) out += "...";
    return out;
}

void sayOnStandardError(std::string_view line)
{
    std::string whole(programName);
    whole += ": ";
    whole += line;
    putLine(std::move(whole));
}

void passOnToStandardError(std::string_view line) { putLine(std::string(line)); }

}  // namespace moko::files
