#include "app/content_stamp.h"
#include "data/saves/save_records.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"

#include <benchmark/benchmark.h>

// Reading a campaign record with very many stages: the time must grow with the length, not with its square.

namespace tt {
namespace {

std::string CampaignWith(std::int64_t stages) {
    std::string text = R"({"modeStatusDatas":[{"unlock":[true],"gameMode":0}],"stageStatusDatas":[)"
                       R"({"unlock":[true],"campaignType":0,"stageStatuses":[)";
    for (std::int64_t stage = 0; stage < stages; ++stage) {
        text += stage == 0 ? "" : ",";
        text += R"({"hasDone":true,"isUnlocked":true})";
    }
    return text + "]}]}";
}

void ReadLongCampaign(benchmark::State& state) {
    const std::string text = CampaignWith(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(FromJson<SaveCampaign>(text));
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(ReadLongCampaign)->Arg(10'000)->Arg(100'000)->Arg(300'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

/// What every start pays to tell whether the content has changed: a digest of the program and of every content and
/// baked file, which the files' cache of the system holds after the first start.
void FingerprintTheShippedContent(benchmark::State& state) {
    const WorldSettings shipped{.contentDir = TT_CONTENT_DIR, .bakedDir = TT_BAKED_DIR};
    for (auto _ : state) benchmark::DoNotOptimize(ContentFingerprint(shipped));
}
BENCHMARK(FingerprintTheShippedContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
