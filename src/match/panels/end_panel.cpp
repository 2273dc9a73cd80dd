/*
 * Keeps three replaceable callbacks behind the restart, character selection and home buttons, and
 * formats the title for the derived panels. OnCreate hides the panel and binds each button once to
 * its member, so adding or removing a listener only changes what that member holds.
 */
#include "match/panels/end_panel.h"

#include "data/missions/mission_stage_info.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tt {

TT_REGISTER(EndPanel)

void EndPanel::OnCreate() {
    objActive->SetActive(false);
    Connect(btnRestart, restartCallback);
    Connect(btnCharacterSelection, characterSelectionCallback);
    Connect(btnHome, homeCallback);
}

void EndPanel::Connect(Ref<Button> button, const Callback& callback) {
    // Captures the member itself and not a copy, so a callback set after OnCreate still runs. A
    // temporary passed here would leave the button with a dangling reference.
    button->onClick.Add(this, [&callback] {
        if (callback) callback();
    });
}

void EndPanel::AddListener(Callback restart, Callback characterSelection, Callback home) {
    if (restart) restartCallback = std::move(restart);
    if (characterSelection) characterSelectionCallback = std::move(characterSelection);
    if (home) homeCallback = std::move(home);
}

void EndPanel::RemoveListener(Callback restart, Callback characterSelection, Callback home) {
    // The argument serves only as a flag, since two std::function objects cannot be compared.
    if (restart) restartCallback = {};
    if (characterSelection) characterSelectionCallback = {};
    if (home) homeCallback = {};
}

void EndPanel::RemoveAllListener() { restartCallback = characterSelectionCallback = homeCallback = {}; }

void EndPanel::SetTitle(std::string_view words) { txtTitle->text = fmt::format("-{}-", words); }

void EndPanel::SetMissionTitle(const MissionStageInfo& missions) {
    SetTitle(fmt::format("{} MISSION", EnumName(missions.CurrentMission()->missionType)));
}

void EndPanel::ReportWrongMode() const {
    Log::Error("Err::Wrong function called cause false stage info input or can't find any game mode::{}::OpenPanel()",
               Owner()->Name());
}

}  // namespace tt
