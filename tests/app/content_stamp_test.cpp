#include "app/content_stamp.h"

#include "engine/scene/world.h"
#include "engine/storage/files.h"

#include <filesystem>

namespace tt {
namespace {

namespace fs = std::filesystem;

class ContentStampTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(_folder);
        fs::create_directories(_folder / "content/menus");
        Files::Write((_folder / "content/menus/main.yaml").string(), "type: Object\n");
        _world.contentDir = (_folder / "content").string();
        _world.dataDir = (_folder / "data").string();
    }
    void TearDown() override { fs::remove_all(_folder); }

    const fs::path _folder = fs::temp_directory_path() / "tooth-and-tremor-content-stamp";
    WorldSettings _world;
};

TEST_F(ContentStampTest, AFingerprintChangesWithAnyFileAndOnlyThen) {
    const std::string first = ContentFingerprint(_world);
    EXPECT_THAT(first, testing::HasSubstr("menus/main.yaml 13 "));
    EXPECT_EQ(ContentFingerprint(_world), first);

    Files::Write((_folder / "content/menus/main.yaml").string(), "type: Objects\n");
    const std::string grown = ContentFingerprint(_world);
    EXPECT_NE(grown, first);

    Files::Write((_folder / "content/menus/extra.yaml").string(), "type: Object\n");
    EXPECT_NE(ContentFingerprint(_world), grown);
}

// The shipped content passes, so its stamp is written, and a start that finds the stamp whole checks nothing more.
TEST(ContentStamp, ACleanCheckOfTheShippedContentLeavesItsStamp) {
    const fs::path data = fs::temp_directory_path() / "tooth-and-tremor-shipped-stamp";
    fs::remove_all(data);
    const WorldSettings shipped{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR, .dataDir = data.string()};
    EXPECT_NO_THROW(RefuseFaultyContentOnce(shipped));
    EXPECT_EQ(Files::Read((data / "content.checked").string()), ContentFingerprint(shipped));
    fs::remove_all(data);
}

}  // namespace
}  // namespace tt
