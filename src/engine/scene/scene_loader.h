#pragma once

#include "engine/scene/scenes.h"

#include <string>
#include <vector>

namespace tt {

/// Holds scene changes until the end of the frame.
class SceneLoader {
public:
    enum class Kind { Single, Additive, Unload };

    struct Request {
        std::string name;
        Kind kind;
        Shared<SceneLoad> background;  ///< Empty for a change that happens at once.
    };

    Event<const std::string&, LoadMode> OnLoaded;
    std::string failure;

    void Ask(Request request) { _requests.push_back(std::move(request)); }
    /// True if a scene was read, loaded or unloaded.
    bool ApplyChanges();
    /// Call after the starts.
    void ReportFinishedLoads();

private:
    void Apply(const Request& request);

    std::vector<Request> _requests;
    std::vector<Shared<SceneLoad>> _finished;
};

}  // namespace tt
