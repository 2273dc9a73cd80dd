/*
 * Keeps layers and tag options for each faction in two forms. FactionManager takes a list of
 * entries, copies it into a map when it initialises, and then answers lookups from the map alone.
 * FactionSide holds similar settings as a separate asset and does not pass through the manager.
 */
#pragma once

#include "core/singleton.h"
#include "core/targeting/tag.h"

#include <map>

namespace tt {

/// The layers and tag options that go with one side.
class FactionData {
public:
    const std::string& FactionLayerName() const { return _factionLayerName; }
    const std::string& FactionSortingGrounName() const { return _factionSortingGrounName; }
    LayerMask FriendlyLayer() const { return _friendlyLayer; }
    LayerMask HostileLayer() const { return _hostileLayer; }
    const std::vector<TargetTagOption>& DefaultFriendlyTagOptions() const { return _defaultFriendlyTagOptions; }
    const std::vector<TargetTagOption>& DefaultHostileTagOptions() const { return _defaultHostileTagOptions; }

private:
    std::string _factionLayerName;
    std::string _factionSortingGrounName;
    LayerMask _friendlyLayer;
    LayerMask _hostileLayer;
    std::vector<TargetTagOption> _defaultFriendlyTagOptions;
    std::vector<TargetTagOption> _defaultHostileTagOptions;

    TT_RECORD(FactionData, _factionLayerName, _factionSortingGrounName, _friendlyLayer, _hostileLayer,
              _defaultFriendlyTagOptions, _defaultHostileTagOptions)
};

struct FactionDataWrapper {
    // An entry that leaves this unset counts as Player, and would win over a Player entry further
    // down the list.
    Faction _unitFaction = Faction::Player;
    FactionData _factionData;

    TT_RECORD(FactionDataWrapper, _unitFaction, _factionData)
};

class FactionManager : public AppSingleton<FactionManager> {
public:
    /// The first that content lists for the faction, which must be there.
    const FactionData& GetFactionData(Faction faction) const { return _factionDataDict.at(faction); }

protected:
    void Initialize() override;

private:
    std::vector<FactionDataWrapper> _factionDataWraps;
    // Filled once in Initialize, so lookups before that throw from at(), and later changes to
    // _factionDataWraps do not reach it. References from GetFactionData point into this map and
    // last only as long as the manager.
    std::map<Faction, FactionData> _factionDataDict;

    TT_DESCRIBE(FactionManager, Component, _factionDataWraps)
};

/// One side's settings as an asset of their own.
class FactionSide : public Asset {
public:
    // Only the name is stored, and it is resolved to a layer on each call.
    Layer FactionLayer() const { return Layer::Named(_factionLayerName); }

private:
    Faction _sideFaction = Faction::Player;
    std::string _factionLayerName;
    std::string _factionSortingGroupName;
    LayerMask _friendlyLayer;
    LayerMask _hostileLayer;
    std::vector<TargetTagOption> _defaultFriendlyTagOption;
    std::vector<TargetTagOption> _defaultHostileTagOption;

    TT_DESCRIBE(FactionSide, Asset, _sideFaction, _factionLayerName, _factionSortingGroupName, _friendlyLayer,
                _hostileLayer, _defaultFriendlyTagOption, _defaultHostileTagOption)
};

}  // namespace tt
