#include "characters/fighters/presentation/character_visual.h"

#include "characters/units/unit_base.h"
#include "engine/animation/clip.h"
#include "engine/render/sorting.h"

namespace tt {
namespace {

constexpr int kBossOrder = 20;
constexpr int kEliteOrder = 10;
/// A growing fighter never starts at exactly 0, which has no sign to face by.
constexpr float kSmallestShare = 0.01f;

}  // namespace

TT_REGISTER(CharacterVisual)

void CharacterVisual::OnEnable() {
    _isPrioritized = false;
    _allSortingGroups = Owner()->GetAllInChildren<SortingGroup>();
    _characterBodySortingGroup = _allSortingGroups;
    std::erase_if(_characterBodySortingGroup, [](const auto& group) { return !group->Owner()->HasTag(kBodyTag); });
    if (!_characterBodySortingGroup.empty()) {
        _initialSortingGroupName = _characterBodySortingGroup.front()->sortingLayer.Name();
    }
}

void CharacterVisual::OnStart() {
    if (!_characterUnitBase) _characterUnitBase = Get<UnitBase>();
    const UnitType type = _characterUnitBase ? _characterUnitBase->type : UnitType::Mob;
    for (const Ref<SortingGroup>& group : _characterBodySortingGroup) {
        group->order = type == UnitType::Boss ? kBossOrder : type == UnitType::Elite ? kEliteOrder : 0;
    }
}

void CharacterVisual::SetBodySortingGroup(const std::string& groupName, bool isInitial) {
    for (const Ref<SortingGroup>& group : _characterBodySortingGroup) group->SetSortingLayer(groupName);
    if (isInitial) _initialSortingGroupName = groupName;
}

void CharacterVisual::ResetBodySortingGroup() { SetBodySortingGroup(_initialSortingGroupName, false); }

void CharacterVisual::StartPrioritizeVisual() {
    if (std::exchange(_isPrioritized, true)) return;
    SetBodySortingGroup("Highlighted", false);
    ShiftOrders(prioritizedOrderValue);
}

void CharacterVisual::EndPrioritizeVisual() {
    if (!std::exchange(_isPrioritized, false)) return;
    ResetBodySortingGroup();
    ShiftOrders(-prioritizedOrderValue);
}

void CharacterVisual::ShiftOrders(int by) {
    for (const Ref<SortingGroup>& group : _allSortingGroups) {
        if (group) group->order += by;
    }
}

void CharacterVisual::ShrinkNormalToZero(float duration) {
    const Vec3 scale = Owner()->LocalScale();
    Start(Resize(scale, {scale.x, 0, scale.z}, {}, duration));
}

void CharacterVisual::ExpandZeroToNormal(float duration) {
    if (duration > 0) Start(Resize({}, Owner()->LocalScale(), Owner()->LocalScale(), duration));
}

Routine CharacterVisual::Resize(Vec3 from, Vec3 towards, Vec3 final, float duration) {
    // The fighter may turn round meanwhile, and the sign of x is its facing.
    const auto setSize = [this](Vec3 size) {
        Owner()->SetLocalScale(Vec3(std::copysign(size.x, Owner()->LocalScale().x), size.y, size.z));
    };
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        setSize(Lerp(from, towards, std::max(elapsed / duration, kSmallestShare)));
        co_await NextFrame();
    }
    setSize(final);
}

}  // namespace tt
