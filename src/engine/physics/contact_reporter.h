#pragma once

#include "engine/physics/collider_proxy.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace tt {

/// Turns the pairs that touch after each step into enter, stay and exit hooks.
class ContactReporter {
public:
    static constexpr std::uint32_t kTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook;
    static constexpr std::uint32_t kCollisionHooks = kCollisionEnterHook | kCollisionStayHook | kCollisionExitHook;

    /// `normal` points from the first to the second. A pair may be added more than once.
    void Add(const ColliderProxy& first, const ColliderProxy& second, Vec2 point = {}, Vec2 normal = {});
    /// Runs the hooks for what was added since the last time: all exits, then the others in order of enabling.
    void Report();

private:
    struct Touch {
        std::uint64_t firstSerial;
        std::uint64_t secondSerial;
        bool isTrigger;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec2 point;
        Vec2 normal;

        auto Key() const { return std::tuple(firstSerial, secondSerial, isTrigger); }
        /// Both colliders exist, and still make a pair of this kind.
        bool IsOfSameKind() const;
        /// Neither has been disabled since the pair was found.
        bool IsUnbroken() const;
    };

    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;

    /// Puts `_found` in order of keys, keeping the first of each pair as it was added.
    void SortFound();
    /// For touches asked about in order of keys: moves `from` on to the first that is not below the touch's key.
    static bool Holds(const std::vector<Touch>& touches, std::size_t& from, const Touch& touch);
    static void Send(const Touch& touch, Hook triggerHook, Hook collisionHook);

    std::vector<Touch> _found;
    std::vector<Touch> _known;  ///< Those that have had their enter, by key.
    std::vector<std::pair<Key, std::size_t>> _order;
    std::vector<Touch> _sorted;
};

}  // namespace tt
