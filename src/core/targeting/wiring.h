/*
 * Declares small interfaces made of paired getters and setters, so that a spawner can configure an
 * object without knowing its class. FactionTagFilter reads IHaveFaction and IHaveTag from the
 * candidates it judges. The destructors are protected and not virtual, so an object cannot be
 * deleted through one of these interfaces.
 */
#pragma once

#include "core/targeting/faction_tag_filter.h"

// The interfaces through which a creator hands its side, its targets and its hit to what it spawns.
// Find them like components: `object->GetAll<IHaveFaction>()`.

namespace tt {

// Declarations suffice because both types are named here just in references and Ref; code that
// reads their members needs their own headers.
class RemoteActivationBroadcaster;
struct Hit;

class IHaveFaction {
public:
    virtual Faction SpawnerFaction() const = 0;
    virtual void SetSpawnerFaction(Faction faction) = 0;

protected:
    ~IHaveFaction() = default;
};

class IHaveTag {
public:
    // May be empty: the filter then finds no targeted tag.
    virtual Ref<Tag> MyTag() const = 0;
    virtual void SetMyTag(Ref<Tag> tag) = 0;

protected:
    ~IHaveTag() = default;
};

class IUseTargetTag {
public:
    virtual bool IsUsingTag() const = 0;
    virtual void SetIsUsingTag(bool isUsingTag) = 0;
    virtual TargetFactionOption FactionTargetOption() const = 0;
    virtual void SetFactionTargetOption(TargetFactionOption option) = 0;
    virtual TargetTagOption TagTargetOption() const = 0;
    virtual void SetTagTargetOption(TargetTagOption option) = 0;

protected:
    ~IUseTargetTag() = default;
};

/// For projectiles and areas that filter their own targets.
class IUseFactionTagFilter : public IUseTargetTag {
public:
    // Returned by value, so a changed filter takes effect only once it is passed to the setter.
    virtual FactionTagFilter UsedFactionTagFilter() const = 0;
    virtual void SetUsedFactionTagFilter(FactionTagFilter filter) = 0;

protected:
    ~IUseFactionTagFilter() = default;
};

class IUseHit {
public:
    // Unlike the getters around it, this gives a reference that can be written through, so a
    // caller can adjust the hit in place.
    virtual Hit& HitStat() = 0;
    virtual void SetHitStat(const Hit& hit) = 0;
    virtual float BaseDamage() const = 0;
    virtual void SetBaseDamage(float damage) = 0;

protected:
    ~IUseHit() = default;
};

class IUseTargetLayer {
public:
    virtual LayerMask TargetLayer() const = 0;
    virtual void SetTargetLayer(LayerMask layers) = 0;

protected:
    ~IUseTargetLayer() = default;
};

class IHaveRemoteActivator {
public:
    virtual Ref<RemoteActivationBroadcaster> GetRemoteActivationBroadcaster() const = 0;
    virtual void SetRemoteActivationBroadcaster(Ref<RemoteActivationBroadcaster> broadcaster) = 0;

protected:
    ~IHaveRemoteActivator() = default;
};

}  // namespace tt
