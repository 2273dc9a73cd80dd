/*
 * Times layout, drawing and hit testing on one screen of a hundred buttons. CrowdedScreen builds
 * the world, the canvas and the buttons and lays them out once, outside the timed loops, so that
 * drawing and hit testing start from placed buttons.
 */
#include "engine/core.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

#include <benchmark/benchmark.h>

namespace tt {
namespace {

/// A screen full of labelled buttons: far more than any menu shows.
struct CrowdedScreen {
    World world{{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR}};
    Ref<Canvas> canvas;

    CrowdedScreen() {
        // The world member is already built when this body runs, so these overrides reach its
        // settings before the first load.
        auto& content = World::Settings().contentOverrides;
        content["bench/canvas"] = "{Canvas: {}, GridLayout: {cell: [190, 100]}}";
        content["bench/button"] = "{extends: ui/button, Rect: {size: [190, 80]}, $Label: {Text: {text: CAMPAIGN}}}";
        canvas = Instantiate(Content::Load<Object>("bench/canvas"))->Get<Canvas>();
        for (int i = 0; i < 100; ++i) Instantiate(Content::Load<Object>("bench/button"), canvas->Owner());
        Ui::LayOut();
    }
};

void LayOut100Buttons(benchmark::State& state) {
    CrowdedScreen screen;
    for (auto _ : state) Ui::LayOut();
}
BENCHMARK(LayOut100Buttons)->Unit(benchmark::kMicrosecond);

void Compose100Buttons(benchmark::State& state) {
    CrowdedScreen screen;
    DrawList list;
    for (auto _ : state) {
        // The transform flips y for a 720 high target: 0 maps to 720 and 720 to 0. Each pass
        // begins the list anew.
        list.Begin({{1, 0}, {0, -1}, {0, 720}}, {{}, {1280, 720}});
        screen.canvas->Draw(list);
    }
    // Read after the loop, so it tells of the list as the last pass left it.
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(Compose100Buttons)->Unit(benchmark::kMicrosecond);

void Raycast100Buttons(benchmark::State& state) {
    CrowdedScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(Ui::ControlAt({600, 330}));
}
BENCHMARK(Raycast100Buttons)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tt
