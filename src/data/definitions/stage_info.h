#pragma once

#include "data/definitions/characters.h"
#include "data/definitions/stage_data.h"
#include "data/definitions/stage_status.h"
#include "engine/render/sprite.h"

namespace tt {

BOOST_DEFINE_ENUM_CLASS(UIStageType, Normal, MiniBoss, FinalBoss)

/// How the stage map shows a stage.
struct UIStageData {
    std::string stageTitle;
    std::string stageShortName;
    UIStageType stageType = UIStageType::Normal;

    TT_RECORD(UIStageData, stageTitle, stageShortName, stageType)
};

struct UnlockCharacter {
    Ref<Characters> character;
    int costumeIndex = 0;
    bool isCharcterPlayableOnCampaign = false;

    TT_RECORD(UnlockCharacter, character, costumeIndex, isCharcterPlayableOnCampaign)
};

/// Sets one of the flags that open a mode.
struct UnlockMode {
    int unlockIndex = 0;
    GameMode gameMode{};
    Sprite sprite;

    TT_RECORD(UnlockMode, unlockIndex, gameMode, sprite)
};

/// Sets one of the flags that open a campaign.
struct UnlockCampaign {
    int unlockIndex = 0;
    CampaignType type{};
    Sprite sprite;

    TT_RECORD(UnlockCampaign, unlockIndex, type, sprite)
};

/// A part of the secret character's portal.
struct UnlockRidaz {
    CampaignType type{};
    std::string number;
    std::string name;
    Sprite sprite;
    Color ridazColor;

    TT_RECORD(UnlockRidaz, type, number, name, sprite, ridazColor)
};

/// A stage as a campaign lists it: where its data lies, what winning it grants, and the player's progress with it.
class StageInfo : public Asset {
public:
    int stageIndex = 0;  ///< The content database numbers its stages when it arrives.
    std::string titleStage;
    Ref<StageData> stage;          ///< Given in content, or else empty until its data scene has been loaded.
    std::string stageDataAddress;  ///< That scene's name.
    UIStageData stageBoxData;
    UnlockCharacter unlockCharacter;
    UnlockMode unlockMode;
    UnlockCampaign unlockCampaign;
    UnlockRidaz ridazPart;
    Shared<StageStatus> status = MakeShared<StageStatus>();

    bool UseUnlockCharacter() const { return useUnlockCharacter; }
    bool UseUnlockMode() const { return useUnlockMode; }
    bool UseUnlockCampaign() const { return useUnlockCampaign; }
    bool UseUnlockRidaz() const { return useUnlockRidaz; }

    void Check(Problems& problems) const override;

private:
    bool useUnlockCharacter = false;
    bool useUnlockMode = false;
    bool useUnlockCampaign = false;
    bool useUnlockRidaz = false;

    TT_DESCRIBE(StageInfo, Asset, titleStage, stage, stageDataAddress, stageBoxData, useUnlockCharacter,
                unlockCharacter, useUnlockMode, unlockMode, useUnlockCampaign, unlockCampaign, useUnlockRidaz,
                ridazPart)
};

using StageList = std::vector<Ref<StageInfo>>;

}  // namespace tt
