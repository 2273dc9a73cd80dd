#pragma once

#include "engine/core.h"

#include <string>
#include <vector>

namespace tt {

class ClipSet;
class SortingGroup;
class UnitBase;

/// Where a fighter's body is drawn among the others, and how it grows in and shrinks away.
class CharacterVisual : public Component {
public:
    /// Marks the objects whose sorting groups are the body.
    static constexpr const char* kBodyTag = "Character Body Visual";

    void SetBodySortingGroup(const std::string& groupName, bool isInitial);
    void ResetBodySortingGroup();
    /// Draws the fighter above everything else, as during its ultimate.
    void StartPrioritizeVisual();
    void EndPrioritizeVisual();
    void ShrinkNormalToZero(float duration);
    void ExpandZeroToNormal(float duration);

    // What the revive offer shows.
    Ref<Object> CharacterVisualObject() const { return _characterVisualObject; }
    Ref<ClipSet> ReviveScreenAnimatorOverrider() const { return _reviveScreenAnimatorOverrider; }
    Vec3 ReviveScreenVisualPosition() const { return _reviveScreenVisualPosition; }
    /// A copy of the visual object under `parent` with only what draws and what animates, wearing the revive
    /// screen's clips and raising no events; its parts tagged `hiddenTag` are off. Keep `parent` inactive until
    /// then, or the copy's behaviours wake.
    Ref<Object> MakeRevivePortrait(Ref<Object> parent, std::string_view hiddenTag = {}) const;

    /// The revive screen's model wears clips that its behaviours are stripped from, so they are bound here as it
    /// would bind them.
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void ShiftOrders(int by);
    Routine Resize(Vec3 from, Vec3 towards, Vec3 final, float duration);

    Ref<UnitBase> _characterUnitBase;  ///< Default: the one beside this component.
    Ref<Object> _characterVisualObject;
    Ref<ClipSet> _reviveScreenAnimatorOverrider;
    Vec3 _reviveScreenVisualPosition;
    int prioritizedOrderValue = 999;

    std::vector<Ref<SortingGroup>> _characterBodySortingGroup;
    std::vector<Ref<SortingGroup>> _allSortingGroups;
    std::string _initialSortingGroupName;
    bool _isPrioritized = false;

    TT_DESCRIBE(CharacterVisual, Component, _characterUnitBase, _characterVisualObject, _reviveScreenAnimatorOverrider,
                _reviveScreenVisualPosition, prioritizedOrderValue)
};

}  // namespace tt
