#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace tt {

class SdlDevice;
class World;

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// The game's resizable window: it shows every frame and feeds keys, fingers and the mouse to the input.
class Window {
public:
    /// Throws std::runtime_error, with a line for the player, when there is no display or it cannot draw.
    explicit Window(const WindowSettings& settings);

    /// Runs the world at the display's pace until the player closes the window. F11 switches to and from full screen.
    void Run(World& world);

private:
    /// False once the player has asked to leave.
    bool PumpEvents();
    void OnKey(const SDL_Event& event);
    void OnMouse(const SDL_Event& event) const;
    void MeasureScreen() const;
    bool HasFlag(unsigned flag) const;

    std::shared_ptr<SdlDevice> _device;
};

/// Tells the player, in a box of its own, why the game stops before or while its window opens, when they started it
/// from a menu and have no terminal that shows what it printed. Returns once the player closes the box; does nothing
/// where a terminal takes the game's errors or there is no display to show a box on.
void ShowStartFailure(const std::string& title, const std::string& reason);

}  // namespace tt
