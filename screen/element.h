// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

// The elements of the game window, in the order the layout table creates them.
// The names are the game's own, and the rules and the table keep them; the
// window's code calls the things by what they are. Glossary:
//   Picture1  the help panel          Command1  the Back button (戻る)
//   aso       遊び方, how to play     start     the START button
//   Label1    the time label (残り)   Timer1    the game's clock
//   buta      pig: buta(0) the one on the tree, buta(1), buta(2) its stock faces
//   maru      circle, ya  arrow: the stock pictures the indicator copies
//   houkou    the direction indicator beside the tree
//   Image1, Image2, Image4  the trunk, the treetop, the ground
//   Form1     the window itself, as a surface to write text on
// The indexed groups carry their index in the name (buta0 is buta(0)).
namespace moko {

enum class Element {
    Picture1,  // help panel
    Command1,  // Back, on the help panel
    aso,       // How to play
    start,     // START
    Timer1,
    Image2,  // treetop
    Image4,  // ground
    buta0,   // the pig on the tree
    Label1,  // remaining time
    buta2,   // stock pig, normal face
    buta1,   // stock pig, alarmed face
    maru1,   // stock small circle
    houkou,  // the indicator
    maru0,   // stock large circle
    ya0,     // stock arrows: left, down, up, right
    ya3,
    ya1,
    ya2,
    Image1,  // trunk
    Form1,   // the window itself, as a surface to write text on
};

inline constexpr int elementCount = static_cast<int>(Element::Image1) + 1;

}  // namespace moko
