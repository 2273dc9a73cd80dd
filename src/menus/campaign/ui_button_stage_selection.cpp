/*
 * Fills in a stage card through separate calls for name, number, icons and lock. The calls share
 * isUnlocked and paint some of the same parts, so their order matters: LockedUI paints the basic
 * colours, and SetStageNumber then adds those of boss and special stages.
 */
#include "menus/campaign/ui_button_stage_selection.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/object_lists.h"

namespace tt {

TT_REGISTER(UI_ButtonStageSelection)
TT_REGISTER(StageUnlockData)

namespace {
constexpr int kFirstSpecialStage = 90;
constexpr std::array kBossStages{4, 8, 12, 16, 20, 24, 28, 29, 30};
// These are positions in the colour lists. The icon and name container lists hold just the first
// two.
enum BorderColor { kOpen, kLocked, kBoss, kSpecial };
enum TextColor { kPlain, kStressed };
}  // namespace

void UI_ButtonStageSelection::ActivateAnimation() { anim->SetTrigger("Action"); }

void UI_ButtonStageSelection::SetStageName(std::string_view name) { txtStageName->SetText(name); }

void UI_ButtonStageSelection::SetStageNumber(int number) {
    txtStage->text = "STAGE";
    // Stage 7 reads "07" and stage 92 reads "S2".
    txtStageNumber->text =
        number < kFirstSpecialStage ? fmt::format("{:02}", number) : fmt::format("S{}", number - kFirstSpecialStage);
    // A locked card keeps its locked colours. An open boss card therefore needs LockedUI(false)
    // before this call; a later LockedUI would paint over the boss colours.
    if (!isUnlocked) return;
    if (std::ranges::count(kBossStages, number) > 0) {
        ColorAll(imgBorder, colorsCode.at(kBoss));
        ColorNumber(colorsText.at(kStressed));
    }
    // Comes after the boss colours, so the special border wins when both apply.
    if (isSpecialStage) ColorAll(imgBorder, colorsCode.at(kSpecial));
}

void UI_ButtonStageSelection::SetIcon(Sprite iconBG, Sprite iconCharacter) {
    iconStage->sprite = iconBG;
    imgIconCharacter->sprite = iconCharacter;
}

void UI_ButtonStageSelection::LockedUI(bool isOn) {
    locked->SetSiblingIndex(locked->Parent()->ChildCount() - 1);
    locked->SetActive(isOn);
    isUnlocked = !isOn;
    Get<Button>()->interactable = !isOn;

    const int state = isOn ? kLocked : kOpen;
    ColorAll(imgBorder, colorsCode.at(state));
    // colorsText has no locked entry, so a locked number borrows the icons' colour.
    ColorNumber(isOn ? colorsIcon.at(kLocked) : colorsText.at(kPlain));
    txtStageName->color = colorsText.at(isOn ? kPlain : kStressed);
    iconStage->color = imgIconCharacter->color = colorsIcon.at(state);
    ImgConnection(colorsIcon.at(state));
    imgStageNameContainer->color = colorsStageNameContainer.at(state);
}

void UI_ButtonStageSelection::ImgConnection(Color color) {
    // Includes inactive images, so that a hidden piece has the right colour when it appears.
    ColorAll(imgConnection->Owner()->GetAllInChildren<Image>(Inactive::Include), color);
}

void UI_ButtonStageSelection::MissionSetLevel(int level) {
    txtStageNumber->text = fmt::format("Lv {}", level);
    // Levels count from 1: level 3 takes entry 2. Level 0, or one beyond the list, makes at()
    // throw.
    txtStageNumber->color = levelDangerColors.at(level - 1);
}

void UI_ButtonStageSelection::ColorNumber(Color color) { txtStage->color = txtStageNumber->color = color; }

}  // namespace tt
