/*
 * Finds a key by name in a table whose positions must match the order of Key, ignoring case.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tt {

namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Left", "Right", "Up", "Down", "Space", "Escape", "Enter", "Tab", "Backspace", "Shift", "Control",
};
// clang-format on
static_assert(kNames.back() == "Control");

// Takes unsigned char because std::tolower is undefined for negative values other than EOF.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

// The index is the key: "c" matches entry 2, Key::C. Lengths must agree too, so "F1" never matches
// "F10".
std::optional<Key> KeyNamed(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (std::ranges::equal(kNames[i], name, SameLetter)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace tt
