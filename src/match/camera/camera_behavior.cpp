/*
 * Drives one match camera: what it follows, how much it sees and how it shakes. Each late frame
 * works out a lead ahead of the fighter, adjusts the size in the shared view and moves towards the
 * target. Timed zoom and follow requests come after that, each list being merged, ticked, applied
 * and then cleared of finished entries. The follow step runs last, so the object it chooses steers
 * the movement of the next frame.
 */
#include "match/camera/camera_behavior.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/presentation/character_camera_broadcaster.h"
#include "characters/units/stats.h"
#include "characters/units/unit_base.h"
#include "core/config.h"
#include "data/state/runtime_data.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match/camera/view_point_data.h"
#include "match/game_manager.h"
#include "match/match_state.h"
#include "stage/props/destroyable_object_counter.h"
#include "stage/scenery/bg_still.h"

namespace tt {
namespace {

constexpr float kLayoutSize = 10;
constexpr float kSnapDelay = 0.1f;

// Looking ahead, in world units and seconds.
constexpr float kMaxLeadX = 4;
constexpr float kLookDownDrop = 7;
constexpr float kMaxRise = 3;
constexpr float kRiseRate = 1.5f;
// A vertical velocity at or below this counts as falling.
constexpr float kFallingBelow = -1;
constexpr float kFallSpeedPerLead = 1.5f;

// The shared view of a duel.
constexpr float kDuelLift = 4;
constexpr float kDuelSlackX = 20;            ///< How far it may see past the ends of the section.
constexpr float kTrunkHeight = 3;            ///< A fighter's origin is this far above its feet.
constexpr float kRoomAboveControls = 0.03f;  ///< Share of the view between the controls and the duellists' feet.
constexpr float kBodyRoom = 3;               ///< Between the controls and a wall, for the fighter's body against it.
constexpr float kZoomRate = 3;
constexpr float kZoomDeadBand = 0.1f;

// The still backdrop has scale 1 at size 8.
constexpr float kBackdropMargin = 4.5f;
constexpr float kBackdropHalfHeight = 12.5f;

/// +1 when the view spans less than it should, -1 when more, and 0 when that is close enough.
float ZoomDirection(float span, float wanted) {
    // The dead band keeps the zoom from swinging to and fro around the wanted span. A span of 20
    // gives 0 for a wanted 20.05 and +1 for 25.
    return std::abs(span - wanted) < kZoomDeadBand ? 0 : Sign(wanted - span);
}

Ref<CharacterCameraBroadcaster> BroadcasterOf(Ref<Object> object) {
    return object ? object->Get<CharacterCameraBroadcaster>() : nullptr;
}

/// A split screen shows each half a little wider.
float SizeOnLayout(const ViewPointData& view) {
    return Match::Layout() == ScreenType::LandscapeSplit ? view.SplitViewSize() : view.ViewSize();
}

}  // namespace

TT_REGISTER(CameraBehavior)

void CameraBehavior::OnCreate() {
    UpdateDefaultCamUsed();
    if (const Ref<RuntimeData> runtime = RuntimeData::Instance()) SetIsCamShakeOn(runtime->isCamShakeOn);
}

void CameraBehavior::OnStart() {
    // Looks at `camUsed` only when the delay is over, as StopCameraFollow may have cleared it by
    // then.
    CallAfter(kSnapDelay, "SnapCamUsedTransform", [this] {
        if (camUsed) shaker.Snap(*camUsed->Owner());
    });
    if (const Ref<DestroyableObjectCounter> destroyables = DestroyableObjectCounter::Instance()) {
        destroyables->OnRegistered.Add(this, &CameraBehavior::AddListenerOnShaken);
    }
}

void CameraBehavior::OnStep() {
    if (camTransform && camUsed) shaker.PlayNormal(*camUsed->Owner(), Match::IsPaused());
}

void CameraBehavior::OnLateFrame() {
    if (!camTransform || !camUsed) return;
    const bool isPaused = Match::IsPaused();
    // Free movement gives way to a pause and to a follow request that was in force at the end of
    // the last frame.
    const bool followsFreely = !isPaused && !isCameraFollowAltered && objToFollow;

    shaker.PlayPriority(*camUsed->Owner(), isPaused);
    // The order matters: Follow adds the offset found here, and derives its margins from the size
    // that AutoZoom sets.
    if (followsFreely) LookAhead();
    if (canUpdateOrthographicSize && !doUltimate) AutoZoom();
    if (followsFreely) Follow();

    cameraZoomDatas.Merge();
    // A pause stops the clock of the zoom requests, while that of the follow requests below runs
    // on.
    if (!isPaused) cameraZoomDatas.Tick(Time::UnscaledDelta());
    ApplyZoomRequest();
    cameraZoomDatas.RemoveDone();

    // A followed unit's own view size overrules the zoom, which therefore shows only along with a follow request.
    cameraFollowDatas.Merge();
    cameraFollowDatas.Tick(Time::UnscaledDelta());
    ApplyFollowRequest();
    cameraFollowDatas.RemoveDone();
}

bool CameraBehavior::IsStandingCamera() const {
    return cameraType == Config::MAIN_CAMERA && Match::Layout() == ScreenType::LandscapeSplit;
}

Vec3 CameraBehavior::ScreenPoint(Vec3& latest, Vec2 share) const {
    // Without a camera the last known point is returned, so callers still get a position after
    // StopCameraFollow.
    if (camUsed) latest = Vec3(camUsed->ScreenToWorld(share * Screen::Size()), 0);
    return latest;
}

Vec3 CameraBehavior::UpperCenter() {
    const Vec2 screen = Screen::Size();
    // Halves the width in whole pixels: 1081 gives 540.
    const Vec2 point(static_cast<float>(static_cast<int>(screen.x) / 2), screen.y);
    if (camUsed) upperCenter = Vec3(camUsed->ScreenToWorld(point), 0);
    return upperCenter;
}

void CameraBehavior::SetDefaultCamSize(float size) {
    defaultCamSize = size;
    // A wider view needs a larger backdrop: size 13 gives (13 + 4.5) / 12.5 = 1.4.
    if (bgStill) bgStill->Owner()->SetLocalScale(Vec3((size + kBackdropMargin) / kBackdropHalfHeight));
}

void CameraBehavior::UpdateDefaultCamUsed() {
    // In the zoom layout the size changes with the distance between the players, so it is not
    // taken as the default.
    if (camUsed && Match::Layout() != ScreenType::LandscapeZoom) SetDefaultCamSize(camUsed->size);
}

void CameraBehavior::UpdateDefaultCamUsed(const ViewPointData& view) {
    if (camUsed && Match::Layout() != ScreenType::LandscapeZoom) SetDefaultCamSize(SizeOnLayout(view));
}

void CameraBehavior::UpdateScreen(ScreenType screenType) {
    const GameManager& match = *GameManager::Instance();
    const bool isSecond = cameraType == Config::SECOND_CAMERA;
    const bool isSplit = screenType == ScreenType::LandscapeSplit;
    // On a split screen the main camera is not one of the halves: it keeps a whole viewport and
    // follows `objMid`.
    const bool isHalf = isSplit && cameraType != Config::MAIN_CAMERA;
    const bool followsPlayer = isHalf || screenType == ScreenType::LandscapeNormal;

    currentObjToFollow = !followsPlayer ? objMid : isSecond ? match.secondPlayer : match.firstPlayer;
    canUpdateOrthographicSize = screenType == ScreenType::LandscapeZoom;
    // The target and the zoom mode are set even when there is no camera to adjust.
    if (!camUsed) return;
    camUsed->size = kLayoutSize;
    // Half views are shifted by half a screen, to 0.5 for the second camera and to -0.5 for the
    // other. Whole views stay at 0.
    camUsed->viewport = {.x = !isHalf ? 0 : isSecond ? 0.5f : -0.5f};
}

void CameraBehavior::RegistCamPlayerToFollow(Ref<Object> item) {
    if (!IsStandingCamera()) {
        UpdateObjectToFollow(item);
        defaultObjToFollow = item;
        AddListenerOnShaken(item);
    }
    // Comes last and for every camera, so the layout's size replaces the one that
    // UpdateObjectToFollow may have taken from a view point.
    UpdateScreen(Match::Layout());
}

void CameraBehavior::UpdateObjectToFollow(Ref<Object> followedObject) {
    // A null object leaves the present target in place.
    if (!followedObject) return;
    // Becomes null for anything that is not a character, after which LookAhead leaves the offset
    // alone.
    characterToFollow = followedObject->Get<CharacterMainController>();
    const bool hasViewPoint = characterToFollow && characterToFollow->unitBase->viewPoint;
    objToFollow = hasViewPoint ? characterToFollow->unitBase->viewPoint : followedObject;

    // Looked up on the view point when the character has one, and otherwise on the followed object
    // itself.
    if (const Ref<ViewPointData> view = objToFollow->Get<ViewPointData>()) {
        defaultViewSize = SizeOnLayout(*view);
        if (camUsed) camUsed->size = defaultViewSize;
    }
}

void CameraBehavior::CameraLockChangeForAWhile(Ref<Object> objToLock, bool isChange) {
    objToFollow = isChange ? objToLock : currentObjToFollow;
}

void CameraBehavior::StopCameraFollow() {
    isCameraFollowAltered = false;
    // Clearing both references is what stops the camera: OnStep and OnLateFrame return early
    // without them, so pending requests no longer tick either.
    camUsed = {};
    camTransform = {};
}

void CameraBehavior::LookAhead() {
    if (!characterToFollow) return;
    // The lead drops to zero while the fighter cannot use its move skill.
    if (!characterToFollow->CekStatusCanUse(SkillType::Move)) {
        offset = {};
    } else if (isForceDown) {
        // Restarts the slow rise, so that the next jump lifts the view from zero again.
        valueUpfloat = 0;
        offset.y = -kLookDownDrop;
    } else {
        offset = CameraCondong();
        offset.x = Clamp(offset.x, -kMaxLeadX, kMaxLeadX);
    }
}

Vec2 CameraBehavior::CameraCondong() {
    // The shared view has no lead of its own, so there only a forced look down moves it.
    if (Match::Layout() == ScreenType::LandscapeZoom) return {};
    const Vec2 velocity = characterToFollow->rb->Velocity();
    if (characterToFollow->stats->onGround) return {velocity.x, 0};
    if (velocity.y <= kFallingBelow) {
        valueUpfloat = 0;
        // The view drops in proportion to the speed: falling at 6 gives a lead of -4.
        return {velocity.x, velocity.y / kFallSpeedPerLead};
    }
    // Grows by 1.5 a second, so a full lift takes about two seconds. The test precedes the
    // addition, so the value can pass the limit by one frame's share.
    if (valueUpfloat < kMaxRise) valueUpfloat += kRiseRate * Time::Delta();
    return {velocity.x, valueUpfloat};
}

void CameraBehavior::AutoZoom() {
    currentOrtho = camUsed->size;
    const auto& slots = RuntimeData::Instance()->players;
    const Ref<Object> first = slots.at(0)->CurrentPlayer;
    const Ref<Object> second = slots.at(1)->CurrentPlayer;
    // Until both players are there, the size is only kept within its limits.
    if (first && second) {
        const float apart = distance(first->Position(), second->Position());
        // An orthographic size is half the height of the view, so twice the size is the height,
        // and that times the aspect is the width.
        const float forWidth = ZoomDirection(2 * currentOrtho * camUsed->Aspect(), apart + distanceOffset.x);
        const float forHeight = ZoomDirection(2 * currentOrtho, apart + distanceOffset.y);
        // Width and height each add a direction: if both are too small the size grows by 6 a
        // second, and if they disagree they cancel out. Nothing changes once the height is close
        // enough.
        if (forHeight != 0) currentOrtho += (forWidth + forHeight) * kZoomRate * Time::Delta();
    }
    // Limits of zero count as not set, and the size is then left unclamped.
    const bool isBounded = currentOrtho > 0 && minOrthoSize > 0 && maxOrthoSize > 0;
    camUsed->size = isBounded ? Clamp(currentOrtho, minOrthoSize, maxOrthoSize) : currentOrtho;
}

void CameraBehavior::Follow() {
    const bool isDuel = Match::Layout() == ScreenType::LandscapeZoom;
    const bool hasViewPoint = !isDuel && characterToFollow && characterToFollow->unitBase->viewPoint;
    const Vec2 subject = (hasViewPoint ? characterToFollow->unitBase->viewPoint : objToFollow)->Position();
    // In a duel the horizontal lead is dropped and the view is raised by a fixed lift.
    Vec2 target = subject + (isDuel ? Vec2(0, offset.y + kDuelLift) : offset);
    const float size = camUsed->size;
    const float width = 2 * size * camUsed->Aspect();
    // Keeps the edges of the view, not just its centre, inside the section. In a duel they may
    // pass its ends by the slack.
    const float margin = width / 2 - (isDuel ? kDuelSlackX : 0);
    float lowestY = minYLimit;
    if (const std::optional<float> lifted = isDuel ? DuelViewAboveControls() : std::nullopt) {
        target.y = std::min(target.y, *lifted);
        // The lower limit gives way as well, or the clamp below would push the view up again and
        // the controls would cover the feet.
        lowestY = std::min(lowestY, *lifted);
    }

    const Vec2 from = camTransform->Position();
    // Covers a share of the remaining distance, in unscaled time, so slow motion does not slow the
    // camera.
    const float x = Lerp(from.x, target.x, xSpeed * Time::UnscaledDelta());
    const float y = Lerp(from.y, target.y, ySpeed * Time::UnscaledDelta());
    // Where controls cover a side, the view may go further past the wall, so that a fighter there
    // stays clear of them: a share of 0.2 in a view 40 wide allows 0.2 * 40 + 3 = 11 units.
    const auto pastWall = [&](float share) { return share > 0 ? share * width + kBodyRoom : 0; };
    const float leftmost = minXLimit + margin - pastWall(controlsFootprint.x);
    const float rightmost = maxXLimit - margin + pastWall(controlsFootprint.y);
    camTransform->SetPosition(Vec2(Clamp(x, leftmost, rightmost), Clamp(y, lowestY, maxYLimit)));
}

std::optional<float> CameraBehavior::DuelViewAboveControls() const {
    if (controlsFootprint.z <= 0) return std::nullopt;
    const auto& slots = RuntimeData::Instance()->players;
    const Ref<Object> first = slots.at(0)->CurrentPlayer;
    const Ref<Object> second = slots.at(1)->CurrentPlayer;
    if (!first || !second) return std::nullopt;
    // The lower fighter decides, so that the feet of both stay above the controls.
    const float feet = std::min(first->Position().y, second->Position().y) - kTrunkHeight;
    const float size = camUsed->size;
    // Solves for the centre that puts the feet at the wanted share of the view's height. With feet
    // at 0, size 10 and a footprint of 0.27 the result is 10 - 20 * 0.3 = 4: the view then begins
    // at -6, and the feet are 6 of 20 units above its bottom.
    return feet + size - 2 * size * (controlsFootprint.z + kRoomAboveControls);
}

void CameraBehavior::AlterCameraZoom(std::string_view zoomAlterCode, float scaleTarget, float zoomAlterDuration,
                                     CameraAlterPriority priority, float startLerpDuration, float endLerpDuration,
                                     bool isPermanent) {
    // The scale is a divisor, so zero and negative values are refused. A scale of 2 halves the
    // present size and thus shows things twice as large.
    if (scaleTarget <= 0 || !camUsed) return;
    cameraZoomDatas.Add({zoomAlterCode, camUsed->size / scaleTarget, zoomAlterDuration, priority, defaultCamSize,
                         startLerpDuration, endLerpDuration, isPermanent});
}

void CameraBehavior::EndCameraZoom(std::string_view zoomAlterCode) {
    cameraZoomDatas.End(zoomAlterCode, &CameraZoomData::ZoomAlterCode, &CameraZoomData::EndZoomAlter);
    // Applied at once, so the size does not wait for the next late frame. The check is needed
    // because ApplyZoomRequest uses the camera unasked.
    if (camUsed) ApplyZoomRequest();
}

void CameraBehavior::ApplyZoomRequest() {
    // In the zoom layout AutoZoom owns the size, and requests do not touch it.
    if (canUpdateOrthographicSize) return;
    const CameraZoomData* request = cameraZoomDatas.InForce();
    camUsed->size = request ? request->CurrentCameraSize() : defaultCamSize;
}

void CameraBehavior::AlterCameraFollowObject(std::string_view followAlterCode, Ref<Object> newFollowedObject,
                                             float followAlterDuration, CameraAlterPriority priority,
                                             float startLerpDuration, float endLerpDuration, bool isPermanent) {
    if (!newFollowedObject) return;
    cameraFollowDatas.Add({followAlterCode, newFollowedObject, followAlterDuration, priority, objToFollow,
                           startLerpDuration, endLerpDuration, isPermanent});
}

void CameraBehavior::EndAlterCameraFollow(std::string_view followAlterCode, bool resetFollow) {
    cameraFollowDatas.End(followAlterCode, &CameraFollowingData::FollowAlterCode, &CameraFollowingData::EndFollowAlter);
    if (camTransform) ApplyFollowRequest();
    // Comes after the remaining requests were applied, so the reset has the last word in this
    // call.
    if (resetFollow) UpdateObjectToFollow(currentObjToFollow);
}

void CameraBehavior::ApplyFollowRequest() {
    const CameraFollowingData* request = cameraFollowDatas.InForce();
    // Switches off LookAhead and Follow from the next frame on, for as long as a request is in
    // force.
    isCameraFollowAltered = request != nullptr;
    if (!request) {
        UpdateObjectToFollow(currentObjToFollow);
    } else if (request->IsLerping()) {
        // During a transition the request moves the camera itself, past the smoothing and the
        // limits in Follow.
        camTransform->SetPosition(Vec2(request->CurrentFollowingPosition()));
    } else if (objToFollow != request->CurrentFollowedObject()) {
        UpdateObjectToFollow(request->CurrentFollowedObject());
    }
}

void CameraBehavior::AddListenerOnShaken(Ref<Object> object) {
    if (const Ref<CharacterCameraBroadcaster> source = BroadcasterOf(object)) {
        // Removing first keeps a single listener per source, however often the object is
        // registered; otherwise one shake would be handled several times.
        source->Shaken.RemoveAllOf(this);
        source->Shaken.Add(this, &CameraBehavior::CharacterCameraBroadcasteShaken);
    }
}

void CameraBehavior::RemoveListenerOnShaken(Ref<Object> object) {
    if (const Ref<CharacterCameraBroadcaster> source = BroadcasterOf(object)) source->Shaken.RemoveAllOf(this);
}

void CameraBehavior::Check(Problems& problems) const {
    // Following moves `camTransform` while the shaker is given the camera's own object, so the two
    // must differ.
    problems.Require(camTransform && camUsed && camUsed->Owner() != camTransform,
                     "needs a camTransform, and a camUsed on an object below it");
}

}  // namespace tt
