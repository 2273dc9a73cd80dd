/*
 * Queues a pop-up for each reward of a stage that is not yet held, in the order costume, mode,
 * campaign, and shows them one at a time. indexToShow marks the next entry, and the OK button made
 * by NextButton calls OpenThreads to reach it. Show builds the buttons from a hidden prefab and
 * RemoveButton destroys them. Hide ends the run: it cancels a waiting pop-up, empties the queue
 * and resets the index. A daily reward goes straight to Show, past the queue.
 */
#include "match/panels/ui_pop_up_reward.h"

#include "core/color_tint.h"
#include "core/utils/color_utils.h"
#include "core/utils/ui_utils.h"
#include "data/definitions/character_data.h"
#include "data/definitions/characters.h"
#include "data/definitions/stage_info.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/panels/btn_pop_up.h"
#include "match/pause_manager.h"

namespace tt {
namespace {

constexpr float kCostumeHeight = 754;
constexpr float kModeHeight = 300;
constexpr float kCampaignHeight = 500;
constexpr float kPauseBetweenPopUps = 0.15f;
constexpr const char* kNewDinoTitle = "New Dino Unlocked !!!";

// The colour travels inside the string as a rich-text tag, so a RewardThread needs no colour field
// for its name.
std::string InColor(std::string_view words, Color color) {
    return fmt::format("<color=#{}>{}</color>", ColorUtils::GetStringFromColor(color), words);
}

/// How many ways into a campaign a newly collected part offers: a campaign of one part opens with it, and a longer one
/// offers one for each collected part that is followed by one still to collect.
int WaysIntoCampaign(const std::vector<bool>& parts) {
    // Collected parts yes, no, yes, no give 2 ways, and yes, yes, no gives 1. A longer campaign
    // collected in full gives 0, as does an empty list. Writing i + 1 < size keeps the empty list
    // from wrapping around, as size - 1 would.
    if (parts.size() == 1) return 1;
    int ways = 0;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) ways += parts[i] && !parts[i + 1] ? 1 : 0;
    return ways;
}

}  // namespace

TT_REGISTER(UI_PopUpReward)

void UI_PopUpReward::ExecuteThreads(const StageInfo& stage) {
    SetThreads(stage);
    OpenThreads();
}

void UI_PopUpReward::SetThreads(const StageInfo& stage) {
    const RuntimeData& runtime = *RuntimeData::Instance();
    const auto& costume = stage.unlockCharacter;
    // Each test in this method leaves out a reward that is already held. If the unlocks had been
    // applied by now, all three would fail and nothing would be announced.
    if (stage.UseUnlockCharacter() && !costume.character->isCharacterStatus.at(costume.costumeIndex)) {
        rewardThreads.push_back(CostumeThread(stage));
    }
    if (stage.UseUnlockMode() && !runtime.IsModeUnlock(stage.unlockMode.gameMode)) {
        rewardThreads.push_back(ModeThread(stage));
    }
    if (stage.UseUnlockCampaign() && !runtime.IsCampaignUnlock(stage.unlockCampaign.type)) {
        rewardThreads.push_back(CampaignThread(stage));
    }
}

RewardThread UI_PopUpReward::CostumeThread(const StageInfo& stage) {
    const auto& reward = stage.unlockCharacter;
    const CharacterSelection& selection = *CharacterSelection::Instance();
    // Compares characters and not costumes, so another costume of the equipped character counts as
    // an upgrade. It gets no button for the next pop-up, only a closing one.
    const bool isUpgrade = selection.GetCharacter(selection.CurrentCharacterPlayerEquip()) == reward.character;

    std::vector<BtnPopUpComponent> buttons;
    if (!isUpgrade) buttons.push_back(NextButton());
    if (reward.isCharcterPlayableOnCampaign) {
        buttons.push_back(
            ClosingButton(isUpgrade ? "OK" : "Equip", [] { PauseManager::Instance()->SetUseNewCharacterUnlocked(); }));
    } else {
        // A character that cannot be played in the campaign leads to versus instead, and is put to
        // use before the match is left.
        buttons.push_back(ClosingButton("Play Versus", [] {
            PauseManager::Instance()->SetUseNewCharacterUnlocked();
            PauseManager::Instance()->BackToVersusCharacterSelection();
        }));
    }

    const CharacterData& data = *reward.character->charactersInfo.at(reward.costumeIndex).characterData;
    return {reward.character->costumeDisplays.at(reward.costumeIndex),
            isUpgrade ? "Upgrade Unlocked !!!" : kNewDinoTitle, InColor(data.unitName, data.unitColorCode),
            kCostumeHeight, std::move(buttons)};
}

RewardThread UI_PopUpReward::ModeThread(const StageInfo& stage) {
    const std::string_view mode = EnumName(stage.unlockMode.gameMode);
    const auto play = ClosingButton(fmt::format("Play {}", mode), [] { PauseManager::Instance()->BackToMenu(); });
    return {stage.unlockMode.sprite, "New Mode Unlocked !!!", InColor(mode, kWhite), kModeHeight, {NextButton(), play}};
}

RewardThread UI_PopUpReward::CampaignThread(const StageInfo& stage) {
    // Copied out so that the button's action holds it by value; the stage reference might no
    // longer be valid when the button is pressed.
    const CampaignType type = stage.unlockCampaign.type;
    const auto parts = RuntimeData::Instance()->GetUnlockCampaignDatas(type);
    const int ways = WaysIntoCampaign(parts);

    std::vector<BtnPopUpComponent> buttons{NextButton()};
    // One button for each way in. With none, OK stands alone, and the title speaks of a collected
    // part instead of a new campaign.
    for (int way = 0; way < ways; ++way) {
        buttons.push_back(
            ClosingButton("Play Now", [type] { PauseManager::Instance()->BackToCampaignCharacterSelection(type); }));
    }
    return {stage.unlockCampaign.sprite, ways > 0 ? "New Campaign Unlocked !!!" : "New Part Campaign Collected !!!",
            InColor(fmt::format("{} Campaign", EnumName(type)), ColorTint::Instance()->GetCampaignColor(type)),
            kCampaignHeight, std::move(buttons)};
}

BtnPopUpComponent UI_PopUpReward::NextButton() {
    // On the last pop-up this closes the panel too, since OpenThreads then finds nothing left and
    // hides it.
    return {"OK", [popUp = Ref<UI_PopUpReward>(this)] { popUp->OpenThreads(); }};
}

BtnPopUpComponent UI_PopUpReward::ClosingButton(std::string label, std::function<void()> action) {
    return {std::move(label), [popUp = Ref<UI_PopUpReward>(this), action = std::move(action)] {
                // Hiding comes first and also drops the rewards still waiting, so the action
                // starts with the pop-up closed and the queue empty.
                popUp->Hide();
                if (action) action();
            }};
}

void UI_PopUpReward::ShowDailyReward(Ref<Characters> character, int costume) {
    // With 3 costumes, index 3 is already refused and nothing is shown.
    if (!character || costume >= std::ssize(character->costumeDisplays)) return;
    const CharacterData& data = *character->charactersInfo.at(costume).characterData;
    Show({character->costumeDisplays.at(costume),
          kNewDinoTitle,
          InColor(data.unitName, data.unitAltColorCode),
          kCostumeHeight,
          {ClosingButton("OK", {})}});
}

void UI_PopUpReward::OpenThreads() {
    if (indexToShow >= rewardThreads.size()) return Hide();
    // The first call takes entry 0 and leaves the index at 1, which is how the next line knows the
    // first pop-up. With two rewards, the third call finds the index at 2 and hides the panel.
    const RewardThread& reward = rewardThreads[indexToShow++];
    if (indexToShow == 1) return Show(reward);

    // A later pop-up replaces one on screen. The old buttons go at once, so they cannot be pressed
    // during the pause, and switching objAnimation off lets its entry play again.
    RemoveButton();
    objAnimation->SetActive(false);
    // Capturing the reference by value copies the whole reward, so the delayed call does not
    // depend on the queue's storage.
    CallAfter(kPauseBetweenPopUps, [this, reward] { Show(reward); });
}

void UI_PopUpReward::Show(const RewardThread& reward) {
    // Show can also be called directly, so buttons left from an earlier pop-up are cleared here as
    // well.
    RemoveButton();
    objActive->SetActive(true);
    objAnimation->SetActive(true);
    imgIcon->sprite = reward.icon;
    RectTransformUtils::SetSizeDeltaY(imgIcon->Get<Rect>(), reward.height);
    txtTitle->text = reward.title;
    txtName->text = reward.name;
    txtCount->text = reward.count;

    for (const BtnPopUpComponent& choice : reward.btnPopUpComponents) {
        const Ref<Object> button = Instantiate(btnPopUpPrefab->Owner(), btnPopUpPrefab->Owner()->Parent());
        // The copy starts hidden like its prefab, so it gets its label and action before it
        // appears.
        button->Get<BtnPopUp>()->Set(choice.txtBtn, choice.actions);
        button->SetActive(true);
        btnPopUps.push_back(button);
    }
}

void UI_PopUpReward::Hide() {
    // Otherwise a pop-up waiting out the pause would still open after the panel was hidden.
    CancelAllCalls();
    indexToShow = 0;
    rewardThreads.clear();
    objActive->SetActive(false);
    objAnimation->SetActive(false);
    RemoveButton();
}

void UI_PopUpReward::RemoveButton() {
    for (const Ref<Object>& button : btnPopUps) Destroy(button);
    btnPopUps.clear();
}

}  // namespace tt
