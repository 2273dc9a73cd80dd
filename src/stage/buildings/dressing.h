#pragma once

#include "engine/core.h"
#include "engine/render/sprite.h"

#include <vector>

// Small generators that make no two buildings look alike.

namespace tt {

class SpriteRenderer;

struct WallIndoorRandomPick {
    Sprite spriteChoice;
    float percentage = 0;  ///< Its share of the draws, from 0 to 1.

    TT_RECORD(WallIndoorRandomPick, spriteChoice, percentage)
};

/// Draws a picture for each sprite below it. What the shares leave over keeps its own.
class WallIndoorRamdomizer : public Component {
protected:
    void OnCreate() override;

private:
    std::vector<WallIndoorRandomPick> _randomPicks;

    TT_DESCRIBE(WallIndoorRamdomizer, Component, _randomPicks)
};

/// Shows about three in ten of the sprites below it.
class WindowRandomize : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Ref<SpriteRenderer>> _windows;

    TT_DESCRIBE(WindowRandomize, Component)
};

/// Continues a row that a sample begins.
class CopyGenerator : public Component {
protected:
    void OnStart() override;

private:
    Ref<Object> _prefabParent;
    Ref<Object> _sampleToFollow;
    int _count = 0;
    Vec2 _distance;
    Ref<Object> _prefabToDuplicate;

    TT_DESCRIBE(CopyGenerator, Component, _prefabParent, _sampleToFollow, _count, _distance, _prefabToDuplicate)
};

}  // namespace tt
