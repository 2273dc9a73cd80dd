#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// A mistake in content. The text begins with the file and line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a content file. Accessors throw a ContentError when the value is of another kind.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;  ///< Set on the entries of a map.
    std::string text;
    std::vector<Node> items;  ///< The elements of a list or the entries of a map, in the order written.
    std::string_view file;
    int line = 0;

    /// `file` must outlive the node.
    static Node Parse(const std::string& yaml, std::string_view file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// A null value counts as empty.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// The map's entry with that key, or null.
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    const Node& Require(std::string_view name) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view reason) const;
};

}  // namespace tt
