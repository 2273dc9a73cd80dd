#pragma once

#include "skills/passives/passive.h"
#include "skills/passives/passive_area.h"

namespace tt {

/// Renews its effect every frame on those who stand in it, so the duration is how long it lingers on one who leaves.
class Passive_Aura : public Passive, public PassiveArea, public IHaveTag {
public:
    Passive_Aura() { _statusEffectDuration = 0.5f; }

    Ref<Tag> MyTag() const override { return myTag; }
    void SetMyTag(Ref<Tag> tag) override { myTag = tag; }
    /// An aura's effect wears off by itself.
    void RemoveStausEffect(Ref<CharacterStatusEffect> /*characterStatusEffect*/) override {}

    void Check(Problems& problems) const override;

protected:
    void OnCreate() override;
    void OnStart() override { TakeOwnersSide(); }
    void OnFrame() override { DetectAppliedTarget(); }
    virtual void DetectAppliedTarget();

private:
    Ref<HitBox> _auraHitbox;
    bool _isAuraApplyToSelf = false;

    TT_DESCRIBE(Passive_Aura, Passive, _unitBase, _auraHitbox, _isapplyToSameFaction, _isAuraApplyToSelf, isUsingTag,
                targetTagOption, targetFactionOption)
};

/// An aura of damage, whose effect can also be taken off a fighter at once.
class Passive_Aura_DamageAlter : public Passive_Aura {
public:
    void RemoveStausEffect(Ref<CharacterStatusEffect> characterStatusEffect) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): the aura's own does nothing.
        Passive::RemoveStausEffect(characterStatusEffect);
    }

    TT_DESCRIBE(Passive_Aura_DamageAlter, Passive_Aura)
};

}  // namespace tt
