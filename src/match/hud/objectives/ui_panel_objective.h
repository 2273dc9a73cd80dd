#pragma once

#include <vector>

#include "engine/core.h"

namespace tt {

class Rect;

/// A list of objectives, whose check marks appear once they are cleared.
class UI_PanelObjective : public Component {
public:
    bool missionClear = false;

    /// Takes note of the entry's check mark.
    void GetCheckMark(Ref<Object> entry);
    void Shrink(float height);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Rect> rectContent;
    float contentHeight = 0;  ///< Besides that of the entries.
    std::vector<Ref<Object>> contents;

    std::vector<Ref<Object>> objectiveCheckMark;

    TT_DESCRIBE(UI_PanelObjective, Component, rectContent, contentHeight, contents, GetCheckMark)
};

}  // namespace tt
