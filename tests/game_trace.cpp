// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

// game_trace: plays a script of events through the game's rules and prints the
// state after each one, as one JSON object a line. It is how the rules are
// checked from outside.
//
// Events, one a line: tick | key N | start | aso | back | rand X
// (rand X queues X, 0 <= X < 1, as the next random value; it prints nothing).
// Message boxes close at once. A line it cannot read (one longer than
// longestLine is refused as soon as that much of it is read, so a line with
// no end costs neither memory nor time), a random value needed when none is
// queued, or a script or trace that cannot be read or written stops it with a
// message and exit status 2.

#include "game/form1.h"
#include "tests/support/recording_surface.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using moko::Element;
using moko::RecordingSurface;

struct BadLine {
    std::string why;
};

// No event comes near this: the longest are a key code or a random value.
constexpr std::streamsize longestLine = 512;

// A piece of a script line as it may be shown in a message: cut short, so a
// huge line gives a short message, and with every byte that is not printable
// ASCII written as \xNN, so no control sequence reaches the terminal. A line
// refused for its length was not read to its end: its size is not known.
std::string shown(std::string_view text, bool readToTheEnd = true)
{
    constexpr std::size_t longest = 40;
    std::string out;
    for (const char c : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        }
    }
    if (!readToTheEnd)
        out += "... (over " + std::to_string(longestLine) + " bytes)";
    else if (text.size() > longest)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

template <typename Number>
Number parseNumber(std::string_view text, std::string_view what)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw BadLine{"'" + shown(text) + "' is not " + std::string(what)};
    }
    return value;
}

std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string number(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return {buffer, end};
}

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string_view pictureName(Element picture)
{
    switch (picture) {
    case Element::maru1: return "small";
    case Element::maru0: return "large";
    case Element::ya0: return "left";
    case Element::ya1: return "up";
    case Element::ya2: return "right";
    case Element::ya3: return "down";
    case Element::buta0:
    case Element::buta2: return "normal";
    case Element::buta1: return "alarmed";
    default: return "none";
    }
}

std::string_view boolean(bool value) { return value ? "true" : "false"; }

class Trace {
public:
    Trace() : form_(surface_) { form_.Form_Load(); }

    // Plays one line; false when it printed nothing.
    bool play(std::string_view line)
    {
        const auto space = line.find(' ');
        const std::string_view verb = line.substr(0, space);
        const std::string_view argument = space == std::string_view::npos ? "" : trim(line.substr(space + 1));
        const bool takesArgument = verb == "key" || verb == "rand";
        if (takesArgument == argument.empty()) {
            throw BadLine{takesArgument ? "'" + std::string(verb) + "' needs a number"
                                        : "unknown event '" + shown(line) + "'"};
        }
        if (verb == "tick")
            form_.Timer1_Timer();
        else if (verb == "start")
            form_.START_Click();
        else if (verb == "aso")
            form_.aso_Click();
        else if (verb == "back")
            form_.Command1_Click();
        else if (verb == "key")
            form_.Form_KeyDown(parseNumber<std::int16_t>(argument, "a key code from -32768 to 32767"), 0);
        else if (verb == "rand") {
            const double value = parseNumber<double>(argument, "a number");
            // A negative zero would come back as a direction of -0.
            if (!(value >= 0 && value < 1) || std::signbit(value)) {
                throw BadLine{"a random value must be at least 0 and below 1"};
            }
            surface_.queueRandom(value);
            return false;
        } else {
            throw BadLine{"unknown event '" + shown(line) + "'"};
        }
        return true;
    }

    std::string state(std::string_view event)
    {
        std::string out = "{\"event\":" + quoted(event);
        const auto field = [&out](std::string_view key, const std::string& value) {
            out += ",\"" + std::string(key) + "\":" + value;
        };
        field("ypos", number(form_.ypos));
        field("count", number(form_.count));
        field("shown", number(form_.shown));
        field("dir", number(form_.dir));
        field("limit", number(form_.limit));
        field("score", number(form_.score));
        field("remain", number(form_.remain));
        field("houkou", quoted(pictureName(surface_.picture(Element::houkou))));
        field("pig", quoted(pictureName(surface_.picture(Element::buta0))));
        field("pig_top", number(surface_.position(Element::buta0).second));
        field("label", quoted(surface_.caption(Element::Label1)));
        field("timer", number(surface_.timerPeriod()));
        field("start", std::string(boolean(surface_.visible(Element::start))));
        field("aso", std::string(boolean(surface_.visible(Element::aso))));
        field("panel", std::string(boolean(surface_.visible(Element::Picture1))));
        std::string writes = "[";
        for (const auto& line : surface_.takeLines()) {
            if (writes.size() > 1) writes += ',';
            writes +=
                "[" + quoted(line.surface == Element::Picture1 ? "panel" : "window") + "," + quoted(line.text) + "]";
        }
        field("writes", writes + "]");
        std::string boxes = "[";
        for (const auto& box : surface_.takeBoxes()) {
            if (boxes.size() > 1) boxes += ',';
            boxes += "[" + quoted(box.title) + "," + quoted(box.prompt) + "]";
        }
        field("boxes", boxes + "]");
        surface_.takeEvents();  // the trace shows what the rules draw, not what they say
        return out + "}";
    }

private:
    RecordingSurface surface_;
    moko::Form1 form_;
};

[[noreturn]] void failed(const char* what, int error)
{
    std::cerr << "game_trace: cannot " << what << ": " << std::strerror(error) << '\n';
    std::exit(2);
}

}  // namespace

int main()
{
    // A reader that goes away is a failed write like any other, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    Trace trace;
    char raw[longestLine + 1];
    // Reading a line first writes out the states before it (std::cin is tied to
    // std::cout), so a failed write shows here, before the next line is read.
    for (long lineNumber = 1;; ++lineNumber) {
        std::cin.getline(raw, sizeof raw);
        if (!std::cout) failed("write the trace", errno);
        // What was read, less the end of line; nothing at all is the end of the script.
        std::streamsize length = std::cin.gcount();
        if (length == 0) break;
        if (std::cin.good()) --length;
        const std::string_view line = trim({raw, static_cast<std::size_t>(length)});
        try {
            // Full, and the line goes on.
            if (std::cin.fail()) throw BadLine{"unknown event '" + shown(line, false) + "'"};
            if (line.empty()) continue;
            if (trace.play(line)) std::cout << trace.state(line) << '\n';
        } catch (const BadLine& bad) {
            std::cerr << "game_trace: line " << lineNumber << ": " << bad.why << '\n';
            return 2;
        } catch (const RecordingSurface::NoRandomValue& error) {
            std::cerr << "game_trace: line " << lineNumber << " (" << shown(line) << "): " << error.what()
                      << "; queue one with 'rand X' before it\n";
            return 2;
        }
    }
    if (std::ferror(stdin)) failed("read the script", errno);
    std::cout.flush();
    if (!std::cout) failed("write the trace", errno);
    return 0;
}
