/*
 * Runs a fighter's timed effects through two queues and one hosted list. Requests only fill the
 * queues; the frame step then adds, stops, ticks and finally clears out what has finished, in that
 * order. When a stronger effect displaces a similar one, the weaker stays in the list unapplied
 * and can take over again once the stronger ends. The unit's death queues a stop for everything
 * hosted.
 */
#include "characters/units/status/character_status_effect.h"

#include "characters/fighters/character_component.h"
#include "characters/units/unit_base.h"

#include <algorithm>

namespace tt {
namespace {

bool IsFinished(const Shared<StatusEffect>& effect) { return effect->IsStatusEffectFinished(); }

}  // namespace

TT_REGISTER(CharacterStatusEffect)

void CharacterStatusEffect::OnCreate() {
    if (!_unitBase) _unitBase = Get<UnitBase>();
    if (!_characterComponent) _characterComponent = Get<CharacterComponent>();
}

void CharacterStatusEffect::OnEnable() {
    if (_unitBase) _unitBase->OnDie.Add(this, &CharacterStatusEffect::UnitBaseDieHandler);
}

// Pairs with OnEnable, so that enabling the component again does not leave a second subscription.
void CharacterStatusEffect::OnDisable() {
    if (_unitBase) _unitBase->OnDie.RemoveAllOf(this);
}

void CharacterStatusEffect::AddStatusEffect(StatusEffectType type, std::string code, float duration, float value,
                                            StatusEffectValueType valueType) {
    const Shared<StatusEffect> effect = StatusEffectTypeToClass::Convert(type);
    effect->SetStatusEffect(std::move(code), duration, value, valueType);
    AddStatusEffect(effect);
}

void CharacterStatusEffect::AddStatusEffect(Shared<StatusEffect> statusEffect) {
    if (statusEffect) _statusEffectAddQueue.push_back(std::move(statusEffect));
}

void CharacterStatusEffect::StopSimilarStatusEffect(const StatusEffect& stoppedStatusEffect) {
    for (const Shared<StatusEffect>& effect : _statusEffects) {
        if (effect->IsSimilarTo(stoppedStatusEffect)) _statusEffectStopQueue.push_back(effect);
    }
}

void CharacterStatusEffect::StopAllStatusEffects() {
    _statusEffectStopQueue.insert(_statusEffectStopQueue.end(), _statusEffects.begin(), _statusEffects.end());
}

CharacterStatusEffect::Effects CharacterStatusEffect::FindSimilarStatusEffectsOrderedAbs(const Effects& list,
                                                                                         const StatusEffect& effect) {
    Effects similar;
    for (const Shared<StatusEffect>& other : list) {
        if (other->IsSimilarTo(effect)) similar.push_back(other);
    }
    // Sorts by size, largest first, and keeps hosting order among equals: 20, -30, 30 becomes -30,
    // 30, 20.
    std::ranges::stable_sort(similar, std::greater(), [](const auto& each) { return std::abs(each->StatusValue()); });
    return similar;
}

void CharacterStatusEffect::OnFrame() {
    AddFromQueueHandler();
    StopFromQueueHandler();
    // A dead unit's effects no longer tick, but the clean-up below still runs, so that those
    // stopped by its death can be removed.
    if (_unitBase->isAlive) TickStatusEffectHandler();
    UpdateAppliedBuff();
}

void CharacterStatusEffect::AddFromQueueHandler() {
    // The queue is emptied before the loop, so an effect requested during hosting waits for the
    // next frame instead of changing the vector being walked.
    for (const Shared<StatusEffect>& effect : std::exchange(_statusEffectAddQueue, {})) Host(effect);
}

// The rival is chosen by size but compared with its sign, so a milder penalty displaces a harsher one while it lasts.
void CharacterStatusEffect::Host(const Shared<StatusEffect>& newcomer) {
    if (const Effects similar = FindSimilarStatusEffectsOrderedAbs(_statusEffects, *newcomer); !similar.empty()) {
        StatusEffect& rival = *similar.front();
        // The newcomer is dropped for good here, not kept waiting: with 20 applied, a similar 15
        // never enters the list.
        if (!rival.IsApplied() || rival.StatusValue() > newcomer->StatusValue()) return;
        if (rival.StatusValue() == newcomer->StatusValue()) {
            rival.RestartTick();
            return;
        }
        // Only its influence on the fighter is taken back. It stays hosted: when 20 displaces 10,
        // the 10 waits in the list behind it.
        rival.Remove(*_characterComponent);
    }
    newcomer->Apply(*_characterComponent);
    _statusEffects.push_back(newcomer);
}

void CharacterStatusEffect::StopFromQueueHandler() {
    // Nothing is erased here; UpdateAppliedBuff takes an effect out once it reports itself
    // finished.
    for (const Shared<StatusEffect>& effect : _statusEffectStopQueue) effect->StopTick();
    _statusEffectStopQueue.clear();
}

void CharacterStatusEffect::TickStatusEffectHandler() {
    for (const Shared<StatusEffect>& effect : _statusEffects) effect->Tick(Time::Delta());
}

void CharacterStatusEffect::UpdateAppliedBuff() {
    for (std::size_t i = 0; i < _statusEffects.size();) {
        if (!IsFinished(_statusEffects[i])) {
            // The index moves only past effects that stay, because an erase shifts the next one
            // into the same slot.
            ++i;
            continue;
        }
        // This copy keeps the effect alive after the erase, for the calls below.
        const Shared<StatusEffect> ended = _statusEffects[i];
        _statusEffects.erase(_statusEffects.begin() + static_cast<std::ptrdiff_t>(i));
        // An effect that ended while merely waiting has nothing to take back and leaves no place
        // to fill.
        if (!ended->IsApplied()) continue;

        ended->Remove(*_characterComponent);
        const Effects waiting = FindSimilarStatusEffectsOrderedAbs(_statusEffects, *ended);
        // Waiting effects may have finished in this same pass without being erased yet, so the
        // strongest unfinished one takes over.
        if (const auto heir = std::ranges::find_if_not(waiting, IsFinished); heir != waiting.end()) {
            (*heir)->Apply(*_characterComponent);
        }
    }
}

}  // namespace tt
