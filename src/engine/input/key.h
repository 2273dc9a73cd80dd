#pragma once

#include <optional>
#include <string_view>

namespace tt {

/// A key of the keyboard. Letters, digits and function keys are each a run, so `A + 2` is `C`.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Escape, Enter, Tab, Backspace, Shift, Control,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Control) + 1;

/// The key called "D", "7", "F5", "Right", "Space" and so on, in either case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace tt
