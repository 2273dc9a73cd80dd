#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class BtnPopUp;
class Characters;
class Image;
class Text;
class StageInfo;

struct BtnPopUpComponent {
    std::string txtBtn;
    std::function<void()> actions;
};

/// What one pop-up says and offers.
struct RewardThread {
    Sprite icon;
    std::string title;
    std::string name;
    float height = 0;  ///< Of the icon.
    std::vector<BtnPopUpComponent> btnPopUpComponents;
    std::string count{};
};

/// Announces what a win has unlocked, one pop-up after another, over the win panel.
class UI_PopUpReward : public Component {
public:
    /// Call it before the stage's unlocks are applied.
    void ExecuteThreads(const StageInfo& stage);
    /// The next pop-up, if there is one.
    void OpenThreads();
    void Show(const RewardThread& reward);
    void ShowDailyReward(Ref<Characters> character, int costume);
    /// Also drops the rest of the queue.
    void Hide();
    void RemoveButton();

protected:
    void OnCreate() override { Hide(); }

private:
    void SetThreads(const StageInfo& stage);
    RewardThread CostumeThread(const StageInfo& stage);
    RewardThread ModeThread(const StageInfo& stage);
    RewardThread CampaignThread(const StageInfo& stage);
    BtnPopUpComponent NextButton();
    /// A button that closes the pop-up, and then does that.
    BtnPopUpComponent ClosingButton(std::string label, std::function<void()> action);

    Ref<Object> objActive;
    Ref<Object> objAnimation;  ///< Plays its entry whenever it is shown.
    Ref<Image> imgIcon;
    Ref<Text> txtTitle;
    Ref<Text> txtName;
    Ref<Text> txtCount;
    Ref<BtnPopUp> btnPopUpPrefab;  ///< Hidden, in the row where its copies go.

    std::vector<RewardThread> rewardThreads;
    std::vector<Ref<Object>> btnPopUps;
    std::size_t indexToShow = 0;

    TT_DESCRIBE(UI_PopUpReward, Component, objActive, objAnimation, imgIcon, txtTitle, txtName, txtCount,
                btnPopUpPrefab)
};

}  // namespace tt
