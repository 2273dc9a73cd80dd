/*
 * Hands a status effect to the first toucher able to take it, then starts the visual's destruction
 * and raises OnPicked. The sound runs separately, on a named event from the visual's animation
 * that is listened to while the component is enabled.
 */
#include "stage/pickups/pick_up_item.h"

#include "characters/units/status/character_status_effect.h"
#include "engine/physics/collider.h"
#include "services/audio/character_audio.h"
#include "skills/projectiles/visuals/object_animation_event.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {

TT_REGISTER(PickUpItem)

void PickUpItem::OnEnable() {
    if (!_itemVisual || !_itemVisual->GetAnimationEvent()) return;
    _itemVisual->GetAnimationEvent()->EventTriggered.Add(this, &PickUpItem::Visual_EventTriggered);
}

void PickUpItem::OnDisable() {
    if (_itemVisual && _itemVisual->GetAnimationEvent())
        _itemVisual->GetAnimationEvent()->EventTriggered.RemoveAllOf(this);
}

void PickUpItem::OnTriggerEnter(Ref<Collider> other) {
    if (isUsed) return;
    const Ref<CharacterStatusEffect> taker = other->AttachedObject()->Get<CharacterStatusEffect>();
    if (!taker || !taker->CanPickUpItem()) return;

    // Set only once a taker qualifies, so a touch by anything else leaves the item available.
    isUsed = true;
    // The names bind in the order that PickUpStatus declares its fields, so reordering them there
    // changes what is passed here.
    const auto& [code, duration, value, valueType] = _itemStatusEffect;
    taker->AddStatusEffect(_itemStatusEffectType, code, duration, value, valueType);
    _itemVisual->TriggerDestroy();
    OnPicked.Raise();
}

void PickUpItem::Visual_EventTriggered(std::string_view eventName) {
    if (eventName == _pickedSfxEventName && _itemAudio) _itemAudio->Play(_pickedSfxName);
}

void PickUpItem::Check(Problems& problems) const {
    problems.Require(!_itemAudio || _itemAudio->Has(_pickedSfxName), "itemAudio has no sound '{}'", _pickedSfxName);
}

}  // namespace tt
