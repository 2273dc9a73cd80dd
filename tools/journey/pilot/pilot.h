#pragma once

#include "engine/core.h"
#include "engine/input/key.h"
#include "engine/math/random.h"

#include <map>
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
        /// Plays as someone on a first try: walks in short bursts, mostly rightwards, mashes attack when a foe is
        /// close, jumps now and then. It never blocks or uses a skill, and never turns round to a foe on purpose.
        Newcomer,
    };

    /// The seed is for the newcomer's whims.
    explicit Pilot(Style style, std::uint64_t seed = 1) : _style(style), _dice(seed) {}
    /// Lets go of its keys.
    void Leave();
    /// Call before every frame.
    void Act();

private:
    void Look();
    void Decide();
    void Fumble();
    float Heading();
    bool IsFoeWithinReach() const;
    void Press(Key key);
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

    // The newcomer's plan, in frames: a burst of walking, so many presses of attack, or a rest between them.
    Rng _dice;
    float _burstDirection = 0;
    int _burstFrames = 0;
    int _pressesLeft = 0;
    int _framesToNextPress = 0;
    int _restFrames = 0;
    bool _hasJustMashed = false;  ///< Then it walks a burst before it mashes again.
    int _framesToNextJump = 0;
    std::map<Key, int> _pressedFrames;  ///< How long each pressed key stays down.
};

}  // namespace tt
