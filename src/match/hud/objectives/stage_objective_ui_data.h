/*
 * Holds the icon, colour and wording of one objective mode, open to reading only through its
 * getters. UI_ObjectiveController searches a list of these by mode and copies the message and icon
 * into a new panel.
 */
#pragma once

#include <string>

#include "core/game_types.h"
#include "engine/core.h"
#include "engine/render/sprite.h"

namespace tt {

/// How one objective mode is presented, on the stage map and in a match.
class StageObjectiveUiData {
public:
    // The search key: the first match wins, so a second entry for the same mode has no effect on
    // the panel.
    ObjectiveModeType ObjectiveName() const { return _objectiveName; }
    Sprite IconSprite() const { return _iconSprite; }
    Color TintColor() const { return _tintColor; }
    const std::string& ObjectiveMessage() const { return _objectiveMessage; }
    const std::string& ObjectiveMessageTextOnly() const { return _objectiveMessageTextOnly; }

private:
    ObjectiveModeType _objectiveName = ObjectiveModeType::Hunt;
    Sprite _iconSprite;
    Color _tintColor;
    std::string _objectiveMessage;
    std::string _objectiveMessageTextOnly;

    TT_RECORD(StageObjectiveUiData, _objectiveName, _iconSprite, _tintColor, _objectiveMessage,
              _objectiveMessageTextOnly)
};

}  // namespace tt
