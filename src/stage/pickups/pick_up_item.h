#pragma once

#include "characters/units/status/status_effect.h"
#include "engine/core.h"

#include <string>
#include <string_view>

namespace tt {

class Character_Audio;
class ObjectVisual;

BOOST_DEFINE_ENUM_CLASS(PickupEffect, Attack, Defend, Energy, Heal, Key)

/// The settings of the effect that a pickup gives.
struct PickUpStatus {
    std::string statusCode;
    float statusDuration = 0;
    float statusValue = 0;
    StatusEffectValueType valueType = StatusEffectValueType::Flat;

    TT_RECORD(PickUpStatus, statusCode, statusDuration, statusValue, valueType)
};

/// Gives a status effect to the first fighter that touches it.
class PickUpItem : public Component {
public:
    using PickUpItemEvent = Event<>;

    bool isUsed = false;
    PickUpItemEvent OnPicked;

    StatusEffectType ItemStatusEffectType() const { return _itemStatusEffectType; }
    const PickUpStatus& ItemStatusEffect() const { return _itemStatusEffect; }

    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void Visual_EventTriggered(std::string_view eventName);

    Ref<ObjectVisual> _itemVisual;
    Ref<Character_Audio> _itemAudio;
    std::string _pickedSfxEventName;  ///< The clip event at which the sound plays.
    std::string _pickedSfxName;
    StatusEffectType _itemStatusEffectType{};
    PickUpStatus _itemStatusEffect;

    TT_DESCRIBE(PickUpItem, Component, _itemVisual, _itemAudio, _pickedSfxEventName, _pickedSfxName,
                _itemStatusEffectType, _itemStatusEffect, OnPicked)
};

}  // namespace tt
