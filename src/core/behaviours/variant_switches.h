#pragma once

#include "engine/core.h"

// These let one template, such as a nest, suit whichever stage it stands in. Their lists are in the order of
// EnemyType, and go by the first kind of enemy that the current stage names unless they say otherwise.

namespace tt {

class CharacterData;
class Tag;
class UnitBase;

/// List it before the UnitBase, which reads its data on creation.
class CharacterDataBasedOnEnemyType : public Component {
protected:
    void OnCreate() override;

private:
    std::vector<Ref<CharacterData>> _characterDatasBasedOnEnemy;
    Ref<UnitBase> _unitBase;

    TT_DESCRIBE(CharacterDataBasedOnEnemyType, Component, _characterDatasBasedOnEnemy, _unitBase)
};

class ViewPointBasedOnEnemyType : public Component {
protected:
    void OnCreate() override;

private:
    std::vector<Ref<Object>> _viewPointsBasedOntEnemy;
    Ref<UnitBase> _unitBase;

    TT_DESCRIBE(ViewPointBasedOnEnemyType, Component, _viewPointsBasedOntEnemy, _unitBase)
};

class TagBasedOnEnemyType : public Component {
protected:
    void OnStart() override;

private:
    std::vector<Ref<Tag>> _enemyTypedTagLists;
    Ref<Object> _objectWithTag;

    TT_DESCRIBE(TagBasedOnEnemyType, Component, _enemyTypedTagLists, _objectWithTag)
};

class ObjectOnOfBasedOnEnemyType : public Component {
protected:
    void OnEnable() override;

private:
    std::vector<Ref<Object>> _enemyTypedObjectList;

    TT_DESCRIBE(ObjectOnOfBasedOnEnemyType, Component, _enemyTypedObjectList)
};

/// Goes by the kind of the player's own fighter.
class ObjectOnOffBasedOnPlayerType : public Component {
protected:
    void OnEnable() override;

private:
    std::vector<Ref<Object>> _enemyTypedObjectList;

    TT_DESCRIBE(ObjectOnOffBasedOnPlayerType, Component, _enemyTypedObjectList)
};

/// Shows one set in the Rampage campaign and the other in Hunter. It belongs in no other.
class ObjectOnOffBasedOnSide : public Component {
protected:
    void OnStart() override;

private:
    std::vector<Ref<Object>> side0;
    std::vector<Ref<Object>> side1;

    TT_DESCRIBE(ObjectOnOffBasedOnSide, Component, side0, side1)
};

}  // namespace tt
