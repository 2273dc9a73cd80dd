/*
 * Parses YAML text into a tree of Node values and gives typed access to it. The parser sends
 * events to NodeBuilder, which keeps a stack of open lists and maps; each finished value goes into
 * the container on top, or becomes the root when none is open. Aliases are expanded into copies,
 * so the tree shares nothing. Errors in parsing and in the accessors become a ContentError that
 * begins with the place.
 */
#include "engine/content/node.h"

#include "engine/base/names.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace tt {
namespace {

/// Aliases of aliases can multiply a small file beyond any memory.
constexpr std::size_t kMostAliasedNodes = 200'000;
/// A map with fewer keys is searched for a repeated key; a larger one keeps its keys in a set, so that the check
/// costs no more than the map's length.
constexpr std::size_t kSearchedKeys = 16;

// Counts the node itself too: a list of three scalars is 4.
std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const Node& item : node.items) count += CountNodes(item);
    return count;
}

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class NodeBuilder : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string_view file) : _root{.file = file, .line = 1} {}
    Node TakeRoot() { return std::move(_root); }

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // A map's events alternate between key and value; this is set while a key waits for its
        // value.
        std::optional<Node> pendingKey;
        std::unordered_set<std::string> keys;  ///< Those of a large map.
    };

    /// Notes the key of the next entry, and says whether the map has it already.
    static bool IsRepeated(Open& map, const std::string& key) {
        // The set stays empty up to 16 entries. The 17th key first copies in those 16, and from
        // then on each new key is checked by inserting it.
        if (map.keys.empty()) {
            if (map.node.items.size() < kSearchedKeys) return map.node.Find(key) != nullptr;
            for (const Node& entry : map.node.items) map.keys.insert(entry.key);
        }
        return !map.keys.insert(key).second;
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(At(mark, Node::Kind::Null), anchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = At(mark, Node::Kind::Scalar);
        node.text = text;
        Finish(std::move(node), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto original = _anchors.find(anchor);
        // An anchor is stored only once its value is finished, so an alias within that value does
        // not find it yet.
        if (original == _anchors.end()) At(mark, Node::Kind::Null).Fail("an alias inside its own anchor");
        // The total runs over the whole document, and it is checked before the copy is made.
        // Aliases inside the original are already expanded, so they count in full.
        _aliasedNodes += CountNodes(original->second);
        if (_aliasedNodes > kMostAliasedNodes) At(mark, Node::Kind::Null).Fail("too many aliases");
        Finish(original->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({At(mark, Node::Kind::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({At(mark, Node::Kind::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node At(const YAML::Mark& mark, Node::Kind kind) const {
        // The parser counts lines from 0, messages from 1.
        return {.kind = kind, .file = _root.file, .line = mark.line + 1};
    }

    void Close() {
        // Taken off the stack first, because Finish treats the top of the stack as the parent.
        Open closed = std::move(_open.back());
        _open.pop_back();
        Finish(std::move(closed.node), closed.anchor);
    }

    // Every value passes through here, whether scalar, null, alias or closed container. In a map,
    // `hp: 5` calls it twice: "hp" becomes the pending key, then "5" is stored as an entry with
    // the key "hp".
    void Finish(Node node, YAML::anchor_t anchor) {
        // Copied before a key is set, so an alias elsewhere does not carry the key of the
        // original.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        if (parent.node.IsMap()) {
            if (!parent.pendingKey) {
                // Refuses null keys as well as lists and maps.
                if (!node.IsScalar()) node.Fail("a key must be plain text");
                if (IsRepeated(parent, node.text)) node.Fail(fmt::format("the key '{}' is given twice", node.text));
                parent.pendingKey = std::move(node);
                return;
            }
            node.key = std::move(parent.pendingKey->text);
            // An entry is placed at its key's line, even if the value starts further down or is an
            // alias to another place.
            node.line = parent.pendingKey->line;
            parent.pendingKey.reset();
        }
        parent.node.items.push_back(std::move(node));
    }

    Node _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchors;
    std::size_t _aliasedNodes = 0;
};

// With a key the message reads like "expected a whole number for 'hp', found 'ten'".
[[noreturn]] void FailExpecting(const Node& node, std::string_view wanted) {
    const std::string found = node.IsScalar() ? "'" + node.text + "'"
                              : node.IsList() ? "a list"
                              : node.IsMap()  ? "a map"
                                              : "nothing";
    node.Fail(fmt::format("expected {}{}, found {}", wanted, node.key.empty() ? "" : " for '" + node.key + "'", found));
}

template <class Number>
Number ParseNumber(const Node& node, std::string_view wanted) {
    std::string_view digits = node.text;
    // from_chars does not accept a leading '+', though YAML authors may write one.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole text must be used: "12px" fails, as does "3.5" for an int, which stops at the '.'.
    // A number out of range sets `error`, and so does the empty text of a null, a list or a map.
    if (error != std::errc() || end != digits.end()) FailExpecting(node, wanted);
    // "inf" and "nan" parse, but no tuning value can be endless or undefined.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(number)) FailExpecting(node, "a finite number");
    }
    return number;
}

}  // namespace

Node Node::Parse(const std::string& yaml, std::string_view file) {
    std::istringstream stream(yaml);
    NodeBuilder builder(file);
    try {
        // Reads the first document only. A ContentError thrown by the builder is no
        // YAML::Exception, so it passes the catch with its own place intact.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Node{.file = file, .line = error.mark.line + 1}.Fail("bad YAML: " + error.msg);
    }
    return builder.TakeRoot();
}

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return text;
}

bool Node::AsBool() const {
    // Needs no check of the kind, since only a scalar has text. Other spellings, such as "yes" or
    // "True", are refused.
    if (text != "true" && text != "false") FailExpecting(*this, "true or false");
    return text == "true";
}

int Node::AsInt() const { return ParseNumber<int>(*this, "a whole number"); }

float Node::AsFloat() const { return ParseNumber<float>(*this, "a number"); }

const std::vector<Node>& Node::AsList() const {
    // A key with nothing after it is null and has no items, so it reads as an empty list.
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return items;
}

const Node* Node::Find(std::string_view name) const {
    const auto entry = std::ranges::find(items, name, &Node::key);
    // On a list or a scalar this gives null rather than throwing.
    return IsMap() && entry != items.end() ? &*entry : nullptr;
}

// as_const picks the const overload; without it this would call itself without end.
Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

const Node& Node::Require(std::string_view name) const {
    const Node* entry = Find(name);
    if (!entry) Fail(fmt::format("the key '{}' is missing", name));
    return *entry;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Throws at the first unknown key, with that entry's line. A null passes, but a list or a
    // scalar is refused by AsMap.
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(keys, entry.key) != keys.end()) continue;
        entry.Fail(UnknownName("key", entry.key, std::vector<std::string>(keys.begin(), keys.end())));
    }
}

std::string Node::Where() const { return line > 0 ? fmt::format("{}:{}", file, line) : std::string(file); }

void Node::Fail(std::string_view reason) const { throw ContentError(fmt::format("{}: {}", Where(), reason)); }

}  // namespace tt
