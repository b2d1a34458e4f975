// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#pragma once

#include "game/direction.h"

#include <Qt>

#include <array>
#include <cstdint>
#include <optional>

namespace moko {

// A key as the player presses it: Qt's key, and whether it is on the number
// pad (the pad's 8 is not the 8 above the letters). Letters are the same key
// with or without Shift.
struct Key {
    int key = 0;
    bool keypad = false;
    bool operator==(const Key&) const = default;
};
Key keyOf(int key, Qt::KeyboardModifiers modifiers);
// The direction's own arrow key: the one table of the arrow keys.
Key arrowKey(Direction direction);

// Shift, Ctrl, Alt, AltGr, Super, Meta, Hyper and the lock keys that change
// what other keys type: pressed alone they are not an answer.
bool isModifier(int key);

// The game's own keys, whatever the game is doing: F1 (help), F10 and the
// menu key (the menu), F11 (full screen), Pause, and Escape (pause, leave full
// screen, go back). Never an answer, never given to a direction.
bool isGameKey(int key);

// Each direction answers to its arrow and to at most one more key of the
// player's choosing; none by default, the game as made.
class KeyMap {
public:
    enum class Refusal {
        Modifier,     // a modifier, or a key with Ctrl, Alt or Super held
        NotAnAnswer,  // a media or system key: the game never sees it
        Taken,        // another direction's arrow or key
        GameKey,      // one of the game's own keys (isGameKey)
    };

    std::optional<Key> extra(Direction direction) const { return extra_[index(direction)]; }
    // Gives the direction this key besides its arrow (its own arrow gives it
    // none), or says why not and changes nothing.
    std::optional<Refusal> give(Direction direction, int key, Qt::KeyboardModifiers modifiers);
    // A key taken from the settings: left out when it would be refused.
    void giveKept(Direction direction, std::optional<Key> key);
    void clear(Direction direction) { extra_[index(direction)].reset(); }
    // The direction a key answers, by its arrow or by the key given to it.
    std::optional<Direction> direction(Key key) const;
    // The direction that owns a key, other than `except`.
    std::optional<Direction> owner(Key key, std::optional<Direction> except = std::nullopt) const;

    bool operator==(const KeyMap&) const = default;

private:
    std::array<std::optional<Key>, 4> extra_{};
};

// What a key press hands to the rules' key handler, as the handler takes it.
struct Answer {
    std::int16_t keyCode;
    std::int16_t shift;
    bool operator==(const Answer&) const = default;
};

// A key press as the player's answer: a key given to a direction becomes
// that arrow; a modifier alone, a key with Ctrl, Alt or Super held (the
// desktop's and the game's shortcuts) and the media and system keys (volume,
// brightness, play, sleep, ...) and the game's own keys are no answer. Every other
// key is judged, as the game has always judged any key.
std::optional<Answer> answer(int key, Qt::KeyboardModifiers modifiers, const KeyMap& map);
// The direction's answer, as its arrow key pressed alone gives it.
Answer answer(Direction direction);

}  // namespace moko
