// Progress that would take a script too long to earn.

#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "journey/command.h"

namespace tt::journey {
namespace {

const Command kWon("won CAMPAIGN STAGES", [](Run&, const Arguments& arguments) {
    const std::optional<CampaignType> campaign = ParseEnum<CampaignType>(arguments.Word(0));
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    const int count = RoundToInt(arguments.Number(1));
    // Checked before anything is changed, so a refused command leaves progress as it was. A count
    // equal to the number of stages passes; a count of zero wins nothing, yet still sets the
    // campaign, marks the tutorial done and saves.
    if (!campaign || !runtime || count > std::ssize(runtime->StagesOf(*campaign))) {
        throw Failure("no such stages have been loaded");
    }
    runtime->SetLastestCampaignType(*campaign);
    runtime->SetIsTutorialDone(true);
    for (int i = 0; i < count; ++i) {
        // The three calls below take no argument, so the stage being won is made current first,
        // and stages are gone through from the start of the campaign's list.
        runtime->currentStageInfo = runtime->StagesOf(*campaign)[i];
        runtime->UnlockedNewCharacter();
        runtime->UnlockedNextStage();
        runtime->IndividualCampaignCheck();
    }
    runtime->SaveData();  // Reading it back hands out the default fighters of the campaigns that have opened.
});

const Command kOwnAll("own-all-costumes", [](Run&, const Arguments&) {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    if (!runtime || !runtime->contentDatabase) throw Failure("the menu has not been loaded");
    runtime->GetTokenReward(false);
    for (const Ref<Characters>& character : CharacterSelection::Instance()->characterDatabase) {
        for (int costume = 0; costume < character->CostumeAmount(); ++costume) character->UnlockCostume(costume);
    }
    // Saved once, after the last costume of the last character.
    runtime->SaveData();
});

}  // namespace
}  // namespace tt::journey
