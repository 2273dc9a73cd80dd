// The labels that content may put on a skill's objects. They hold what they are given and do nothing else, so a
// template may carry them without changing how it plays.
#include "skills/actions/action_markers.h"
#include "skills/camera_anchors.h"
#include "skills/passives/passive.h"
#include "skills/projectiles/areas/spike_shield.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "support/world_test.h"

namespace tt {
namespace {

class MarkersTest : public WorldTest {};

TEST_F(MarkersTest, ALabelLeavesItsObjectAsItWas) {
    for (const char* label : {"SkillActionSet", "Action_MoveComponentToObject", "Action_MultiframeHit",
                              "Action_StopMultiframeHit", "GroundCombatToggler", "DamageShield",
                              "ObjectAction: {animationEvent: .}, ObjectAnimationEvent", "PassiveVisualizer"}) {
        SCOPED_TRACE(label);
        const Ref<Object> object =
            Spawn(fmt::format("{{position: [3, 4], angle: 20, Body: {{gravityScale: 0}}, {}: }}", label));
        Run(1);
        EXPECT_EQ(Vec2(object->Position()), Vec2(3, 4));
        EXPECT_EQ(object->Angles().z, 20);
        EXPECT_TRUE(object->IsActive());
        DestroyNow(object);
    }
}

TEST_F(MarkersTest, ObjectActionDataHoldsTheObjectsThatContentGivesIt) {
    const auto data =
        Spawn<ObjectActionData>("{ObjectActionData: {objects: [./A, ./B]}, children: {A: {}, B: {active: false}}}");
    Run(0.5f);
    ASSERT_EQ(data->Objects().size(), 2u);
    EXPECT_EQ(data->Objects()[0]->Name(), "A");
    EXPECT_EQ(data->Objects()[1]->Name(), "B");
    EXPECT_FALSE(data->Objects()[1]->IsActive());
}

}  // namespace
}  // namespace tt
