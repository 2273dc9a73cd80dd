#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

/// The box that opens a section with its captions, one line after another.
class UI_ObjectiveIntro : public Component {
public:
    /// The line stays hidden until its turn.
    void AddIntroText(std::string_view introName);
    Routine ShowIntroText();

private:
    Ref<Object> txtIntroPrefab;

    std::vector<Ref<Object>> introText;

    TT_DESCRIBE(UI_ObjectiveIntro, Component, txtIntroPrefab)
};

}  // namespace tt
