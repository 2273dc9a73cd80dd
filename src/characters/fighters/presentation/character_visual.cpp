/*
 * Controls how a fighter's body is layered and sized, and builds a bare copy of its model for the
 * revive screen. OnEnable gathers the sorting groups and remembers the body's layer, and OnStart
 * orders the body by unit type. The prioritize pair lifts the fighter to the highlight layer and
 * later undoes both the layer and the order shift. Shrinking and growing share one routine that
 * runs over several frames.
 */
#include "characters/fighters/presentation/character_visual.h"

#include "characters/units/unit_base.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/follow_through.h"
#include "engine/animation/leg_ik.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "skills/projectiles/visuals/object_visual.h"

namespace tt {
namespace {

// Within a layer the higher order is drawn in front, so bosses cover elites, and elites cover the
// others at 0.
constexpr int kBossOrder = 20;
constexpr int kEliteOrder = 10;
/// A growing fighter never starts at exactly 0, which has no sign to face by.
constexpr float kSmallestShare = 0.01f;

/// Leaves only what draws and what animates.
void StripBehaviours(const Object& model) {
    // Inactive parts are stripped as well, so a hidden one has no behaviour left to run if it is
    // shown later.
    for (const Ref<Component>& component : model.GetAllInChildren<Component>(Inactive::Include)) {
        const bool isLook = component.As<SpriteRenderer>() || component.As<SortingGroup>() ||
                            component.As<Animator>() || component.As<LegIk>() || component.As<FollowThrough>();
        if (!isLook) DestroyNow(component);
    }
}

}  // namespace

TT_REGISTER(CharacterVisual)

Ref<Object> CharacterVisual::MakeRevivePortrait(Ref<Object> parent, std::string_view hiddenTag) const {
    const Ref<Object> model = Instantiate(_characterVisualObject, parent);
    // Hiding has to come before StripBehaviours, which destroys the ObjectVisual components that
    // this search relies on.
    for (const Ref<ObjectVisual>& part : model->GetAllInChildren<ObjectVisual>(Inactive::Include)) {
        if (!hiddenTag.empty() && part->Owner()->HasTag(hiddenTag)) part->Owner()->SetActive(false);
    }
    StripBehaviours(*model);
    if (const Ref<Animator> animator = model->GetInChildren<Animator>(Inactive::Include)) {
        // The components that would answer clip events have just been stripped, so the animator
        // must not send any.
        animator->SetRaisesEvents(false);
        animator->SetClips(_reviveScreenAnimatorOverrider);
    }
    return model;
}

void CharacterVisual::Check(Problems& problems) const {
    if (!_characterVisualObject || !_reviveScreenAnimatorOverrider) return;
    const Ref<Object> holder = Object::Create("Revive Portrait Check");
    // The holder is switched off before the model is made under it, so the copy is never active in
    // the scene.
    holder->SetActive(false);
    const Ref<Object> model = MakeRevivePortrait(holder);
    if (const Ref<Animator> animator = model->GetInChildren<Animator>(Inactive::Include)) {
        Problems found;
        animator->Check(found);
        for (const std::string& problem : found.found) problems.Require(false, "on the revive screen: {}", problem);
    }
    // The model is a child of the holder and goes with it, so the check leaves nothing behind.
    DestroyNow(holder);
}

void CharacterVisual::OnEnable() {
    _isPrioritized = false;
    _allSortingGroups = Owner()->GetAllInChildren<SortingGroup>();
    // Layer changes apply to the body groups alone, while the order shift of a prioritized fighter
    // applies to every group, so both lists are kept.
    _characterBodySortingGroup = _allSortingGroups;
    std::erase_if(_characterBodySortingGroup, [](const auto& group) { return !group->Owner()->HasTag(kBodyTag); });
    if (!_characterBodySortingGroup.empty()) {
        // The first group's layer stands for the whole body: a reset gives it to all the body
        // groups.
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
    // Calls do not nest. Two starts shift the orders once, and the first end brings them back; a
    // second end does nothing.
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
    // The list dates from OnEnable, and a group may have been destroyed since.
    for (const Ref<SortingGroup>& group : _allSortingGroups) {
        if (group) group->order += by;
    }
}

void CharacterVisual::ShrinkNormalToZero(float duration) {
    const Vec3 scale = Owner()->LocalScale();
    // Only the height shrinks along the way, with x and z held; the last step then sets the whole
    // scale to zero.
    Start(Resize(scale, {scale.x, 0, scale.z}, {}, duration));
}

void CharacterVisual::ExpandZeroToNormal(float duration) {
    // The present scale is taken as the full size, so call this while the fighter still has its
    // normal scale. A duration of 0 or less changes nothing.
    if (duration > 0) Start(Resize({}, Owner()->LocalScale(), Owner()->LocalScale(), duration));
}

Routine CharacterVisual::Resize(Vec3 from, Vec3 towards, Vec3 final, float duration) {
    // The fighter may turn round meanwhile, and the sign of x is its facing.
    const auto setSize = [this](Vec3 size) {
        // Only the magnitude of x comes from the routine: a size of 0.5 on a fighter whose x is
        // negative becomes -0.5.
        Owner()->SetLocalScale(Vec3(std::copysign(size.x, Owner()->LocalScale().x), size.y, size.z));
    };
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        setSize(Lerp(from, towards, std::max(elapsed / duration, kSmallestShare)));
        co_await NextFrame();
    }
    // The loop ends once the elapsed time reaches the duration, so its last step falls short of
    // the target and the exact size is set here.
    setSize(final);
}

}  // namespace tt
