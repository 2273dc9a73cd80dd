/*
 * Checks a lazy reference as it is read and keeps it as written, so that a later load can report a
 * mistake at the line that named the file.
 */
#include "engine/content/lazy_ref.h"

#include "engine/base/names.h"

#include <fmt/core.h>

namespace tt {

void LazyReference::Read(const Node& node, Reader& /*reader*/) {
    // Cleared first, so that a null or refused value leaves the reference unwritten.
    _reference = {};
    if (node.IsNull()) return;
    const std::string_view path = std::string_view(node.AsText()).substr(0, node.text.find(':'));
    if (path.starts_with('.') || path.starts_with('$'))
        node.Fail(fmt::format("'{}' is loaded when first used, so it must name a content file", node.text));
    if (!Content::Exists(path)) node.Fail(UnknownName("content file", path, Content::List("")));
    _reference = {.kind = Node::Kind::Scalar, .text = node.text, .file = node.file, .line = node.line};
}

std::string_view LazyReference::Path() const {
    const std::string_view reference = _reference.text;
    // Without a ':' the whole text is the path; "a/b:Sprite" gives "a/b".
    return reference.substr(0, reference.find(':'));
}

Entity* LazyReference::Load(const Wanted& wanted) const { return Content::LoadEntity(_reference, wanted); }

bool LazyReference::IsLoaded() const { return Content::IsLoaded(Path()); }

}  // namespace tt
