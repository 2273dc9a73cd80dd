/*
 * Splits lines of text into words and wraps words as nodes. Trimmed and Pieces return views into
 * the caller's text, which must outlive them, while ScalarAt makes its own copy.
 */
#include "engine/animation/words.h"

#include <algorithm>

namespace tt {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Without a further separator find gives npos, and the minimum turns that into the rest of
        // the text.
        const std::size_t end = std::min(text.find(separator), text.size());
        if (const std::string_view piece = Trimmed(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        // Steps over the separator too, but never past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

bool TakeOptionalMark(std::string_view& name) {
    if (!name.ends_with('?')) return false;
    name.remove_suffix(1);
    return true;
}

Node ScalarAt(const Node& where, std::string_view text) {
    return {.kind = Node::Kind::Scalar, .text = std::string(text), .file = where.file, .line = where.line};
}

std::vector<Node> OneOrMany(const Node& node) { return node.IsList() ? node.items : std::vector{node}; }

}  // namespace tt
