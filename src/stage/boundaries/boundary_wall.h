#pragma once

#include "engine/core.h"

#include <vector>

namespace tt {

class SpriteRenderer;

/// Fades a wall's sprites out to open it and in to close it.
class BoundaryWall : public Component {
public:
    void OpenWall() { BeginFade(true); }
    void CloseWall() { BeginFade(false); }
    void SetWallSpriteAlpha(float alpha);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void BeginFade(bool isOpening);

    bool _isInitiallyOpen = true;    ///< Starts opaque, ready to open.
    bool _isStartSimulated = false;  ///< Fades to the other state on its first frame.
    std::vector<Ref<SpriteRenderer>> _wallSprites;
    Ref<Object> _wallSpriteParent;  ///< If set, replaces the list by every sprite below it.
    float _transitionDuration = 1;

    float _transitionTimer = 0;
    float _deltaTime = 0;  ///< Signed. The length of the frame in which the fade began, added on every frame.
    bool _isOnTrasition = false;

    TT_DESCRIBE(BoundaryWall, Component, _isInitiallyOpen, _isStartSimulated, _wallSprites, _wallSpriteParent,
                _transitionDuration, OpenWall, CloseWall)
};

}  // namespace tt
