#pragma once

#include "engine/core.h"

namespace tt {

/// Tells a menu component, once in each visit to the menu, that the content database has arrived.
class ContentClassHelper : public Component {
public:
    Event<> OnDataLoaded;

    TT_DESCRIBE(ContentClassHelper, Component, OnDataLoaded)
};

}  // namespace tt
