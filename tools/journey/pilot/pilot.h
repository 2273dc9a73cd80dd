#pragma once

#include "engine/core.h"
#include "engine/input/key.h"

#include <optional>
#include <set>
#include <vector>

namespace tt {

class CharacterMainController;
class UnitBase;

/// Plays player 1 with the keys that a person has. It may look at anything, and changes nothing.
class Pilot {
public:
    enum class Style {
        Skilled,  ///< Hunts its objectives, blocks, heals and uses every skill.
        Plain,    ///< Only walks, hops over what is in the way, and bites.
    };

    explicit Pilot(Style style) : _style(style) {}
    /// Lets go of its keys.
    void Leave();
    /// Call before every frame.
    void Act();

private:
    void Look();
    void Decide();
    std::optional<Vec2> Destination() const;
    Ref<UnitBase> ChooseFoe() const;
    std::optional<Vec2> NearbyPickup() const;
    void Fight(Ref<UnitBase> foe);
    void UseSkills(Ref<UnitBase> foe, float gap);
    bool ShouldBlock(Ref<UnitBase> foe, float gap) const;
    void Travel(Vec2 place);
    void Walk(float direction);
    bool IsPitAhead(float direction) const;
    bool IsHurdleAhead(float direction) const;
    bool HasStalled();
    void Tap(Key key);
    void ApplyKeys();

    Style _style;
    Ref<CharacterMainController> _hero;
    std::vector<Ref<UnitBase>> _foes;
    std::set<Key> _wanted;
    std::set<Key> _held;
    bool _hasSwitchedToKeys = false;
    int _frame = 0;
    float _lastProgressX = 0;
    int _stalledFrames = 0;
    float _leapDirection = 0;  ///< Kept from the edge of a pit until it lands.
};

}  // namespace tt
