/*
 * Times whole world frames under two loads: rigs playing a walk clip, and bodies pushing against
 * each other. With turns a YAML template into world settings under the path "bench"; each
 * benchmark then makes its World, instantiates the template as often as its argument says, and
 * enters the timed loop. Content::Load and Instantiate are given no world, so the World has to
 * exist before them.
 */
#include "engine/animation/animator.h"
#include "engine/core.h"
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;

// The far foot repeats the near foot's steps .4 later, half of the .8 loop, so the two are always
// half a cycle apart.
constexpr char kDancer[] = R"(
rig: art/creatures/rex
$foot: {LegIk: {}}
$far-foot: {LegIk: {}}
$tail: {FollowThrough: {}}
$tail-tip: {FollowThrough: {}}
$neck: {FollowThrough: {}}
Animator:
  controller:
    parameters: {xSpeed: float}
    states: {walk: {speed: xSpeed}}
    clips:
      walk:
        loop: true
        length: .8
        body.offset: {0: 0 -.2, .2: .05 0, .4: 0 -.2, .6: .05 0}
        body, neck, skull, jaw, tail, tail-tip, arm, foot, far-foot.angle: {0: 0, .2: 4, .4: -1, .6: 5}
        foot.step: {0: .8 0, .4: -.8 0 linear, .6: 0 .5}
        far-foot.step: {like: foot.step, delay: .4}
)";

constexpr char kWalker[] = R"(
Body: {mass: 5, drag: 2, freezeRotation: true}
children:
  Feet: {layer: GroundCollider, CircleCollider: {offset: [0, .5]}}
  Trunk: {layer: EnemyMobCollider, CapsuleCollider: {size: [2, 3], offset: [0, 2]}}
  Hurt: {layer: Enemy, BoxCollider: {trigger: true, size: [4, 3], offset: [0, 2]}}
  Feelers: {layer: Sensor, BoxCollider: {trigger: true, size: [4, 6]}}
)";

WorldSettings With(const std::string& yaml) {
    return {.contentDir = TT_CONTENT_DIR,
            .bakedDir = TT_BAKED_DIR,
            .contentOverrides = {{"bench", yaml}, {"floor", "{layer: Ground, BoxCollider: {size: [2000, 1]}}"}}};
}

void AnimateRigs(benchmark::State& state) {
    World world(With(kDancer));
    std::vector<Ref<Animator>> animators;
    animators.reserve(state.range(0));
    for (int i = 0; i < state.range(0); ++i) {
        animators.push_back(Instantiate(Content::Load<Object>("bench"))->Get<Animator>());
    }
    for (auto _ : state) {
        // The walk state takes its speed from xSpeed, so this goes before the frame that plays the
        // clip. The call is part of the time measured.
        for (const Ref<Animator>& animator : animators) animator->SetFloat("xSpeed", 1);
        world.Frame(kFrame);
    }
}
BENCHMARK(AnimateRigs)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

/// Bodies shaped like fighters that jostle, turn round, and each make four queries a frame.
void JostleBodies(benchmark::State& state) {
    World world(With(kWalker));
    Instantiate(Content::Load<Object>("floor"));
    std::vector<Ref<Body>> bodies;
    bodies.reserve(state.range(0));
    for (int i = 0; i < state.range(0); ++i) {
        // Trunks are 2 wide and start 2.5 apart, which leaves gaps of .5, while the 4 wide Hurt
        // boxes overlap their neighbours by 1.5 from the start.
        bodies.push_back(Instantiate(Content::Load<Object>("bench"), Vec3(2.5f * i, 1, 0))->Get<Body>());
    }
    const LayerMask layers = LayerMask::Of({"Ground", "Enemy"});
    for (auto _ : state) {
        for (const Ref<Body>& body : bodies) {
            const float facing = body->Owner()->LocalScale().x;
            // A chance of 1/60 a frame turns a body about once per simulated second. The force
            // below still uses the facing read before the turn.
            if (Random::Value() < kFrame) body->Owner()->SetLocalScale(Vec2(-facing, 1));
            body->AddForce({100 * facing, 0});
        }
        for (int query = 0; query < 4; ++query) {
            // All bodies are queried once per round, so 120 bodies make 480 queries before the
            // world steps.
            for (const Ref<Body>& body : bodies) {
                benchmark::DoNotOptimize(Physics::OverlapBoxAll(body->Position(), {2, 2}, layers));
            }
        }
        world.Frame(kFrame);
    }
}
BENCHMARK(JostleBodies)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
