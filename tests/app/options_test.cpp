/*
 * Runs the command-line parser on short argument lists and checks the options it returns, the text
 * of the exception it throws, or the help it prints. All tests go through the local Parse, which
 * supplies the program's name.
 */
#include "app/options.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include <filesystem>

namespace tt {
namespace {

// The first argument is by convention the program's own name, so one is put in front and counted.
// The list is taken by value, which leaves the caller's table unchanged.
std::optional<Options> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tooth-and-tremor");
    return Options::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, TakeAFolderAndASeedAsGiven) {
    // The largest number that 64 bits hold; the next one up is among the refused seeds below.
    const std::optional<Options> options = Parse({"--data-dir", "saves here", "--seed", "18446744073709551615"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->world.dataDir, "saves here");
    EXPECT_EQ(options->world.seed, 18446744073709551615u);
    EXPECT_EQ(Parse({"--seed", "0"})->world.seed, 0);
}

// An empty folder name, or the root by any name, would put the saves at the root of the file system, and a seed that
// does not fit would be another seed than the one asked for.
TEST(OptionsTest, RefuseAnEmptyFolderAndASeedThatIsNotOne) {
    const std::string link = std::filesystem::temp_directory_path() / fmt::format("tooth-and-tremor-root-{}", getpid());
    // A link left by an earlier run with the same process id would make the creation below throw.
    std::filesystem::remove(link);
    std::filesystem::create_directory_symlink("/", link);
    // Points into `link`, which must stay unchanged for as long as the table is used.
    const char* const kLinkToRoot = link.c_str();
    const std::pair<std::vector<const char*>, std::string_view> mistakes[] = {
        {{"--data-dir", ""}, "--data-dir needs the name of a folder"},
        {{"--data-dir="}, "--data-dir"},
        {{"--data-dir", "/"}, "--data-dir needs a folder of its own, not the root of the file system ('/')"},
        {{"--data-dir", "//"}, "not the root of the file system"},
        {{"--data-dir", "/tmp/.."}, "not the root of the file system"},
        {{"--data-dir", kLinkToRoot}, "not the root of the file system"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed takes a whole number"},
        {{"--seed", "+5"}, "--seed takes a whole number"},
        {{"--seed", "12x"}, "--seed takes a whole number"},
        {{"--seed", ""}, "--seed takes a whole number"},
    };
    for (const auto& [arguments, message] : mistakes) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(arguments, " ")));
        try {
            Parse(arguments);
            // Reached only if nothing was thrown; the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
    // Removes the link itself, not the root it points to.
    std::filesystem::remove(link);
    // Unlike "/tmp/.." this leads to /tmp, not the root, and the name comes back as typed.
    EXPECT_EQ(Parse({"--data-dir", "/tmp/saves/.."})->world.dataDir, "/tmp/saves/..") << "a folder, whatever its name";
}

// The help lists what a player may want first, and the rest under a heading of its own.
TEST(OptionsTest, HelpListsThePlayersOptionsAndThenTheDevelopers) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Parse({"--help"}));
    const std::string help = testing::internal::GetCapturedStdout();
    const std::size_t developers = help.find("For developers");
    ASSERT_NE(developers, std::string::npos) << help;
    for (const char* player : {"Where saves and settings are kept", "WxH [1280x720]", "The size of the window",
                               "Fill the display; F11 switches while playing"}) {
        // A missing text gives npos, the largest value, so it fails this comparison too.
        EXPECT_LT(help.find(player), developers) << player;
    }
    for (const char* developer :
         {"Start from this scene of content/scenes", "Fix the random numbers", "Read content from here"}) {
        const std::size_t at = help.find(developer);
        // Here npos would pass as "after", so it has to be ruled out separately.
        EXPECT_TRUE(at != std::string::npos && at > developers) << developer;
    }
}

}  // namespace
}  // namespace tt
