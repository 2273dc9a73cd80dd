/*
 * Declares a badge widget that refreshes whenever it is enabled, and whose panel, image, clip
 * player and rotations are filled in by content. Code outside can only read or change the
 * orientation type and play a one-shot animation by name.
 */
#pragma once

#include <string>
#include <vector>

#include "data/database/content_class_helper.h"
#include "engine/core.h"

namespace tt {

class ClipPlayer;
class Image;

BOOST_DEFINE_ENUM_CLASS(NotificationOrientationType, TopLeft, TopRight, BottomLeft, BottomRight)

struct NotificationOrientation {
    // Starts at the first enumerator, so a record that names no type counts as TopLeft.
    NotificationOrientationType type{};
    Vec3 rotation;

    TT_RECORD(NotificationOrientation, type, rotation)
};

/// The badge that says that today's token is still to be won.
class Notification : public ContentClassHelper {
public:
    NotificationOrientationType CurrentOrientationType() const { return currentOrientationType; }
    void SetCurrentOrientationType(NotificationOrientationType type);
    void PlayAnimationOneShot(std::string_view name);

protected:
    // Refreshing here rather than once at the start brings a badge that was switched off up to
    // date when it returns.
    void OnEnable() override { Refresh(); }
    void OnStart() override;

private:
    void Refresh();
    void Show();

    float delayTime = 0.3f;
    std::string idleAnimationName = "idle";
    std::string resetAnimationName = "reset";
    Ref<ClipPlayer> thisAnimation;
    Ref<Object> objPanel;
    Ref<Image> imgPanel;
    std::vector<NotificationOrientation> orientation;  ///< By type.
    NotificationOrientationType currentOrientationType = NotificationOrientationType::TopLeft;

    TT_DESCRIBE(Notification, ContentClassHelper, delayTime, idleAnimationName, resetAnimationName, thisAnimation,
                objPanel, imgPanel, orientation, currentOrientationType, PlayAnimationOneShot)
};

}  // namespace tt
