/*
 * Gives Links::Open four strings that it must refuse, each leaving exactly one error, and one web
 * address that must then be the sole entry in Links::Opened.
 */
#include "engine/platform/links.h"

#include "support/world_test.h"

namespace tt {
namespace {

using OpeningLinks = WorldTest;

TEST_F(OpeningLinks, OnlyWebAddressesAreAccepted) {
    for (const char* refused : {"", "file:///etc/passwd", "--help", "https://example.org/a b"}) {
        EXPECT_FALSE(Links::Open(refused)) << refused;
        EXPECT_EQ(TakeErrors().size(), 1U);
    }
    EXPECT_TRUE(Links::Open("https://example.org/?a=1&b=2"));
    EXPECT_THAT(Links::Opened(), testing::ElementsAre("https://example.org/?a=1&b=2"));
}

}  // namespace
}  // namespace tt
