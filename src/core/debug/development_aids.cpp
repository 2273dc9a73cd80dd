/*
 * Polls keys, the pointer and the frame time for a set of independent test components. Those
 * driven by keys hit units or save a picture, while the others report to a text or the log. One
 * component does no polling: it registers itself for lookup and finds the player controller when
 * it starts.
 */
#include "core/debug/development_aids.h"

#include "characters/fighters/character_main_controller.h"
#include "characters/units/unit_base.h"
#include "core/singleton.h"
#include "core/utils/physics_utils.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/storage/clock.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "match/input/player_controller.h"

namespace tt {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr float kShortestFrameTime = 1e-5f;

std::string TimeStamp() {
    using namespace std::chrono_literals;
    const CalendarTime now = Clock::ToCalendar(Clock::Now());
    // Dividing by 1ms leaves a plain count, whose remainder by 1000 tells apart pictures taken
    // within one second.
    const auto milliseconds = std::chrono::system_clock::now().time_since_epoch() / 1ms % 1000;
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}-{:03}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second, milliseconds);
}

}  // namespace

TT_REGISTER(FrameRateCounter)
TT_REGISTER(TakeScreenShot)
TT_REGISTER(CharacterDebugTool)
TT_REGISTER(ForceCharacterToHitted)
TT_REGISTER(DebugJoyStick)
TT_REGISTER(PreventRaycastFromUI)

void FrameRateCounter::OnFrame() {
    // Moves the average a tenth of the way to the new time: 0.020 s followed by 0.030 s gives
    // 0.021 s, shown as 48. It starts at 0, so the first figures read high until it settles.
    _deltaTime = Lerp(_deltaTime, Time::Delta(), kFrameTimeSmoothing);
    // While game time stands still the average shrinks towards 0, and this test keeps the division
    // below from growing without bound.
    const bool isPaused = _deltaTime < kShortestFrameTime;
    _fpsUiText->text = fmt::format("FPS: {}", isPaused ? 0 : CeilToInt(1 / _deltaTime));
}

void TakeScreenShot::OnFrame() {
    if (!Input::Pressed(Key::P)) return;
    Log::Warning("Take SS");
    TakeTransparentScreenshot(Camera::Main(), Screen::Width(), Screen::Height(),
                              fmt::format("Assets/Screenshots/capture_{}.png", TimeStamp()));
}

void TakeScreenShot::TakeTransparentScreenshot(Ref<Camera> cam, int width, int height, const std::string& savePath) {
    SavePng(cam->Capture(width, height), savePath);
}

void CharacterDebugTool::OnFrame() {
    if (Input::Pressed(Key::K)) GiveHit();
}

void CharacterDebugTool::GiveHit() {
    // TakeHit gets a copy, so the configured hitClass is the same at the next key press.
    Hit delivery = hitClass;
    character->Get<UnitBase>()->TakeHit(delivery);
}

void ForceCharacterToHitted::OnFrame() {
    if (!Input::Pressed(Key::H)) return;
    for (const Ref<UnitBase>& unit : player) {
        if (unit) Hit(hit).ApplyHitUnitBase(unit->Owner(), {});
    }
}

Ref<DebugJoyStick> DebugJoyStick::Instance() { return detail::RegisteredInstance<DebugJoyStick>(); }
// A later instance replaces an earlier one here, unlike in the singleton bases, which keep the
// first.
void DebugJoyStick::OnCreate() { detail::RegisteredInstance<DebugJoyStick>() = this; }
void DebugJoyStick::OnStart() { playerController = Scenes::FindFirst<PlayerController>(); }

void PreventRaycastFromUI::OnFrame() {
    if (Input::PointerHeld()) {
        const std::vector<RayHit> hits = CameraUtils::GetRaycastHits2D(Camera::Main(), Input::PointerPosition());
        if (!hits.empty()) Log::Info("Hit Info: {}", hits.front().collider->Owner()->Name());
    }
    if (Ui::IsFingerOver(fingerID)) Log::Info("Over UI");
}

}  // namespace tt
