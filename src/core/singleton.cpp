/*
 * Builds a snake-case path from a class name, splitting before each capital past the start:
 * AIColor gives resources/a_i_color.
 */
#include "core/singleton.h"

#include <cctype>

namespace tt {

std::string ResourcePath(std::string_view className) {
    std::string file;
    for (const unsigned char letter : className) {
        if (std::isupper(letter) && !file.empty()) file += '_';
        file += static_cast<char>(std::tolower(letter));
    }
    return "resources/" + file;
}

}  // namespace tt
