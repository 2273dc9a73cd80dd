/*
 * Answers questions about unlocks and campaign completion straight from the runtime data and keeps
 * no state.
 */
#include "data/state/progress_utils.h"

#include "data/state/runtime_data.h"

namespace tt::ProgressUtils {
namespace {

// An empty campaign gives 0 rather than a division by zero. The cast drops the fraction, so 2 of 3
// gives 66.
int Percentage(std::ptrdiff_t part, std::ptrdiff_t whole) {
    return whole == 0 ? 0 : static_cast<int>(static_cast<float>(part) / static_cast<float>(whole) * 100);
}

}  // namespace

bool CheckUnlockCampaign(CampaignType type) { return RuntimeData::Instance()->IsCampaignUnlock(type); }
bool CheckUnlockMode(GameMode mode) { return RuntimeData::Instance()->IsModeUnlock(mode); }

int CalculateProgress(CampaignType type) {
    const StageList& stages = RuntimeData::Instance()->StagesOf(type);
    const auto done = std::ranges::count_if(stages, [](Ref<StageInfo> stage) { return stage->status->hasDone; });
    return Percentage(done, std::ssize(stages));
}

// The result is not held within 0 to 100: for ten stages, an offset of -5 gives 50 and +5 gives
// 150.
int GetCalculationProgress(CampaignType type, int offset) {
    const auto count = std::ssize(RuntimeData::Instance()->StagesOf(type));
    return Percentage(count + offset, count);
}

}  // namespace tt::ProgressUtils
