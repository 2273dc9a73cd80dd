#pragma once

#include "stage/scenery/environtment_atlas_manager.h"

namespace tt {

/// Gives its object one look out of five on its first frame, by the chosen arena.
class ArenaLook : public Component {
public:
    void ChangeSprite();
    virtual void ChangeSprite(int index) = 0;
    void CharacterSelection_OnArenaChange(BGArena arena) { ChangeSprite(static_cast<int>(arena)); }

protected:
    void OnStart() override { ChangeSprite(); }

    TT_DESCRIBE(ArenaLook, Component, CharacterSelection_OnArenaChange)
};

class SpriteBasedOnSide : public ArenaLook {
public:
    using ArenaLook::ChangeSprite;
    void ChangeSprite(int index) override;

private:
    PerArena<Sprite> _spriteType;

    TT_DESCRIBE(SpriteBasedOnSide, ArenaLook, _spriteType)
};

class TintBasedOnSide : public ArenaLook {
public:
    using ArenaLook::ChangeSprite;
    void ChangeSprite(int index) override;

private:
    bool _isUI = false;  ///< Tints the object's Image instead of its sprite.
    PerArena<Color> _colorType;

    TT_DESCRIBE(TintBasedOnSide, ArenaLook, _isUI, _colorType)
};

/// Switches one object out of five on, for what a change of sprite cannot do: the weather, say.
class ObjectBasedOnSide : public ArenaLook {
public:
    using ArenaLook::ChangeSprite;
    void ChangeSprite(int index) override;

private:
    PerArena<Ref<Object>> _objects;

    TT_DESCRIBE(ObjectBasedOnSide, ArenaLook, _objects)
};

}  // namespace tt
