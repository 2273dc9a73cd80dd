#pragma once

#include "engine/animation/clip_driver.h"

#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// Plays clips by name, with no state machine. A clip that has ended leaves the objects as its last keys have them.
class ClipPlayer final : public ClipDriver {
public:
    /// From the start, in place of what is playing. An unknown name is logged.
    void Play(std::string_view clip);
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    bool IsPlaying(std::string_view clip) const { return _isPlaying && CurrentClip()->name == clip; }

    void Update(float seconds) override;
    std::vector<const Clip*> UsedClips() const override;
    void Check(Problems& problems) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _play;  ///< The clip that starts whenever the player is enabled, if any.

    bool _isPlaying = false;

    TT_DESCRIBE(ClipPlayer, ClipDriver, _play, Play, Stop)
};

}  // namespace tt
