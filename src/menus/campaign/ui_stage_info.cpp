/*
 * Fills the panel for one stage: its title, one objective row for each section, and the reward
 * pictures with their caption. SetStageInfo drives it all and needs the stage itself to be loaded,
 * since the rows are made from its sections. ShowReward sorts the reward into a costume, a costume
 * with a map, a map, a part or nothing, and its answer also decides whether the claimed mark may
 * show. Rows are kept and reused from one stage to the next.
 */
#include "menus/campaign/ui_stage_info.h"

#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "menus/campaign/ui_stage_objective.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(UI_StageInfo)

namespace {

void ShowPicture(Ref<Image> image, Sprite sprite, bool isMirrored) {
    // An empty sprite switches the whole object off, and its old picture and angle stay unchanged
    // underneath.
    image->Owner()->SetActive(static_cast<bool>(sprite));
    if (!sprite) return;
    image->sprite = sprite;
    image->Owner()->SetLocalAngles({0, isMirrored ? 180 : 0, 0});
}

}  // namespace

void UI_StageInfo::SetStageInfo(Ref<StageInfo> stageInfo) {
    SetStageName(stageInfo->stageBoxData.stageTitle);
    GenerateObjectiveInfo(stageInfo->stage);
    const bool hasReward = ShowReward(*stageInfo);
    rectTransformClaimed->Owner()->SetActive(hasReward && stageInfo->status->hasDone);
}

void UI_StageInfo::SetStageName(std::string_view name) { stageNameText->SetText(name); }

void UI_StageInfo::ToggleRewardPanel(bool isActive, Sprite costumeDisplay, std::string_view rewardName,
                                     std::string_view txtColor, int orientation, Sprite campaignMap) {
    SetAllActive(rewardIndicators, isActive);
    // The two pictures face opposite ways: at 180 the first is turned and the map is not, at 0 the
    // reverse.
    ShowPicture(unlockedRewardImage, costumeDisplay, orientation == kMirrored);
    ShowPicture(unlockedStageRewardImage, campaignMap, orientation != kMirrored);
    stageRewardNameText->Owner()->SetActive(!rewardName.empty());
    // An empty colour leaves the name unwrapped, which lets ShowReward pass captions that carry
    // their own colour tags.
    stageRewardNameText->text =
        txtColor.empty() ? std::string(rewardName) : fmt::format("<color=#{}>{}</color>", txtColor, rewardName);
}

void UI_StageInfo::GenerateObjectiveInfo(Ref<StageData> stage) {
    const int count = static_cast<int>(stage->sections.size());
    // This has to come before the loop, which relies on there being at least `count` rows to
    // index.
    ShowRows(uiStageObjectives, count, objectivePrefab, objectiveListPanel);
    for (int i = 0; i < count; ++i) uiStageObjectives[i]->SetNonLateGeneratedObjective(stage, stage->sections[i]);
}

void UI_StageInfo::ShowRows(std::vector<Ref<UI_StageObjective>>& rows, int count, Ref<Object> rowTemplate,
                            Ref<Object> parent) {
    // The list never shrinks: after a stage with 4 sections, one with 2 reuses the first two rows
    // and hides the others.
    while (std::ssize(rows) < count) {
        const Ref<Object> made = Instantiate(rowTemplate, parent);
        const Ref<UI_StageObjective> row = made->Get<UI_StageObjective>();
        rows.push_back(row ? row : made->Add<UI_StageObjective>());
    }
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->Owner()->SetActive(i < count);
}

bool UI_StageInfo::ShowReward(const StageInfo& stageInfo) {
    const UnlockCampaign& map = stageInfo.unlockCampaign;
    const int pieces = RuntimeData::Instance()->GetCampaignUnlockProgress(map.type);
    const std::size_t allPieces = RuntimeData::Instance()->GetUnlockCampaignDatas(map.type).size();

    // The costume is tested first, so a stage that gives both shows them together instead of the
    // map alone.
    if (stageInfo.UseUnlockCharacter()) {
        const UnlockCharacter& prize = stageInfo.unlockCharacter;
        const std::string& name = prize.character->charactersInfo.at(prize.costumeIndex).characterData->unitName;
        // The same index picks the name and the picture from separate lists, so it has to be valid
        // in both.
        const Sprite picture = prize.character->costumeDisplays.at(prize.costumeIndex);
        if (stageInfo.UseUnlockCampaign()) {
            const std::string caption = fmt::format("<color=#595049>{}\n+ {} MAP</color> <color=#958578>{}/{}</color>",
                                                    name, EnumName(map.type), pieces, allPieces);
            ToggleRewardPanel(true, picture, caption, {}, kMirrored, map.sprite);
        } else {
            ToggleRewardPanel(true, picture, fmt::format("<color=#595049>{}</color>", name));
        }
    } else if (stageInfo.UseUnlockCampaign()) {
        // A map on its own takes the main picture; the second one is left empty and so hidden.
        ToggleRewardPanel(true, map.sprite,
                          fmt::format("<color=#595049>{} MAP</color> <color=#958578>{} / {}</color>",
                                      EnumName(map.type), pieces, allPieces));
    } else if (stageInfo.UseUnlockRidaz()) {
        ToggleRewardPanel(true, stageInfo.ridazPart.sprite, stageInfo.ridazPart.name);
    } else {
        ToggleRewardPanel(false);
        return false;
    }
    return true;
}

}  // namespace tt
