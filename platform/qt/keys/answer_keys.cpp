// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT
#include "platform/qt/keys/answer_keys.h"

#include "platform/qt/keys/key_name.h"
#include "platform/qt/keys/keys.h"

namespace moko {

namespace {

// Decides what a pressed key means to the game. KeyMap::give and answer() both turn away
// modifiers, the game's own keys and the media and system keys, then make a Key with keyOf and
// look it up through KeyMap::owner. A direction's key is answered with its arrow's code, any other
// key with its own. keyRule puts named keys to the same test by giving them to a fresh map.
constexpr Qt::KeyboardModifiers shortcutModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Qt's keys from Back to the last media key, and those from Select on
// (Sleep, Play, Context1, Camera, ...), are the keyboard's media and system
// keys, save the input methods' and the dead keys in between, which type.
bool isMediaOrSystem(int key)
{
    // AltGr and Mode_switch lie in this range too, so isModifier has to catch them.
    const bool typing = key >= 0x01001100 && key <= 0x010012ff;
    const bool media = key >= Qt::Key_Back && key <= Qt::Key_MediaLast && !typing;
    return media || (key >= Qt::Key_Select && key < Qt::Key_unknown);
}

}  // namespace

// The number pad's arrows (Num Lock off) are the arrows themselves.
Key keyOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Relies on Qt numbering Left, Up, Right and Down consecutively.
    const bool arrow = key >= Qt::Key_Left && key <= Qt::Key_Down;
    return {key, modifiers.testFlag(Qt::KeypadModifier) && !arrow};
}

Key arrowKey(Direction direction)
{
    static constexpr std::array<int, 4> arrows{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    return {arrows[index(direction)], false};
}

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

bool isGameKey(int key)
{
    switch (key) {
    case Qt::Key_F1:
    case Qt::Key_F10:
    case Qt::Key_F11:
    case Qt::Key_Menu:
    case Qt::Key_Pause:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

std::optional<KeyMap::Refusal> KeyMap::give(Direction direction, int key, Qt::KeyboardModifiers modifiers)
{
    // Shift is not among the shortcut modifiers, so Shift+W is taken as W, while Ctrl+Escape
    // already stops here as Modifier.
    if (isModifier(key) || (modifiers & shortcutModifiers)) return Refusal::Modifier;
    // Tested before isGameKey, which also holds for Escape and would report GameKey instead.
    if (key == Qt::Key_Escape) return Refusal::Escape;
    if (isGameKey(key)) return Refusal::GameKey;
    if (isMediaOrSystem(key)) return Refusal::NotAnAnswer;
    const Key given = keyOf(key, modifiers);
    // The direction itself is left out of the search, so its own arrow or present key is not
    // Taken; its arrow then empties the extra slot.
    if (owner(given, direction)) return Refusal::Taken;
    extra_[index(direction)] = given == arrowKey(direction) ? std::nullopt : std::optional(given);
    return std::nullopt;
}

const KeyRule& keyRule()
{
    struct GivenInTurn : KeyRule {
        std::array<std::optional<KeyRefusal>, 4> judge(
            const std::array<std::optional<std::string>, 4>& names) const override
        {
            std::array<std::optional<KeyRefusal>, 4> refused;
            KeyMap map;
            for (Direction direction : directions) {
                const std::size_t i = static_cast<std::size_t>(direction);
                if (!names[i]) continue;
                const auto key = keyNamed(*names[i]);
                // An accepted key stays in the map, so the same name under a later direction is
                // refused as Taken; a refused name claims nothing.
                refused[i] = key ? map.give(direction, key->key(), key->keyboardModifiers()) : KeyRefusal::NotAKey;
            }
            return refused;
        }
    };
    static const GivenInTurn rule;
    return rule;
}

std::optional<Direction> KeyMap::owner(Key key, std::optional<Direction> except) const
{
    for (Direction d : directions) {
        if (d != except && (key == arrowKey(d) || extra(d) == key)) return d;
    }
    return std::nullopt;
}

std::optional<Direction> KeyMap::direction(Key key) const { return owner(key); }

std::optional<Answer> answer(int key, Qt::KeyboardModifiers modifiers, const KeyMap& map)
{
    if (isModifier(key) || (modifiers & shortcutModifiers) || isMediaOrSystem(key) || isGameKey(key)) {
        return std::nullopt;
    }
    const std::int16_t shift = shiftState(modifiers);
    // The code is the arrow's but the shift state is the press's own: with W given to Up, Shift+W
    // gives code 38 and shift 1.
    if (const auto direction = map.direction(keyOf(key, modifiers))) return Answer{answer(*direction).keyCode, shift};
    return Answer{virtualKeyCode(key, modifiers), shift};
}

Answer answer(Direction direction) { return Answer{virtualKeyCode(arrowKey(direction).key, Qt::NoModifier), 0}; }

}  // namespace moko
