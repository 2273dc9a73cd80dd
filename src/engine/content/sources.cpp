/*
 * Content paths become finished nodes here. Parse takes a node from an override, from the files
 * parsed ahead or from disk; Read and Extend work in what it extends, and AddRigs then lays the
 * result over its rig. All of this rests on Merge, which lays one node over another, and on
 * ApplyChanges, which carries a "$Name" entry to the descendant it names. Base caches the files
 * that others build on, while _beingRead holds the chain of files now being read, to catch a
 * cycle.
 */
#include "engine/content/sources.h"

#include "engine/base/names.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <unordered_map>

namespace tt {

std::optional<std::string> ContentFileIn(std::span<const std::string> folders, std::string_view path) {
    if (!IsInsideFolder(path)) return std::nullopt;
    for (const std::string& folder : folders) {
        std::string file = fmt::format("{}/{}.yaml", folder, path);
        // By the name itself, so that a link that leads nowhere is found, and reported as that.
        std::error_code unknown;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, unknown))) return file;
    }
    return std::nullopt;
}

namespace {

/// Rigs are templates too, written by the bake.
std::optional<std::string> FileOf(std::string_view path) {
    const std::array folders{World::Settings().contentDir, World::Settings().bakedDir};
    return ContentFileIn(folders, path);
}

/// A map that brings fewer keys than this to another finds each by searching; a larger one looks them up.
constexpr std::size_t kSearchedKeys = 16;

bool IsChange(const Node& entry) { return entry.key.starts_with('$'); }

std::optional<Node> Take(Node& map, std::string_view key) {
    Node* entry = map.Find(key);
    if (!entry) return std::nullopt;
    Node taken = std::move(*entry);
    map.items.erase(map.items.begin() + (entry - map.items.data()));
    return taken;
}

std::span<Node> ChildrenOf(Node& object) {
    Node* children = object.Find("children");
    return children && children->IsMap() ? std::span(children->items) : std::span<Node>();
}

/// "Name" or "Name/Child/...", fewest levels down first.
Node* FindDescendant(Node& object, std::string_view path) {
    // Only the nearest match of the first step is followed: for "Arm/Hand" the nearest Arm is
    // searched for Hand, and no other Arm is tried if it has none. A key "Tree#2" answers to
    // "Tree#2" and to "Tree".
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::vector<Node*> queue{&object};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Node& child : ChildrenOf(*queue[i])) {
            if (child.key == name || WithoutLabel(child.key) == name) {
                return slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

void ListDescendants(Node& object, std::vector<std::string>& names) {
    for (Node& child : ChildrenOf(object)) {
        names.push_back(child.key);
        ListDescendants(child, names);
    }
}

void Merge(Node& base, Node over);

/// Changes whose object is not there stay, for a rig or an enclosing template may still bring it.
void ApplyChanges(Node& object) {
    for (std::size_t i = 0; i < object.items.size();) {
        Node* target = IsChange(object.items[i]) ? FindDescendant(object, object.items[i].key.substr(1)) : nullptr;
        if (target) {
            // The merge must come before the erase, which shifts the items and would leave
            // `target` pointing at the wrong place. Then `i` stays, as the next entry has slid
            // into it.
            Merge(*target, std::move(object.items[i]));
            object.items.erase(object.items.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void Merge(Node& base, Node over) {
    // An empty entry laid over a map changes nothing, so "Arm:" without a value keeps the
    // inherited Arm.
    if (base.IsMap() && over.IsNull()) return;
    if (!base.IsMap() || !over.IsMap()) {
        // Unless both are maps, the new value replaces the old one whole, lists included, under
        // the old key. So "$Arm: remove" turns the child "Arm" into "Arm: remove", which
        // TemplateBuilder leaves out.
        over.key = std::move(base.key);
        base = std::move(over);
        return;
    }
    base.file = over.file;
    base.line = over.line;
    // A few keys are searched for; many are looked up, so that merging costs no more than the two maps' length.
    const bool isLarge = over.items.size() >= kSearchedKeys;
    // It holds indices and not pointers, because push_back below may move the items.
    std::unordered_map<std::string, std::size_t> indexOf;
    if (isLarge) {
        for (std::size_t i = 0; i < base.items.size(); ++i) indexOf.try_emplace(base.items[i].key, i);
    }
    for (Node& entry : over.items) {
        Node* inherited = nullptr;
        if (!isLarge) {
            inherited = base.Find(entry.key);
        } else if (const auto known = indexOf.find(entry.key); known != indexOf.end()) {
            inherited = &base.items[known->second];
        }
        if (inherited) {
            Merge(*inherited, std::move(entry));
        } else {
            if (isLarge) indexOf.try_emplace(entry.key, base.items.size());
            base.items.push_back(std::move(entry));
        }
    }
    // Only now, since a change and the child it names may come from different sides of the merge.
    ApplyChanges(base);
}

}  // namespace

bool Sources::Exists(std::string_view path) {
    return World::Settings().contentOverrides.contains(path) || FileOf(path);
}

std::vector<std::string> Sources::List(std::string_view folder) {
    const std::string root = World::Settings().contentDir;
    std::set<std::string> paths;
    if (!folder.empty() && !IsInsideFolder(folder)) return {};
    // Through links to folders too, since the files there load as any others.
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (const std::string& file : Files::Below(root + "/" + prefix)) {
        if (file.ends_with(".yaml"))
            paths.insert(prefix + file.substr(0, file.size() - std::string_view(".yaml").size()));
    }
    for (const auto& [path, yaml] : World::Settings().contentOverrides) {
        if (folder.empty() || path.starts_with(prefix)) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

Node Sources::Parse(std::string_view path, const Node& referrer) {
    if (!IsInsideFolder(path)) {
        referrer.Fail(
            fmt::format("'{}' is not a file inside the content: name it from there, as in fighters/rex", path));
    }
    std::optional<std::string> yaml;
    const auto& overrides = World::Settings().contentOverrides;
    // An override wins over the file, so it is asked first. A node from Take is returned at once,
    // since ReadAhead has already queued what it names; for text parsed below, Follow does that.
    if (const auto override = overrides.find(path); override != overrides.end()) {
        yaml = override->second;
    } else if (std::optional<Node> parsed = _readAhead ? _readAhead->Take(path) : std::nullopt) {
        return std::move(*parsed);
    } else if (const std::optional<std::string> file = FileOf(path)) {
        Files::Loaded loaded = Files::Load(*file, kLargestContentFile);
        // The file is there, so the reason why it gives nothing is the mistake to tell, not its name.
        const std::string name = fmt::format("{}.yaml", path);
        switch (loaded.refusal) {
            case Files::Refusal::None: break;
            case Files::Refusal::Absent: Node{.file = name}.Fail("this is a link that leads to no file");
            case Files::Refusal::Denied: Node{.file = name}.Fail("the game may not read this file");
            case Files::Refusal::NotAFile: Node{.file = name}.Fail("this is no plain file, so it is not read");
            case Files::Refusal::TooLarge:
                Node{.file = name}.Fail(
                    fmt::format("the file holds {} bytes, and no content file may hold more than {}", loaded.size,
                                kLargestContentFile));
            case Files::Refusal::Failed: Node{.file = name}.Fail("the file cannot be read");
        }
        yaml = std::move(loaded.text);
    }
    if (!yaml && referrer.line == 0) {
        // Asked for by the game itself, so the missing file is the place to name.
        const std::string file = fmt::format("{}.yaml", path);
        Node{.file = file}.Fail(fmt::format("the game needs this file, and it is missing ({})",
                                            UnknownName("content file", path, List(""))));
    }
    if (!yaml) referrer.Fail(UnknownName("content file", path, List("")));
    // Nodes keep pointing at this string, and a set does not move its elements. Inserting a known
    // name gives the one already there.
    Node node = Node::Parse(*yaml, *_fileNames.insert(fmt::format("{}.yaml", path)).first);
    if (_readAhead) _readAhead->Follow(node);
    return node;
}

void Sources::ReadAhead(std::string_view path) {
    if (!_readAhead) {
        std::set<std::string, std::less<>> overridden;
        // Overridden paths are kept from the threads, which read only files; Parse answers them
        // before it turns to Take.
        for (const auto& [overriddenPath, yaml] : World::Settings().contentOverrides) overridden.insert(overriddenPath);
        _readAhead = std::make_unique<tt::ReadAhead>(
            std::vector{World::Settings().contentDir, World::Settings().bakedDir}, std::move(overridden));
    }
    _readAhead->Ask(path);
}

Node Sources::Read(std::string_view path, const Node& referrer) {
    if (const auto known = _bases.find(path); known != _bases.end()) return known->second;
    // If a extends b and b extends a, the second read of a finds it still in the chain and fails,
    // instead of recursing without end.
    if (std::ranges::find(_beingRead, path) != _beingRead.end())
        referrer.Fail(fmt::format("'{}' extends itself", path));
    _beingRead.emplace_back(path);
    try {
        Node node = Extend(Parse(path, referrer));
        _beingRead.pop_back();
        return node;
    } catch (const ContentError&) {
        // Without this a failed path would stay in the chain, and the next read of it would be
        // reported as a cycle.
        _beingRead.pop_back();
        throw;
    }
}

const Node& Sources::Base(const Node& reference) {
    const std::string& path = reference.AsText();
    if (const auto known = _bases.find(path); known != _bases.end()) return known->second;
    // Read runs first and may add further bases. Map elements stay in place, so references given
    // out earlier hold until ForgetBases. If Read throws, nothing is cached for this path.
    return _bases.emplace(path, Read(path, reference)).first->second;
}

Node Sources::Extend(Node node) {
    if (!node.IsMap()) return node;
    // Children and changes are extended first, so that their own bases are worked in before this
    // node is laid over its bases.
    for (Node& child : ChildrenOf(node)) child = Extend(std::move(child));
    for (Node& entry : node.items) {
        if (IsChange(entry)) entry = Extend(std::move(entry));
    }

    Node result{.kind = Node::Kind::Map, .key = node.key};
    if (const std::optional<Node> bases = Take(node, "extends")) {
        // Bases are laid down in order and the node itself last: with speed 1 in the first base
        // and 2 in the second, the result is 2 unless the node sets its own. A single path counts
        // as a list of one.
        for (const Node& base : bases->IsList() ? std::span(bases->items) : std::span(&*bases, 1))
            Merge(result, Base(base));
        // Being abstract is not inherited; the node's own mark is merged below and stays.
        Take(result, "abstract");
    }
    Merge(result, std::move(node));
    return result;
}

void Sources::AddRigs(Node& object) {
    if (!object.IsMap()) return;
    // Children go first, so that changes here can reach what the children's rigs bring.
    for (Node& child : ChildrenOf(object)) AddRigs(child);
    if (const std::optional<Node> rig = Take(object, "rig")) {
        // A copy, so the cached rig stays as it was for other objects. The object is laid over it
        // and its own values win, but Merge keeps the key of the base, so that is set by hand.
        Node rigged = Base(*rig);
        rigged.key = object.key;
        Merge(rigged, std::move(object));
        object = std::move(rigged);
    }
    ApplyChanges(object);
    if (const auto change = std::ranges::find_if(object.items, IsChange); change != object.items.end()) {
        std::vector<std::string> names;
        ListDescendants(object, names);
        change->Fail(UnknownName("descendant", change->key.substr(1), names));
    }
}

}  // namespace tt
