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

UI_HPBarNewSystem::Widths UI_HPBarNewSystem::SegmentWidths() const {
    const float restShare = restValue() / fullBarContainValue;
    if (maxValue <= chunkBarStrechLimitAmount) return {chunkBarValue, restShare * chunkBarValue};

    // The full segments would fill the strip alone, so all give up an equal part to make room for the last.
    const float tempFullBarWidth = kSegmentsInFixedWidth * chunkBarValue / static_cast<float>(BarCount() - 1);
    const float tempRestBarWidth = restShare * tempFullBarWidth;
    const float finalBarDecrement = tempRestBarWidth / static_cast<float>(BarCount());
    return {tempFullBarWidth - finalBarDecrement, tempRestBarWidth - finalBarDecrement};
}

void UI_HPBarNewSystem::CalculateBar() {
    DestroySegments();
    const Ref<Characters> character = CharacterOnSide(player);
    const Widths widths = SegmentWidths();
    const int count = BarCount();
    for (int index = 0; index < count; ++index) {
        const Ref<Object> segment = Instantiate(prefabBars.at(index % prefabBars.size()), itemFilled->Owner());
        RectTransformUtils::SetSizeDeltaX(segment->Get<Rect>(), index + 1 < count ? widths.full : widths.rest);
        if (const auto changer = segment->Get<UI_SpriteChangerByRidaz>()) {
            changer->UpdateSprite(character && character->isRidaz);
        }
        if (const Ref<Animator> animator = segment->Get<Animator>()) barAnimators.push_back(animator);
        bars.push_back(segment);
    }
    if (isRecolored) Recolor(newColor);
    RectTransformUtils::SetSizeDeltaX(itemFilled, widths.full * static_cast<float>(count - 1) + widths.rest);
}

void UI_HPBarNewSystem::Recolor(Color color) {
    for (const Ref<Object>& segment : bars) segment->Get<Image>()->color = color;
}

void UI_HPBarNewSystem::ToggleAnimator(bool isActive) {
    for (const Ref<Animator>& animator : barAnimators) {
        if (animator->IsEnabled() == isActive) continue;
        animator->Rebind();
        if (animator->IsActiveAndEnabled()) animator->Update(0);
        animator->SetEnabled(isActive);
    }
}

void UI_HPBarNewSystem::Check(Problems& problems) const {
    problems.Require(itemFilled && !prefabBars.empty(), "needs itemFilled and a segment template");
    problems.Require(fullBarContainValue > 0 && chunkBarStrechLimitAmount >= fullBarContainValue,
                     "fullBarContainValue must be above 0, and within chunkBarStrechLimitAmount");
}

}  // namespace tt
