#pragma once

#include "data/definitions/characters.h"

namespace tt {

/// One side of a versus match.
struct VersusContainer {
    bool isPlayer = false;  ///< A person controls it.
    int playerIndex = 0;    ///< 1 or 2.
    bool isTheWinner = false;
    Ref<Characters> currentCharacter;
    Ref<Object> CurrentPlayer;  ///< Its fighter in the match.
    int currentCharacterIndex = 0;
    int currentCostumeIndex = 0;
    int winCount = 0;
    int loseCount = 0;
};

}  // namespace tt
