/*
 * Follows a fighter's position and carries two looks, locked and unlocked, of which
 * SetLockedTarget shows one. UpdatePanel fills in the name and colour separately from SetTarget,
 * so a change of fighter needs both calls.
 */
#include "match/hud/world/player_indicator.h"

#include "characters/fighters/character_main_controller.h"
#include "core/color_tint.h"
#include "data/state/runtime_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(PlayerIndicator)

void PlayerIndicator::PlayerIndicatorComponent::Dress(std::string_view name, Color color) const {
    for (const Ref<Text>& label : txtName) label->text = name;
    for (const Ref<Text>& label : txtColor) label->color = color;
    for (const Ref<Image>& image : imgColor) image->color = color;
}

void PlayerIndicator::SetTarget(Ref<Object> target) {
    targetLock = target;
    Owner()->SetActive(static_cast<bool>(target));
}

void PlayerIndicator::OnLateFrame() {
    // Runs late in the frame so that the position is read after the frame's ordinary updates.
    if (targetLock) Owner()->SetPosition(targetLock->Position());
}

void PlayerIndicator::UpdatePanel(Ref<Object> fighter) {
    const Ref<CharacterMainController> hub = fighter->Get<CharacterMainController>();
    if (!hub) return;
    const VersusContainer& slot = *RuntimeData::Instance()->players.at(hub->playerIndex);
    const ColorTint& palette = *ColorTint::Instance();
    // A human slot with playerIndex 1 reads "P1". The name comes from the fighter's slot, while
    // the colour goes by this indicator's own index.
    const std::string name = slot.isPlayer ? fmt::format("P{}", slot.playerIndex) : "AI";
    const Color color = palette.SlotColor(playerIndex, slot.isPlayer);
    // Both looks are dressed, hidden one included, so switching between them needs no refresh.
    unlockIndicator.Dress(name, color);
    lockIndicator.Dress(name, color);
    if (txtLockColor) txtLockColor->color = palette.Dominator();
}

void PlayerIndicator::SetLockedTarget(Ref<Object> lockTarget) {
    unlockIndicator.objActive->SetActive(!lockTarget);
    lockIndicator.objActive->SetActive(static_cast<bool>(lockTarget));
}

}  // namespace tt
