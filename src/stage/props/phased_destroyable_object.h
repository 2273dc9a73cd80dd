#pragma once

#include "engine/render/sprite.h"
#include "stage/props/destroyable_object.h"

#include <vector>

namespace tt {

class SpriteRenderer;

struct PhaseData {
    float phaseMinHealthPerc = 0;  ///< The share of full health below which the phase ends.
    Sprite phaseSprite;

    TT_RECORD(PhaseData, phaseMinHealthPerc, phaseSprite)
};

/// A prop that looks worse as its health falls, by one phase for each hit at most.
class PhasedDestroyableObject : public DestroyableObject {
public:
    void InitiatePhase();
    void AddBroughtOn(std::vector<Ref<Object>>& templates) const override {
        DestroyableObject::AddBroughtOn(templates);
        templates.push_back(_phaseChangeVfx);
    }

protected:
    void OnCreate() override;
    void OnStart() override { InitiatePhase(); }
    void UnitBaseOnTakeHitHandler(const Hit& hitValue) override;
    void UnitBaseOnDieHandler() override;

private:
    void PlayEffect(Vec3 scale) const;

    std::vector<PhaseData> _phaseDatas;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Object> _phaseChangeVfx;
    Vec3 _phaseChangedVfxScale{1, 1, 1};
    Vec3 _phaseDestroyedVfxScale{1, 1, 1};

    std::size_t _phaseIndex = 0;

    TT_DESCRIBE(PhasedDestroyableObject, DestroyableObject, _phaseDatas, _spriteRenderer, _phaseChangeVfx,
                _phaseChangedVfxScale, _phaseDestroyedVfxScale)
};

}  // namespace tt
