/*
 * Passes targeting settings and hits from a creator to the components of what it creates. Both
 * hand-overs walk the receiver's components and use the interfaces they find there. A HitGiver
 * looks up its wielder with FindWielder first, and Arm then reads the wielder's damage and makes
 * both hand-overs.
 */
#include "skills/hand_over.h"

#include "characters/fighters/character_base.h"
#include "skills/actions/action.h"
#include "skills/defaults.h"

namespace tt {

namespace {

void Tell(const TargetSettings& settings, Ref<Component> receiver) {
    // The four casts are independent, so a component that has several of these interfaces gets the
    // settings for each.
    if (const auto user = receiver.As<IUseTargetLayer>()) user->SetTargetLayer(settings.targetLayer);
    if (const auto user = receiver.As<IHaveFaction>()) user->SetSpawnerFaction(settings.side);
    if (const auto user = receiver.As<IHaveTag>()) user->SetMyTag(settings.myTag);
    if (const auto user = receiver.As<IUseFactionTagFilter>()) {
        user->SetIsUsingTag(settings.isUsingTag);
        user->SetFactionTargetOption(settings.targetFactionOption);
        user->SetTagTargetOption(settings.targetTagOption);
        user->SetUsedFactionTagFilter(FactionTagFilter(settings.side));
    }
}

}  // namespace

void HandOver::Settings(const TargetSettings& settings, Ref<Object> receiver) {
    for (const Ref<Component>& component : receiver->GetAllInChildren<Component>()) Tell(settings, component);
}

void HandOver::Settings(const TargetSettings& settings, const std::vector<Ref<Action>>& actions) {
    for (const Ref<Action>& action : actions) Tell(settings, action);
}

void HandOver::HitAndDamage(const Hit& hit, float baseDamage, Ref<Object> receiver) {
    for (const Ref<IUseHit>& user : receiver->GetAllInChildren<IUseHit>()) {
        Hit copy = hit;
        copy.Hitting = {};
        // The receiver's own source has to be read before SetHitStat replaces its whole hit.
        if (!copy.hitSource) copy.hitSource = user->HitStat().hitSource;
        user->SetHitStat(copy);
        user->SetBaseDamage(baseDamage);
    }
}

Hit HandOver::ProjectileCopy(const Hit& hit, float damage) {
    Hit copy = hit;
    // An amount of 1.5 with a damage of 20 gives 30.
    copy.amount *= damage;
    copy.stunDuration = 0;
    copy.hitLaghMultiplier = 0;
    copy.color = Hit().color;
    copy.Hitting = {};
    return copy;
}

void HitGiver::FindWielder(const Component& action) {
    Defaults::Near(action, characterBase);
    Defaults::Unit(action, hitStat.hitSource);
}

void HitGiver::Arm(Ref<Object> receiver, const TargetSettings& settings) {
    // Read anew on each call, so a change in the wielder's damage reaches the next receiver.
    // Without a wielder, baseDamage keeps its value.
    if (characterBase) baseDamage = characterBase->CurrentDamage();
    HandOver::HitAndDamage(hitStat, baseDamage, receiver);
    HandOver::Settings(settings, receiver);
}

void HitGiver::SayNothingToArm(const Component& action) { Log::Warning("{} HAS NO EFFECT", action.Owner()->Name()); }

}  // namespace tt
