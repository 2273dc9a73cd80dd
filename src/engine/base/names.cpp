/*
 * Helps with names in content and in messages: it suggests the nearest valid name, shortens C++
 * class names and checks relative paths.
 */
#include "engine/base/names.h"

#include <fmt/core.h>
#include <boost/core/demangle.hpp>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace tt {
namespace {

// Counts the letters to insert, delete or replace, keeping one row of the usual table: row[i] is
// the distance from the letters read so far to the first i letters of `to`. From "bit" to "bite"
// it is 1.
std::size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : from) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (letter == to[i - 1] ? 0 : 1);
            // The old row[i] is kept, as it is the diagonal neighbour of the next column.
            diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

}  // namespace

std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string> valid) {
    if (valid.empty()) return fmt::format("unknown {} '{}'", kind, name);
    const auto nearest =
        std::ranges::min_element(valid, {}, [name](const std::string& other) { return EditDistance(name, other); });
    return fmt::format("unknown {} '{}'; the nearest is '{}'", kind, name, *nearest);
}

std::string ClassName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    if (name.starts_with("tt::")) name.erase(0, 4);
    // Ref passes typeid(T*), so "tt::Entity*" comes out as "Entity".
    if (name.ends_with('*')) name.pop_back();
    return name;
}

bool IsInsideFolder(std::string_view path) {
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        return false;
    }
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // A slash at the start or the end, or two in a row, shows up here as an empty part.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace tt
