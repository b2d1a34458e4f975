// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include "screen/element.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The layout table: the window and everything on it, as the game was laid out.
// Positions and sizes are in twips, as stored; the window works in pixels.
namespace moko::layout {

inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) { return twips / twipsPerPixel; }

struct Rgb {
    std::uint8_t red, green, blue;
};

inline constexpr Rgb cyan{0, 255, 255};

enum class Kind { PictureBox, Button, Timer, Picture, Label };

struct Font {
    std::string_view face;
    double points;
    bool bold;
    int charset;  // 128: Japanese
};

struct Window {
    std::string_view caption;
    int width, height;  // client area, twips
    Rgb background;
};

struct Item {
    Element element;
    std::string_view name;
    Kind kind;
    Element parent;                // Element::Form1 for the window itself
    int left, top, width, height;  // twips; all 0 for the timer
    int tab;                       // keyboard order, -1 where the element takes no focus
    std::string_view caption;
    std::string_view picture;                      // file under screen/pictures, empty for none
    int layer;                                     // painting order of picture elements: lower first
    std::optional<Rgb> background = std::nullopt;  // none: the windowing layer's default
};

inline constexpr Window window{"もこ-ぺりりん", 3915, 4125, cyan};

inline constexpr Font labelFont{"ＭＳ Ｐゴシック", 14.25, true, 128};

// The pictures stack so that the treetop and the ground cover the ends of the
// trunk and the pig hugs the trunk from the front; the rest never overlap.
inline constexpr std::array<Item, elementCount> items{{
    {Element::Picture1, "Picture1", Kind::PictureBox, Element::Form1, 0, 0, 4215, 4575, 3, "", "", 0, cyan},
    {Element::Command1, "Command1", Kind::Button, Element::Picture1, 3120, 2640, 615, 375, 4, "戻る", "", 0},
    {Element::aso, "aso", Kind::Button, Element::Form1, 3000, 3120, 855, 375, 1, "遊び方", "", 0},
    {Element::start, "start", Kind::Button, Element::Form1, 3000, 3600, 855, 375, 0, "START", "", 0},
    {Element::Timer1, "Timer1", Kind::Timer, Element::Form1, 0, 0, 0, 0, -1, "", "", 0},
    {Element::Image2, "Image2", Kind::Picture, Element::Form1, 360, 0, 2250, 675, -1, "", "treetop.xpm", 1},
    {Element::Image4, "Image4", Kind::Picture, Element::Form1, 360, 3525, 2250, 675, -1, "", "ground.xpm", 1},
    {Element::buta0, "buta(0)", Kind::Picture, Element::Form1, 1560, 3000, 480, 480, -1, "", "pig.xpm", 2},
    {Element::Label1, "Label1", Kind::Label, Element::Form1, 2760, 1680, 1095, 375, 2, "残り", "", 0, cyan},
    {Element::buta2, "buta(2)", Kind::Picture, Element::Form1, 4200, 4500, 480, 480, -1, "", "pig.xpm", 2},
    {Element::buta1, "buta(1)", Kind::Picture, Element::Form1, 4200, 4500, 480, 480, -1, "", "pig_alarmed.xpm", 2},
    {Element::maru1, "maru(1)", Kind::Picture, Element::Form1, 5040, 4500, 480, 480, -1, "", "circle_small.xpm", 2},
    {Element::houkou, "houkou", Kind::Picture, Element::Form1, 3120, 2400, 495, 495, -1, "", "", 2},
    {Element::maru0, "maru(0)", Kind::Picture, Element::Form1, 4080, 4500, 480, 480, -1, "", "circle_large.xpm", 2},
    {Element::ya0, "ya(0)", Kind::Picture, Element::Form1, 5280, 4500, 480, 480, -1, "", "arrow_left.xpm", 2},
    {Element::ya3, "ya(3)", Kind::Picture, Element::Form1, 5280, 4500, 480, 480, -1, "", "arrow_down.xpm", 2},
    {Element::ya1, "ya(1)", Kind::Picture, Element::Form1, 4440, 4500, 480, 480, -1, "", "arrow_up.xpm", 2},
    {Element::ya2, "ya(2)", Kind::Picture, Element::Form1, 4440, 4500, 480, 480, -1, "", "arrow_right.xpm", 2},
    {Element::Image1, "Image1", Kind::Picture, Element::Form1, 1395, 600, 225, 3000, -1, "", "trunk.xpm", 0},
}};

constexpr const Item& item(Element e) { return items[static_cast<std::size_t>(e)]; }

}  // namespace moko::layout
