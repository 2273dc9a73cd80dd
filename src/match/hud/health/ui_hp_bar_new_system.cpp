/*
 * Builds a strip of segments under itemFilled, one for each full fullBarContainValue of the
 * maximum and a last one for the rest. GetMaxValue builds only while _gotValue is false,
 * UpdateMaxValue at every call, and both go through CalculateBar, which destroys the old segments
 * first. Recolor and ToggleAnimator act on the segments of the moment, held in bars and
 * barAnimators, so what they change is lost at the next build.
 */
#include "match/hud/health/ui_hp_bar_new_system.h"

#include "core/utils/ui_utils.h"
#include "data/definitions/characters.h"
#include "data/definitions/stage_data.h"
#include "data/state/character_selection.h"
#include "data/state/runtime_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "match/hud/health/ui_sprite_changer_by_ridaz.h"
#include "match/match_state.h"

namespace tt {

/// A strip that has outgrown its limit is as wide as this many segments.
constexpr float kSegmentsInFixedWidth = 4;

// The first side, and both sides in versus, read the player's slot. Otherwise the enemy is the
// first entry of the current section's unitToDefeat.
Ref<Characters> CharacterOnSide(int player) {
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    if (!runtime) return {};
    if (player == 0 || Match::IsVersus()) return runtime->players.at(player)->currentCharacter;

    Ref<SectionData> section = Match::CurrentSection();
    if (!section || section->unitToDefeat.empty()) return {};
    return CharacterSelection::Instance()->GetCharacter(section->unitToDefeat.front());
}

TT_REGISTER(UI_HPBarNewSystem)

void UI_HPBarNewSystem::SetGotValue(bool value) {
    _gotValue = value;
    if (!value) DestroySegments();
}

void UI_HPBarNewSystem::GetMaxValue(float amount) {
    if (!_gotValue) UpdateMaxValue(amount);
}

void UI_HPBarNewSystem::UpdateMaxValue(float amount) {
    maxValue = std::max(0.0f, amount);
    CalculateBar();
    _gotValue = true;
}

void UI_HPBarNewSystem::DestroySegments() {
    for (const Ref<Object>& segment : bars) DestroyNow(segment);
    bars.clear();
    barAnimators.clear();
}

float UI_HPBarNewSystem::tempFullBarWidth() const {
    const float stripWidth = kSegmentsInFixedWidth * chunkBarValue;
    const int fullSegments = BarCount() - 1;
    // A maximum below one segment has no full segments, and the second branch keeps the division
    // from meeting zero.
    return fullSegments > 0 ? stripWidth / static_cast<float>(fullSegments)
                            : stripWidth * maxValue / fullBarContainValue;
}

void UI_HPBarNewSystem::CalculateBar() {
    DestroySegments();
    const Ref<Characters> character = CharacterOnSide(player);
    // With the default values, 1250 is above the limit: 13 segments, a tempFullBarWidth() of 320 /
    // 12 = 26.67 and a rest of 13.33. Each gives up 13.33 / 13 = 1.03, and 12 * 25.64 + 12.31
    // comes to 320 again.
    const bool isSqueezed = maxValue > chunkBarStrechLimitAmount;
    const float fullWidth = isSqueezed ? finalFullBar() : chunkBarValue;
    const float restWidth = isSqueezed ? finalRestBar() : tempRestBarWidthFixed();
    // Content-check refuses a bar without segments; should one come through all the same, it stays empty.
    const int count = prefabBars.empty() ? 0 : BarCount();
    for (int index = 0; index < count; ++index) {
        const Ref<Object> segment = Instantiate(prefabBars.at(index % prefabBars.size()), itemFilled->Owner());
        // Only the last takes restWidth: with the defaults, 250 gives 80, 80 and 40.
        RectTransformUtils::SetSizeDeltaX(segment->Get<Rect>(), index + 1 < count ? fullWidth : restWidth);
        if (const auto changer = segment->Get<UI_SpriteChangerByRidaz>()) {
            changer->UpdateSprite(character && character->isRidaz);
        }
        if (const Ref<Animator> animator = segment->Get<Animator>()) barAnimators.push_back(animator);
        bars.push_back(segment);
    }
    if (isRecolored) Recolor(newColor);
    if (count > 0) RectTransformUtils::SetSizeDeltaX(itemFilled, fullWidth * static_cast<float>(count - 1) + restWidth);
}

void UI_HPBarNewSystem::Recolor(Color color) {
    for (const Ref<Object>& segment : bars) segment->Get<Image>()->color = color;
}

void UI_HPBarNewSystem::ToggleAnimator(bool isActive) {
    for (const Ref<Animator>& animator : barAnimators) {
        // One already in the wanted state is left alone, so that a repeated call does not rewind
        // it.
        if (animator->IsEnabled() == isActive) continue;
        animator->Rebind();
        if (animator->IsActiveAndEnabled()) animator->Update(0);
        animator->SetEnabled(isActive);
    }
}

void UI_HPBarNewSystem::Check(Problems& problems) const {
    problems.Require(itemFilled && !prefabBars.empty(), "needs itemFilled and a segment template");
    // The second condition ensures that a squeezed strip has at least one full segment.
    problems.Require(fullBarContainValue > 0 && chunkBarStrechLimitAmount >= fullBarContainValue,
                     "fullBarContainValue must be above 0, and within chunkBarStrechLimitAmount");
}

}  // namespace tt
