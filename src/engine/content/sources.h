#pragma once

#include "engine/content/node.h"
#include "engine/content/read_ahead.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// Far beyond what any content file needs (the largest hold some tens of KiB). A larger file is refused unread.
inline constexpr std::size_t kLargestContentFile = 4 << 20;

/// The file of a content path, in the first of the folders that holds it.
std::optional<std::string> ContentFileIn(std::span<const std::string> folders, std::string_view path);

/// Content files as nodes, with `extends`, `rig` and `$Name` changes worked in. Mistakes throw a ContentError.
class Sources {
public:
    static bool Exists(std::string_view path);
    static std::vector<std::string> List(std::string_view folder);

    /// `referrer` gets the blame if there is no such file.
    Node Read(std::string_view path, const Node& referrer);
    /// For a node written inside another file.
    Node Extend(Node node);
    /// Adds bones and applies the changes that waited for them. It comes last, because a variant may swap the rig.
    void AddRigs(Node& object);
    /// Frees the files that are kept for extending. They are read again if needed.
    void ForgetBases() { _bases.clear(); }
    /// Starts parsing the file and those that it names on other threads.
    void ReadAhead(std::string_view path);

private:
    Node Parse(std::string_view path, const Node& referrer);
    const Node& Base(const Node& reference);

    std::set<std::string, std::less<>> _fileNames;    ///< What the nodes' `file` points to.
    std::map<std::string, Node, std::less<>> _bases;  ///< Files that were extended. Others are needed only once.
    std::vector<std::string> _beingRead;
    std::unique_ptr<tt::ReadAhead> _readAhead;  ///< Made when first asked, since it has threads.
};

/// "Tree#2" is an object named "Tree", and "BoxCollider#feet" a BoxCollider.
constexpr std::string_view WithoutLabel(std::string_view key) { return key.substr(0, key.find('#')); }

}  // namespace tt
