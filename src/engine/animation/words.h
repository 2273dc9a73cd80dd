#pragma once

// Clips and controllers pack several values into one line of text. These take such a line apart.

#include "engine/content/node.h"

#include <string_view>
#include <vector>

namespace tt {

std::string_view Trimmed(std::string_view text);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> Pieces(std::string_view text, char separator = ' ');
/// Takes a trailing '?' off the name, and tells whether there was one.
bool TakeOptionalMark(std::string_view& name);

/// A scalar that reports errors at the line of `where`.
Node ScalarAt(const Node& where, std::string_view text);
/// The elements of a list, or the one value that stands for it.
std::vector<Node> OneOrMany(const Node& node);

}  // namespace tt
