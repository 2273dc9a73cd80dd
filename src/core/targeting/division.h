#pragma once

#include "engine/core.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(TargetDivision, None, Friendly, Hostile, All)

class Division;

class IDivisionComponent {
public:
    virtual Ref<Division> MyDivision() const = 0;
    virtual void SetMyDivision(Ref<Division> division) = 0;

protected:
    ~IDivisionComponent() = default;
};

/// A group of units with its allies and foes, apart from factions and tags.
class Division : public Asset {
public:
    bool IsDivisionTargeted(const IDivisionComponent& other, TargetDivision target) const;

private:
    std::vector<Ref<Division>> _friendlyDivision;
    std::vector<Ref<Division>> _hostileDivision;

    TT_DESCRIBE(Division, Asset, _friendlyDivision, _hostileDivision)
};

}  // namespace tt
