#pragma once

#include <functional>
#include <string>

#include "engine/core.h"

namespace tt {

class Button;
class MissionStageInfo;
class Text;

/// What the win and lose panels share: a title, and the buttons for the ways out.
class EndPanel : public Component {
public:
    using Callback = std::function<void()>;

    /// Sets those that are given.
    void AddListener(Callback restart, Callback characterSelection, Callback home);
    /// Clears the buttons for which one is given.
    void RemoveListener(Callback restart, Callback characterSelection, Callback home);
    virtual void RemoveAllListener();

protected:
    void OnCreate() override;

    /// The button calls whatever that member holds when it is pressed.
    void Connect(Ref<Button> button, const Callback& callback);
    void SetTitle(std::string_view words);
    void SetMissionTitle(const MissionStageInfo& missions);
    void ReportWrongMode() const;
    void Open() { objActive->SetActive(true); }

    Callback restartCallback;

private:
    Ref<Object> objActive;
    Ref<Text> txtTitle;
    Ref<Button> btnRestart;
    Ref<Button> btnCharacterSelection;
    Ref<Button> btnHome;

    Callback characterSelectionCallback;
    Callback homeCallback;

    TT_DESCRIBE(EndPanel, Component, objActive, txtTitle, btnRestart, btnCharacterSelection, btnHome)
};

}  // namespace tt
