#pragma once

#include "engine/core.h"

namespace tt {

/// Marks a button that a phone's back button presses when it is the one in sight: the close of a dialog, the way back
/// of a screen.
class BackKeyTarget : public Component {
    TT_DESCRIBE(BackKeyTarget, Component)
};

/// The back button of a phone, which on a desktop is Escape: it closes the topmost dialog or goes back one screen, by
/// pressing the marked button that a finger could press now; where there is none, on the main menu, it asks whether
/// to leave the game.
class BackKey : public Component {
public:
    /// Presses the way back in sight; false when there is none.
    static bool PressWayBack();

    /// Closes the game, from the question's button.
    void QuitGame();

    void Check(Problems& problems) const override;

protected:
    void OnFrame() override;

private:
    Ref<Object> mainMenu;
    Ref<Object> quitDialog;  ///< The question, which the main menu's back opens.

    TT_DESCRIBE(BackKey, Component, mainMenu, quitDialog, QuitGame)
};

}  // namespace tt
