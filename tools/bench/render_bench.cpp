/*
 * Times the composing of draw lists for loose sprites, whole rigs and particles. Each benchmark
 * fills the World of a Studio and then calls TimeComposing, which composes the same scene again in
 * every iteration and reports the number of batches. No world frame runs in between, so the scene
 * is set up once and not advanced.
 */
#include "engine/core.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"

#include <benchmark/benchmark.h>

namespace tt {
namespace {

/// A world with one camera that sees 20 units of height at 1280x720.
struct Studio {
    // Declared before the camera because members are initialised in order, and the camera is
    // created in this world.
    World world{{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR}};
    Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
    Rng rng;

    // At 1280x720 the view reaches about 17.8 units to each side and 10 up and down, so every
    // position lies inside it and culling cannot drop an object for its origin alone.
    Vec2 Anywhere() { return {rng.Range(-16.0f, 16.0f), rng.Range(-9.0f, 9.0f)}; }

    /// Times culling, sorting and batching: all that happens before the device sees a triangle.
    void TimeComposing(benchmark::State& state) const {
        std::size_t drawCalls = 0;
        for (auto _ : state) drawCalls = World::Local<Graphics>().Compose(View(*camera)).Batches().size();
        state.counters["draw_calls"] = static_cast<double>(drawCalls);
    }
};

void ComposeSprites(benchmark::State& state) {
    Studio studio;
    const Atlas atlas = Atlas::Named("art/creatures/rex");
    const Sprite bones[] = {atlas.Find("skull"), atlas.Find("jaw"), atlas.Find("tail"), atlas.Find("thigh")};
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Object> object = Object::Create("Sprite");
        object->SetLocalPosition(studio.Anywhere());
        object->SetLocalAngle(studio.rng.Range(0.0f, 360.0f));
        const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>();
        // Cycles through four sprites of one atlas, while the random order below gives the sorting
        // real work.
        renderer->sprite = bones[i % std::size(bones)];
        renderer->order = studio.rng.Range(0, 100);
    }
    studio.TimeComposing(state);
}
BENCHMARK(ComposeSprites)->Arg(2000)->Unit(benchmark::kMicrosecond);

void ComposeRigs(benchmark::State& state) {
    Studio studio;
    // Has to come after the Studio, whose world owns these settings, and before the load that asks
    // for this path.
    World::Settings().contentOverrides["bench/rex"] = "{rig: art/creatures/rex, SortingGroup: {}}";
    for (int i = 0; i < state.range(0); ++i)
        Instantiate(Content::Load<Object>("bench/rex"), Vec3(studio.Anywhere(), 0));
    studio.TimeComposing(state);
}
BENCHMARK(ComposeRigs)->Arg(30)->Unit(benchmark::kMicrosecond);

void ComposeParticles(benchmark::State& state) {
    Studio studio;
    const Ref<ParticleEmitter> emitter = Object::Create("Embers")->Add<ParticleEmitter>();
    emitter->sprites = {Sprite::Named("art/effects/effects#ember")};
    emitter->area = {30, 18};
    emitter->maxParticles = static_cast<int>(state.range(0));
    // Emits the full number at once, since no frame runs that could add particles over time.
    emitter->Emit(emitter->maxParticles);
    studio.TimeComposing(state);
}
BENCHMARK(ComposeParticles)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
