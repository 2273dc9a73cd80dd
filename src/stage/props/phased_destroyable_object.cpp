/*
 * Changes a prop's sprite and plays an effect as hits bring its health below a row of thresholds.
 * The phases are sorted at creation, and the index walks through them by at most one phase for
 * each hit. The base class supplies the shake, the hit effect and the destruction, and its
 * handlers run first.
 */
#include "stage/props/phased_destroyable_object.h"

#include "characters/units/unit_base.h"
#include "core/effect_pooler.h"
#include "engine/render/sprite_renderer.h"

namespace tt {

TT_REGISTER(PhasedDestroyableObject)

void PhasedDestroyableObject::OnCreate() {
    DestroyableObject::OnCreate();
    // Runs from the highest threshold to the lowest, the order in which falling health meets them.
    // Equal thresholds keep their listed order.
    std::ranges::stable_sort(_phaseDatas, std::greater(), &PhaseData::phaseMinHealthPerc);
}

void PhasedDestroyableObject::InitiatePhase() {
    _phaseIndex = 0;
    if (!_phaseDatas.empty()) _spriteRenderer->sprite = _phaseDatas.front().phaseSprite;
}

void PhasedDestroyableObject::UnitBaseOnTakeHitHandler(const Hit& hitValue) {
    DestroyableObject::UnitBaseOnTakeHitHandler(hitValue);
    // The last phase has no successor. Adding to the index, rather than taking 1 from the size,
    // also covers an empty list, where an unsigned size would wrap around.
    if (_phaseIndex + 1 >= _phaseDatas.size()) return;
    // A phase ends below its own threshold: with 0.5 and a maximum of 100, a health of 50 stays
    // and 49 moves on.
    if (_unitBase->currentHealth >= _unitBase->maxHealth * _phaseDatas[_phaseIndex].phaseMinHealthPerc) return;
    PlayEffect(_phaseChangedVfxScale);
    _spriteRenderer->sprite = _phaseDatas[++_phaseIndex].phaseSprite;
}

void PhasedDestroyableObject::UnitBaseOnDieHandler() {
    constexpr float kLingerTime = 0.5f;
    DestroyableObject::UnitBaseOnDieHandler();
    PlayEffect(_phaseDestroyedVfxScale);
    // Takes the prop out of play at once, while the object itself lasts another half second.
    Owner()->SetActive(false);
    Destroy(Owner(), kLingerTime);
}

void PhasedDestroyableObject::PlayEffect(Vec3 scale) const {
    const Ref<EffectPooler> pool = EffectPooler::Instance();
    if (!pool || !_phaseChangeVfx) return;
    if (const Ref<Object> effect = pool->Generate(_phaseChangeVfx->Name(), Position())) effect->SetLocalScale(scale);
}

}  // namespace tt
