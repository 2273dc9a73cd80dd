/*
 * Runs the main loop between SDL and the world. Run drains SDL's events into InputFeed, measures
 * the drawable size, advances the world, presents the picture and sleeps out what is left of the
 * frame. Mouse and touch positions both become shares of the window and pass through ToScreen, so
 * the input sees one kind of pointer, with y counted upwards. The constructor sets SDL's hints
 * before it creates the device, and Run hands that device to Graphics before the first frame.
 */
#include "engine/platform/window.h"

#include "engine/platform/leaving.h"

#include "engine/input/input.h"
#include "engine/platform/sdl_device.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace tt {
namespace {

using namespace std::chrono_literals;
using FrameClock = std::chrono::steady_clock;

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kUsualRefreshRate = 60;
constexpr auto kMinimisedFrame = 100ms;

// Letters, digits and function keys are mapped by their distance from the first of their run, so
// Key must list each run in SDL's order without gaps: SDLK_c lies 2 past SDLK_a and becomes Key::A
// plus 2. A key without a counterpart gives nothing, and OnKey drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
    const auto inRun = [code](Key first, SDL_Keycode firstCode) {
        return Key{static_cast<int>(first) + code - firstCode};
    };
    if (code >= SDLK_a && code <= SDLK_z) return inRun(Key::A, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return inRun(Key::Digit0, SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return inRun(Key::F1, SDLK_F1);
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

/// From shares of the window, counted from its top left.
Vec2 ToScreen(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

// Touchpads report fingers too, but only a direct device reports places on the window itself.
bool IsTouchScreen(SDL_TouchID device) { return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT; }

// SDL may list a touch device only after its first use, so false is not final: OnFinger switches
// the touch screen on at the first finger.
bool HasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (IsTouchScreen(SDL_GetTouchDevice(index))) return true;
    }
    return false;
}

void OnFinger(const SDL_TouchFingerEvent& finger) {
    if (!IsTouchScreen(finger.touchId)) return;
    const Vec2 position = ToScreen({finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) {
        InputFeed::SetTouchScreen(true);
        InputFeed::FingerDown(finger.fingerId, position);
    } else if (finger.type == SDL_FINGERUP) {
        InputFeed::FingerUp(finger.fingerId, position);
    } else {
        InputFeed::FingerMove(finger.fingerId, position);
    }
}

/// How long a frame lasts at least where the display does not hold it back. It is a little under the display's own
/// period, so that it never fights a vertical sync that works.
FrameClock::duration ShortestFrame(SDL_Window* window) {
    // Zeroed so that a failed query leaves a rate of 0, which falls back to kUsualRefreshRate just
    // as an unknown rate does.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // At 60 Hz this gives 950 / 60, about 15.8 ms against a period of 16.7 ms.
    return FrameClock::duration(950ms) / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    // Otherwise SDL could make mouse events out of touches and touches out of the mouse, and one
    // press would reach InputFeed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window its focus also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _device = std::make_shared<SdlDevice>(settings.title, settings.width, settings.height, flags);
    SDL_SetWindowMinimumSize(_device->NativeWindow(), kSmallestWidth, kSmallestHeight);
    // Holding a key should not bring up an input method's accents.
    SDL_StopTextInput();
}

void Window::Run(World& world) {
    World::Local<Graphics>().ShowIn(_device);
    InputFeed::SetTouchScreen(HasTouchScreen());
    auto previous = FrameClock::now();
    while (PumpEvents() && !Leaving::IsRequested()) {
        const auto start = FrameClock::now();
        MeasureScreen();
        // Time runs from start to start, so the sleep and any wait for the display count towards
        // the next frame. The first frame gets only the moment since the loop was entered.
        world.Frame(std::chrono::duration<float>(start - std::exchange(previous, start)).count());
        // A scene's failure leaves Run as an exception before the unfinished picture is shown.
        if (!Scenes::Failure().empty()) throw std::runtime_error(Scenes::Failure());
        SDL_RenderPresent(_device->NativeRenderer());
        // Where presenting has already waited past this moment, the sleep returns at once. A
        // minimised window runs at no more than ten frames a second.
        std::this_thread::sleep_until(
            start + (HasFlag(SDL_WINDOW_MINIMIZED) ? kMinimisedFrame : ShortestFrame(_device->NativeWindow())));
    }
}

// Empties the whole queue, so that the frame sees all input up to now. A quit returns at once and
// leaves later events unread, since Run ends with it.
bool Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event); break;
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger); break;
            case SDL_WINDOWEVENT:
                // While another window has the focus, key releases go there, so the input is told
                // of both changes.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::Suspend();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) InputFeed::Resume();
                break;
            default: break;
        }
    }
    return true;
}

void Window::OnKey(const SDL_Event& event) {
    const std::optional<Key> key = KeyOf(event.key.keysym.sym);
    // SDL repeats a key that is held down; dropping the repeats leaves one press for each hold.
    if (!key || event.key.repeat) return;
    if (event.type == SDL_KEYUP) {
        InputFeed::KeyUp(*key);
    } else if (key == Key::F11) {
        // SDL_WINDOW_FULLSCREEN_DESKTOP includes the bit of SDL_WINDOW_FULLSCREEN, so this also
        // recognises the mode that the next line sets.
        const bool isFullscreen = HasFlag(SDL_WINDOW_FULLSCREEN);
        SDL_SetWindowFullscreen(_device->NativeWindow(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        InputFeed::KeyDown(*key);
    }
}

void Window::OnMouse(const SDL_Event& event) const {
    // The mouse reports points of the desktop, which on a dense display are larger than pixels.
    glm::ivec2 points;
    SDL_GetWindowSize(_device->NativeWindow(), &points.x, &points.y);
    // The half moves from a point's corner to its middle: in a window 1280 points wide, x = 0
    // becomes 0.5 / 1280 and x = 1279 becomes 1279.5 / 1280.
    const auto at = [points](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / Vec2(points)); };
    // Motion is passed on whether or not a button is held, under the same finger as the presses.
    if (event.type == SDL_MOUSEMOTION) return InputFeed::FingerMove(kMouseFinger, at(event.motion.x, event.motion.y));
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? InputFeed::FingerDown : InputFeed::FingerUp;
    feed(kMouseFinger, at(event.button.x, event.button.y));
}

// Runs before each frame, so a resize or a switch to full screen takes effect in the next picture
// without an event of its own.
void Window::MeasureScreen() const {
    glm::ivec2 pixels;
    SDL_GetWindowSizeInPixels(_device->NativeWindow(), &pixels.x, &pixels.y);
    Screen::Resize(pixels.x, pixels.y);
}

bool Window::HasFlag(unsigned flag) const { return (SDL_GetWindowFlags(_device->NativeWindow()) & flag) != 0; }

void ShowStartFailure(const std::string& title, const std::string& reason) {
    if (isatty(STDERR_FILENO)) return;
    // Without a display the box fails at once, and the printed line is all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

}  // namespace tt
