#pragma once

#include "engine/core.h"

// Components with which content can label an object. They have no fields and do nothing.

namespace tt {

class GeneratedSpawner : public Component {
    TT_DESCRIBE(GeneratedSpawner, Component)
};

class EnemyController : public Component {
    TT_DESCRIBE(EnemyController, Component)
};

class MatchImageColorToParent : public Component {
    TT_DESCRIBE(MatchImageColorToParent, Component)
};

}  // namespace tt
