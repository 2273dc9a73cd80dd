#pragma once

#include <array>

#include "core/game_types.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

class AudioSource;
class Button;
class Image;

/// What the two layout buttons show while one layout is chosen.
struct SpriteUsge {
    Sprite landscape;
    Sprite landscapeTilt;

    TT_RECORD(SpriteUsge, landscape, landscapeTilt)
};

/// Lets two people choose between one zooming view and a split screen.
class MultiPlayerDisplaySetting : public Component {
protected:
    void OnStart() override;

private:
    void OnCurrentScreenTypeChanged(ScreenType screenType);

    std::array<SpriteUsge, 2> spriteUsage;  ///< Zoom, split.
    Ref<Button> btnLandscape;               ///< Chooses the zooming view.
    Ref<Button> btnLandscapeTilt;           ///< Chooses the split screen.
    Ref<Image> imgLandscape, imgLandscapeTilt;

    TT_DESCRIBE(MultiPlayerDisplaySetting, Component, spriteUsage, btnLandscape, btnLandscapeTilt, imgLandscape,
                imgLandscapeTilt)
};

/// Makes its object's sounds come from where they are, unless the view belongs to two fighters.
class MultiPlayerAudioSetting : public Component {
protected:
    void OnEnable() override;

private:
    void OnCurrentScreenTypeChanged(ScreenType screenType);

    Ref<AudioSource> audioSource;

    TT_DESCRIBE(MultiPlayerAudioSetting, Component)
};

}  // namespace tt
