#pragma once

#include "core/game_types.h"
#include "data/definitions/character_data.h"
#include "engine/content/lazy_ref.h"

namespace tt {

class ClipSet;

struct CharactersInfo {
    Ref<CharacterData> characterData;

    TT_RECORD(CharactersInfo, characterData)
};

/// Where a costume is won, for the hint on its lock.
class CharacterUnlockStage {
public:
    bool IsUnlockedFromStage() const { return _isUnlockedFromStage; }
    CampaignType CampaignToUnlock() const { return _campaignToUnlock; }
    int StageToUnlock() const { return _stageToUnlock; }

private:
    bool _isUnlockedFromStage = false;
    CampaignType _campaignToUnlock{};
    int _stageToUnlock = 0;

    TT_RECORD(CharacterUnlockStage, _isUnlockedFromStage, _campaignToUnlock, _stageToUnlock)
};

class CharacterLogoData {
public:
    const Sprite& LogoBase() const { return _logoBase; }
    const Sprite& LogoImage() const { return _logoImage; }
    Vec2 LogoPosition() const { return _logoPosition; }
    float LogoWidth() const { return _logoWidth; }
    float LogoHeight() const { return _logoHeight; }

private:
    Sprite _logoBase;
    Sprite _logoImage;
    Vec2 _logoPosition;
    float _logoWidth = 0;
    float _logoHeight = 0;

    TT_RECORD(CharacterLogoData, _logoBase, _logoImage, _logoPosition, _logoWidth, _logoHeight)
};

/// One playable character of the roster. Its lists have an entry for each costume.
class Characters : public Asset {
public:
    bool isDominator = false;  ///< Playable only with the Dominator token.
    bool isRidaz = false;      ///< The secret character.
    bool isUnlockByDna = false;
    int characterIndexing = 0;  ///< Its position in the roster, and its key in the saves.
    std::vector<CharactersInfo> charactersInfo;
    std::vector<bool> isCharacterStatus;  ///< Which costumes the player owns.
    /// Each loads when it is first played, since the menus show only models.
    std::vector<LazyRef<Object>> prefabCharacter;
    std::vector<CharacterUnlockStage> characterUnlockStages;

    // For the menus

    Ref<ClipSet> menuAnimatorOverrideController;
    std::vector<Ref<Object>> prefabCharacterVisual;
    std::vector<Ref<Object>> prefabRidazVisual;  ///< The states of the secret character's portal.
    std::vector<Sprite> costumeDisplays;
    std::vector<Sprite> costumeStarDisplay;
    Sprite iconSelection;
    CharacterLogoData characterLogo;

    int CostumeAmount() const { return costumeAmount; }
    /// False for a costume that it does not have.
    bool IsCostumeUnlocked(int costume) const;
    /// Whether the costume is new to the player.
    bool UnlockCostume(int costume);
    /// Any costume will do, but the secret character needs its last.
    bool IsUnlocked() const;
    bool IsAllCostumeCollected() const;

    void Check(Problems& problems) const override;

protected:
    void OnLoaded() override { isCharacterStatus.resize(std::max(costumeAmount, 0)); }

private:
    int costumeAmount = 3;

    TT_DESCRIBE(Characters, Asset, isDominator, isRidaz, isUnlockByDna, characterIndexing, costumeAmount,
                charactersInfo, isCharacterStatus, prefabCharacter, characterUnlockStages,
                menuAnimatorOverrideController, prefabCharacterVisual, prefabRidazVisual, costumeDisplays,
                costumeStarDisplay, iconSelection, characterLogo)
};

}  // namespace tt
