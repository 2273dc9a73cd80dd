/*
 * Turns stick, key and button input into orders for the assigned fighter. OnFrame looks for fresh
 * key presses, while OnStep reads what is held, from either the arrow keys or the stick.
 * AssignPlayer must supply the fighter first; it also takes over the fighter's index and passes
 * the fighter on to the HUD. While the fighter is simulated, movement, jumps and actions are
 * withheld, and the first such step lets go of whatever was held.
 */
#include "match/input/player_controller.h"

#include "characters/fighters/character_direction_locker.h"
#include "characters/fighters/character_main_controller.h"
#include "characters/fighters/character_movement.h"
#include "characters/units/stats.h"
#include "data/state/runtime_data.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/ui/joystick.h"
#include "match/camera/multiple_camera.h"
#include "match/game_manager.h"
#include "match/input/hud_player_controller.h"
#include "match/match_state.h"
#include "match/show_all.h"

namespace tt {
namespace {

/// By button index.
constexpr std::array kActions{"Normal Attack", "Skill A", "Skill D", "Skill U"};

struct KeyForButton {
    Key key;
    int button;
};
/// Of several pressed in one frame, the first counts.
constexpr std::array<KeyForButton, 4> kActionKeys{{{Key::D, 0}, {Key::S, 2}, {Key::A, 1}, {Key::Q, 3}}};

// The hub's joyStickIndex; sideways it is 1 or -1.
constexpr int kStickUp = 3;
constexpr int kStickDown = -3;

constexpr float kGlidingGravity = 0.5f;

}  // namespace

TT_REGISTER(PlayerController)

void PlayerController::OnCreate() {
    if (keysWithoutTouchScreen && !Input::HasTouchScreen()) isUsingKeyboard = true;
    // The scales must be stored before ShowKeyboardMode runs, which reads one for each pad. It
    // multiplies these and not the current scale, so repeated switching does not shrink the pads
    // further.
    for (const Ref<Object>& part : padsForKeys) _padScales.push_back(part->LocalScale());
    ShowKeyboardMode();
}

void PlayerController::ShowKeyboardMode() {
    ShowAll(keyHints, isUsingKeyboard);
    // Two people share the screen, and the other one's pad is played by hand: the halves stay alike.
    const Ref<RuntimeData> runtime = RuntimeData::Instance();
    const bool sharesTheScreen = runtime && runtime->isMultiplayerVersus && runtime->IsAllPlayerActive();
    const float scale = isUsingKeyboard && !sharesTheScreen ? keyPadScale : 1.0f;
    for (std::size_t i = 0; i < padsForKeys.size(); ++i) padsForKeys[i]->SetLocalScale(_padScales[i] * scale);
}

void PlayerController::AssignPlayer(Ref<CharacterMainController> fighter) {
    mainControl = fighter;
    playerIndex = fighter->playerIndex;
    hudPlayer->AssignPlayer(fighter);
}

void PlayerController::SwitchJoyStick() {
    isUsingKeyboard = !isUsingKeyboard;
    ShowKeyboardMode();
}

bool PlayerController::HasControl() const { return mainControl && !mainControl->isSimulated; }

void PlayerController::OnFrame() {
    // Space also turns the tutorial's pages, which pause the match.
    if (Input::Pressed(Key::Space) && !Match::IsPaused()) SwitchJoyStick();
    // Only the controller with index 0 fetches its fighter itself, trying in every frame until
    // there is one. Others wait for a call to AssignPlayer.
    if (!mainControl && playerIndex == 0) {
        if (const Ref<Object> hero = GameManager::Instance()->firstPlayer) {
            AssignPlayer(hero->Get<CharacterMainController>());
        }
    }
    if (!HasControl()) return;

    const auto pressed = std::ranges::find_if(kActionKeys, Input::Pressed, &KeyForButton::key);
    if (pressed != kActionKeys.end()) ButtonInput(pressed->button);
    if (Input::Pressed(Key::F)) ButtonLock();
}

void PlayerController::OnStep() {
    if (!mainControl) return;
    // The exchange stores the present state and returns that of the step before, so LetGo runs
    // once as the simulation begins and not in each of its steps.
    const bool wasSimulated = std::exchange(flagSimulate, mainControl->isSimulated);
    if (mainControl->isSimulated) {
        if (!wasSimulated) LetGo();
        return;
    }
    HoldAltitude();
    if (isUsingKeyboard) {
        ReadArrowKeys();
    } else {
        ReadStick();
    }
}

void PlayerController::ButtonInput(int index) {
    // An index outside 0 to 3 is ignored, as is any press while the fighter is simulated.
    if (HasControl() && index >= 0 && index < std::ssize(kActions)) mainControl->actionQueue = kActions[index];
}

void PlayerController::ButtonLock() {
    if (!mainControl) return;
    if (const Ref<CharacterDirectionLocker> locker = mainControl->charDirectionLocker) {
        locker->ToggleLock(!locker->IsLockOn());
    }
}

void PlayerController::Jump(float jumpForce) {
    if (!HasControl()) return;
    mainControl->Jump(jumpForce);
    LookDown(false);
    mainControl->joyStickIndex = kStickUp;
}

void PlayerController::LetGo() {
    joystick->ClearInput();
    LookDown(false);
    mainControl->ResetMoveDeffendFlying();
}

void PlayerController::HoldAltitude() {
    const Stats& stats = *mainControl->stats;
    if (!stats.canFly || !stats.isFlying) return;
    const bool isHovering = joystick->InTouch() || stats.isUsingSkill || stats.isAttacking;
    // A flyer hangs in place while the stick is touched or an attack or skill runs, and otherwise
    // sinks at half gravity. One that is not flying keeps the scale it has.
    mainControl->rb->SetGravityScale(isHovering ? 0 : kGlidingGravity);
}

void PlayerController::ReadStick() {
    const Vec2 push = joystick->Direction();
    mainControl->Move(push.x);
    if (push.x != 0) {
        LookDown(false);
        mainControl->joyStickIndex = static_cast<int>(push.x);
    }

    // This follows the sideways part so that a diagonal push upwards ends with kStickUp as the
    // index, not the direction. With a jump button, pushing up does nothing here.
    if (push.y >= joystick->deadZone) {
        if (!isJumpButton) Jump(push.x);
    } else if (push.y <= -joystick->deadZone) {
        Drop();
    }

    // Only an exactly centred stick counts as released. A push too weak on y to jump or drop does
    // not reset anything.
    if (push == Vec2()) {
        mainControl->stats->isInputJumping = false;
        LookDown(false);
        mainControl->ResetJoystick();
        mainControl->joyStickIndex = 0;
    }
}

void PlayerController::ReadArrowKeys() {
    // Right wins when both arrows are held.
    const int direction = Input::Held(Key::Right) ? 1 : Input::Held(Key::Left) ? -1 : 0;
    mainControl->Move(static_cast<float>(direction));
    if (direction != 0) {
        LookDown(false);
        mainControl->joyStickIndex = direction;
    }

    // Up wins over Down, and either one replaces the sideways index set above: Right held with
    // Down ends at -3, not 1.
    if (Input::Held(Key::Up)) {
        Jump(0);
    } else if (Input::Held(Key::Down)) {
        Drop();
        mainControl->joyStickIndex = kStickDown;
    }

    // A held pointer counts as a key, or this would release the on-screen block.
    if (!Input::AnyKeyHeld() && !Input::PointerHeld()) {
        // Any key holds this off, not just the arrows, so a block held with W is not reset while
        // the fighter stands still.
        mainControl->stats->isInputJumping = false;
        LookDown(false);
        mainControl->ResetMoveDeffendFlying();
        mainControl->joyStickIndex = 0;
    }
}

void PlayerController::Drop() {
    mainControl->move->ForceDown();
    // The cameras look down only while the fighter is in the air; on the ground the same call ends
    // it.
    LookDown(!mainControl->stats->onGround);
}

void PlayerController::LookDown(bool isLooking) const {
    if (const Ref<MultipleCamera> cameras = MultipleCamera::Instance()) {
        cameras->UpdateForceDownToAll(isLooking, playerIndex);
    }
}

}  // namespace tt
