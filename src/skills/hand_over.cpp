#include "skills/hand_over.h"

#include "characters/fighters/character_base.h"
#include "core/targeting/hit_box.h"
#include "skills/defaults.h"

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
    for (const Ref<Component> part : receiver->GetAllInChildren<Component>()) Settings(settings, *part);
}

void HandOver::Settings(const TargetSettings& settings, Component& receiver) {
    if (const auto user = ComponentAs<IUseTargetLayer>(receiver)) user->SetTargetLayer(settings.targetLayer);
    if (const auto user = ComponentAs<IHaveFaction>(receiver)) user->SetSpawnerFaction(settings.faction);
    if (const auto user = ComponentAs<IHaveTag>(receiver)) user->SetMyTag(settings.myTag);
    if (const auto user = ComponentAs<IUseFactionTagFilter>(receiver)) {
        user->SetIsUsingTag(settings.isUsingTag);
        user->SetFactionTargetOption(settings.targetFactionOption);
        user->SetTagTargetOption(settings.targetTagOption);
        user->SetUsedFactionTagFilter(FactionTagFilter(settings.faction));
    }
}

void HandOver::HitAndDamage(const Hit& hit, float baseDamage, Ref<Object> receiver) {
    for (const Ref<IUseHit> user : receiver->GetAllInChildren<IUseHit>()) {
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

void HitCarrier::FindWielder(const Component& action) {
    Defaults::Near(action, characterBase);
    Defaults::Unit(action, hitStat.hitSource);
}

void HitCarrier::Arm(Ref<Object> receiver, const TargetSettings& settings) {
    if (characterBase) baseDamage = characterBase->CurrentDamage();
    HandOver::HitAndDamage(hitStat, baseDamage, receiver);
    HandOver::Settings(settings, receiver);
}

}  // namespace tt
