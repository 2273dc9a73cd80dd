#include "engine/core.h"

#include <benchmark/benchmark.h>

namespace tt {

/// About as many fields as a typical component, and no per-frame hook.
class BenchPart : public Component {
    Ref<Object> _neighbour;
    std::string _sound;
    std::vector<float> _steps;
    Vec2 _offset;
    float _amount = 0;

    TT_DESCRIBE(BenchPart, Component, _neighbour, _sound, _steps, _offset, _amount)
};

TT_REGISTER(BenchPart)

namespace {

WorldSettings WithTemplateOf(int objects) {
    std::string yaml = "BenchPart:\nchildren:\n";
    for (int i = 1; i < objects; ++i) {
        yaml += fmt::format("  Limb {}: {{BenchPart: {{neighbour: $Limb 1, sound: Hit, steps: [1, 2, 3]}}}}\n", i);
    }
    return {.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR, .contentOverrides = {{"bench", yaml}}};
}

void FrameWithIdleObjects(benchmark::State& state) {
    World world(WithTemplateOf(1));
    for (int i = 0; i < state.range(0); ++i) Instantiate(Content::Load<Object>("bench"));
    for (auto _ : state) world.Frame(1.0f / 60);
}
BENCHMARK(FrameWithIdleObjects)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void CreateTemplateOf60Objects(benchmark::State& state) {
    World world(WithTemplateOf(60));
    const Ref<Object> original = Content::Load<Object>("bench");
    for (auto _ : state) {
        const Ref<Object> copy = Instantiate(original);
        state.PauseTiming();
        Destroy(copy);
        world.Frame(0);
        state.ResumeTiming();
    }
}
BENCHMARK(CreateTemplateOf60Objects)->Unit(benchmark::kMicrosecond);

/// A template of that many children that extends one with the same children, so that both the check for a key given
/// twice and the merge of the two meet every key.
void LoadWideTemplate(benchmark::State& state) {
    std::string children = "children:\n";
    for (std::int64_t i = 0; i < state.range(0); ++i) children += fmt::format("  Part {}: {{}}\n", i);
    for (auto _ : state) {
        World world({.contentDir = TT_CONTENT_DIR,
                     .bakedDir = TT_BAKED_DIR,
                     .contentOverrides = {{"bench/base", "abstract: true\n" + children},
                                          {"bench/wide", "extends: bench/base\n" + children}}});
        benchmark::DoNotOptimize(Content::Load<Object>("bench/wide"));
    }
}
BENCHMARK(LoadWideTemplate)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
