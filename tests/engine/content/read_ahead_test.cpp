/*
 * Compares nodes that a ReadAhead loads from disk with the same YAML parsed directly. Write puts a
 * text both on disk and in _written, Parsed reads the second copy, and Dump flattens a tree so
 * that one comparison covers nested items too. The order is fixed: write the files, Ask or Follow,
 * then Take by path.
 */
#include "engine/content/read_ahead.h"
#include "journey/temporary_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tt {
namespace {

namespace fs = std::filesystem;

/// Everything that the loader reads of a node.
std::string Dump(const Node& node) {
    std::string text =
        fmt::format("{}:{}:{}:{}:{}(", static_cast<int>(node.kind), node.key, node.text, node.file, node.line);
    for (const Node& item : node.items) text += Dump(item);
    return text + ")";
}

class ReadAheadTest : public testing::Test {
protected:
    void Write(const std::string& path, const std::string& yaml) {
        fs::create_directories((_folder / path).parent_path());
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // test reads it.
        std::ofstream(_folder / (path + ".yaml")) << yaml;
        _written[path] = yaml;
    }

    std::string Parsed(const std::string& path) const {
        // The label is the path without its folder, since Dump includes the file name and both
        // trees must agree on it.
        return Dump(Node::Parse(_written.at(path), fmt::format("{}.yaml", path)));
    }

    const TemporaryFolder _temporary{"tooth-and-tremor-test"};
    // Must stay below _temporary, as members are initialised in the order of their declaration.
    const fs::path _folder = _temporary.Path();
    std::map<std::string, std::string> _written;
};

TEST_F(ReadAheadTest, GivesWhatParsingGivesOnceForTheFileAndAllThatItNames) {
    Write("scenes/start", R"(
        children:
          Hero: {extends: [units/hero, units/base], Aim: {target: "units/foe:Aim"}}
          Crowd: {Spawner: {units: [units/foe]}})");
    Write("units/hero", "{rig: art/hero, Aim: {}}");
    Write("units/base", "{layer: Player}");
    Write("units/foe", "{extends: units/base}");
    Write("art/hero", "children: {jaw: {position: [1, 0]}}");
    ReadAhead readAhead({_folder}, {});
    // Asks for one file; the others are reached through extends, rig, the target before its colon
    // and the spawner's list. Two files name units/base, yet it is given once.
    readAhead.Ask("scenes/start");

    for (const std::string path : {"scenes/start", "units/hero", "units/base", "units/foe", "art/hero"}) {
        const std::optional<Node> node = readAhead.Take(path);
        ASSERT_TRUE(node) << path;
        EXPECT_EQ(Dump(*node), Parsed(path));
        EXPECT_FALSE(readAhead.Take(path)) << path << " is given twice";
    }
}

TEST_F(ReadAheadTest, LeavesToTheLoaderWhatItCannotGiveWhole) {
    Write("scenes/start", "{extends: units/broken, Probe: {target: units/hidden, peers: [units/absent]}}");
    Write("units/broken", "{a: [1, 2}");
    Write("units/hidden", "{}");
    ReadAhead readAhead({_folder}, {"units/hidden"});
    readAhead.Ask("scenes/start");
    ASSERT_TRUE(readAhead.Take("scenes/start"));

    // The loader reports the mistake in the broken file, and reads the hidden one from elsewhere.
    for (const std::string path : {"units/broken", "units/hidden", "units/absent"}) {
        EXPECT_FALSE(readAhead.Take(path)) << path;
    }
}

TEST_F(ReadAheadTest, FollowsWhatTheLoaderParsedItself) {
    Write("units/base", "{layer: Player}");
    // The base lies in the second folder, so a missing first one must not end the search.
    ReadAhead readAhead({fs::path("/nonexistent"), _folder}, {});
    readAhead.Ask("units/none");
    EXPECT_FALSE(readAhead.Take("units/none"));

    readAhead.Follow(Node::Parse("extends: units/base", "test.yaml"));
    const std::optional<Node> node = readAhead.Take("units/base");
    ASSERT_TRUE(node);
    EXPECT_EQ(Dump(*node), Parsed("units/base"));
}

}  // namespace
}  // namespace tt
