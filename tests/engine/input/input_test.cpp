/*
 * Sends key, finger and suspend events to InputFeed and checks what Input reports once a frame has
 * run, since an event sent between frames shows up in the next one.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

namespace tt {
namespace {

class SuspendWatcher : public Component {
public:
    std::vector<bool> notices;

protected:
    void OnSuspend(bool suspended) override { notices.push_back(suspended); }

    TT_DESCRIBE(SuspendWatcher, Component)
};
TT_REGISTER(SuspendWatcher)

using InputTest = WorldTest;

TEST_F(InputTest, APressLastsOneFrameHoweverBriefOrRepeated) {
    InputFeed::KeyDown(Key::D);
    InputFeed::KeyUp(Key::D);
    InputFeed::KeyDown(Key::Left);
    EXPECT_FALSE(Input::Pressed(Key::D));
    Frame();
    EXPECT_TRUE(Input::Pressed(Key::D) && Input::Released(Key::D) && !Input::Held(Key::D));

    // Left is already down, so this repeat must not count as a new press.
    InputFeed::KeyDown(Key::Left);
    Frame();
    EXPECT_TRUE(Input::Held(Key::Left));
    EXPECT_FALSE(Input::Pressed(Key::Left) || Input::Pressed(Key::D));
}

TEST_F(InputTest, LosingFocusReleasesEverythingAndTellsComponentsOnce) {
    const Ref<SuspendWatcher> watcher = Object::Create("Watcher")->Add<SuspendWatcher>();
    InputFeed::KeyDown(Key::W);
    InputFeed::FingerDown(7, {10, 10});
    Frame();

    InputFeed::Suspend();
    InputFeed::Suspend();
    // Resuming does not bring W back, and of the two suspends one reaches the watcher, hence true
    // and then false.
    InputFeed::Resume();
    Frame();
    EXPECT_TRUE(Input::Released(Key::W));
    EXPECT_FALSE(Input::AnyKeyHeld() || Input::PointerHeld());
    EXPECT_THAT(watcher->notices, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace tt
