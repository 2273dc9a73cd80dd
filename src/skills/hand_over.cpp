#include "skills/hand_over.h"

#include "characters/fighters/character_base.h"
#include "core/targeting/hit_box.h"
#include "skills/defaults.h"
#include "skills/projectiles/payload.h"

namespace tt {

TagList TargetSettings::TargetTags() const {
    return myTag ? myTag->GetTargetTags(faction, targetTagOption) : TagList();
}

std::vector<Ref<Object>> TargetSettings::TargetsIn(const HitBox& area, LayerMask layers) const {
    std::vector<Ref<Object>> found = area.GetOverlapObjects(layers);
    if (!isUsingTag || found.empty()) return found;
    return FactionTagFilter(faction).GetAllTargetedObjects(std::move(found), TargetTags(), targetFactionOption);
}

void HandOver::Settings(const TargetSettings& settings, Ref<Object> receiver) {
    for (const auto& user : receiver->GetAllInChildren<IUseTargetLayer>()) user->SetTargetLayer(settings.targetLayer);
    for (const auto& user : receiver->GetAllInChildren<IHaveFaction>()) user->SetSpawnerFaction(settings.faction);
    for (const auto& user : receiver->GetAllInChildren<IHaveTag>()) user->SetMyTag(settings.myTag);
    for (const auto& user : receiver->GetAllInChildren<IUseFactionTagFilter>()) {
        user->SetIsUsingTag(settings.isUsingTag);
        user->SetFactionTargetOption(settings.targetFactionOption);
        user->SetTagTargetOption(settings.targetTagOption);
        user->SetUsedFactionTagFilter(FactionTagFilter(settings.faction));
    }
}

void HandOver::Aim(const TargetSettings& settings, Targeting& projectile) {
    projectile.side = settings.faction;
    projectile.targetLayer = settings.targetLayer;
    projectile.myTag = settings.myTag;
    projectile.isUsingTag = settings.isUsingTag;
    projectile.targetTags = settings.TargetTags();
    projectile.targetTagOption = settings.targetTagOption;
    projectile.targetFactionOption = settings.targetFactionOption;
}

void HandOver::HitAndDamage(const Hit& hit, float baseDamage, Ref<Object> receiver) {
    for (const Ref<IUseHit>& user : receiver->GetAllInChildren<IUseHit>()) {
        Hit copy = hit;
        copy.Hitting = {};
        if (!copy.hitSource) copy.hitSource = user->HitStat().hitSource;
        user->SetHitStat(copy);
        user->SetBaseDamage(baseDamage);
    }
}

Hit HandOver::ProjectileCopy(const Hit& hit, float damage) {
    Hit copy = hit;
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
    if (characterBase) baseDamage = characterBase->CurrentDamage();
    HandOver::HitAndDamage(hitStat, baseDamage, receiver);
    HandOver::Settings(settings, receiver);
}

}  // namespace tt
