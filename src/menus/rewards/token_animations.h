#pragma once

#include <string>

#include "engine/core.h"

namespace tt {

class Button;
class ClipPlayer;
class Image;
class Text;

/// A note about the Dominator token that pops up.
class TokenAnimation : public Component {
public:
    /// Lets a pop that is under way finish.
    void Play();

protected:
    void Rewind();

private:
    Ref<ClipPlayer> thisAnimation;
    std::string resetAnimation, popAnimation;

    TT_DESCRIBE(TokenAnimation, Component, thisAnimation, resetAnimation, popAnimation, Play)
};

/// Pops by itself, if the stage gives the token.
class GetTokenAnimation : public TokenAnimation {
protected:
    void OnEnable() override;

    TT_DESCRIBE(GetTokenAnimation, TokenAnimation)
};

/// Greys a button that would take a Dominator into another match without the token, and pops when it is pressed.
class NoTokenAnimation : public TokenAnimation {
protected:
    void OnEnable() override;

private:
    Ref<Button> btnTarget;
    Color colorFade{0.5f, 0.5f, 0.5f, 1};
    Ref<Object> objAnimation;  ///< What draws the eye to the button.
    Ref<Image> imgIcon, imgPanel, outline;
    Ref<Text> txt;

    TT_DESCRIBE(NoTokenAnimation, TokenAnimation, btnTarget, colorFade, objAnimation, imgIcon, imgPanel, outline, txt)
};

}  // namespace tt
