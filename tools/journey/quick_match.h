#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/game_types.h"

namespace tt {

/// Enters a match without the menus, for journeys and tests. Stages and fighters go by their content paths.
class QuickMatch {
public:
    static constexpr const char* kBackstage = "dev/backstage";

    /// Brings up the managers and the campaigns, and reads the saves. `runFrame` runs one frame of the world.
    explicit QuickMatch(std::function<void()> runFrame);

    /// A stage of a campaign counts as won there; any other is played as a stage of its own.
    void Play(const std::string& stage, const std::string& fighter) const;
    /// The computer plays at `level`.
    void PlayDuel(const std::string& stage, const std::array<std::string, 2>& fighters, std::array<bool, 2> isPerson,
                  ScreenType layout, Difficulty level = Difficulty::Medium) const;

private:
    void Enter() const;

    std::function<void()> _runFrame;
};

}  // namespace tt
