/*
 * Collects caption lines while they are hidden, then reveals them in the order they were added.
 */
#include "match/hud/objectives/ui_objective_intro.h"

#include "engine/ui/text.h"

namespace tt {

constexpr float kSecondsPerLine = 0.2f;

TT_REGISTER(UI_ObjectiveIntro)

void UI_ObjectiveIntro::AddIntroText(std::string_view introName) {
    const Ref<Object> line = Instantiate(txtIntroPrefab, Owner());
    line->GetInChildren<Text>()->text = introName;
    line->SetActive(false);
    introText.push_back(line);
}

Routine UI_ObjectiveIntro::ShowIntroText() {
    for (std::size_t line = 0; line < introText.size(); ++line) {
        // The wait comes first, so three lines appear after about 0.2, 0.4 and 0.6 seconds.
        co_await Seconds(kSecondsPerLine);
        introText[line]->SetActive(true);
    }
}

}  // namespace tt
