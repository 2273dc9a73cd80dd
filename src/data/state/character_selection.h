#pragma once

#include "core/singleton.h"
#include "data/definitions/characters.h"
#include "data/saves/save_records.h"

#include <optional>

namespace tt {

struct CampaignCharacterIndex {
    CampaignType type{};
    std::vector<int> characters;  ///< The first is the campaign's default.

    TT_RECORD(CampaignCharacterIndex, type, characters)
};

struct CostumeChoice {
    Ref<Characters> character;
    int costume = 0;
    bool isUnlocked = false;
};

/// The roster, and what each side has picked from it. A character's index is its position in the roster.
class CharacterSelection : public AppSingleton<CharacterSelection> {
public:
    static constexpr int kDefaultPlayerCharacter = 0;
    static constexpr int kDefaultEnemyCharacter = 2;

    std::vector<Ref<Characters>> characterDatabase;

    // The setters raise these even when nothing has changed.
    Event<int> OnPlayerCharacterIndexChanged;
    Event<int> OnPlayerCostumeIndexChanged;
    Event<int> OnEnemyCharacterIndexChanged;
    Event<int> OnEnemyCostumeIndexChanged;
    Event<BGArena> OnArenaChange;
    /// The selection panels raise it with whether their pick is playable.
    Event<bool> OnCurrentCharacterChanged;

    // The picks. A change of arena or versus stage is saved at once; the others are saved by whoever makes them.

    int CurrentCharacterPlayerEquip() const { return currentCharacterPlayerEquip; }
    void SetCurrentCharacterPlayerEquip(int character);
    int CurrentCostumePlayerEquip() const { return currentCostumePlayerEquip; }
    void SetCurrentCostumePlayerEquip(int costume);
    int CurrentCharacterEnemyEquip() const { return currentCharacterEnemyEquip; }
    void SetCurrentCharacterEnemyEquip(int character);
    int CurrentCostumeEnemyEquip() const { return currentCostumeEnemyEquip; }
    void SetCurrentCostumeEnemyEquip(int costume);
    void UpdateCharacterIndex(int character, int costume, bool isCharacterForEnemy);

    BGArena ArenaSelected() const { return selectedArena; }
    /// A moment later, a versus stage of another arena gives way to this one's first.
    void SetArenaSelected(BGArena arena);
    int VersusStageIndex() const { return _versusStageIndex; }
    void SetVersusStageIndex(int stage);

    Ref<Characters> PlayerSelectedCharacter() const { return playerSelectedCharacter; }
    void SetPlayerSelectedCharacter(Ref<Characters> character) { playerSelectedCharacter = character; }
    Ref<Characters> EnemySelectedCharacter() const { return enemySelectedCharacter; }
    void SetEnemySelectedCharacter(Ref<Characters> character) { enemySelectedCharacter = character; }

    // The roster

    const std::vector<int>& DominatorCharactersIndex() const { return dominatorCharactersIndex; }
    /// The costumes that a new player owns.
    const std::vector<CharacterSaveData>& InitialleUnlockedCharacters() const { return initialleUnlockedCharacters; }

    /// Empty when there is no such character.
    Ref<Characters> GetCharacter(int characterIndex) const;
    /// By the fighter template of any of its costumes.
    Ref<Characters> GetCharacter(Ref<Object> fighter) const;
    /// 0 is the player's side and 1 the enemy's.
    Ref<Characters> GetCharacterForDuel(int player) const;
    Ref<Characters> GetInfo(int characterIndex) const { return characterDatabase.at(characterIndex); }
    /// Empty for a campaign that is not listed.
    const std::vector<int>& GetCharacterIndexByCampaign(CampaignType type) const;
    /// Always the default character of Rampage, or of Hunter.
    Ref<Characters> GetRandomCharactersFromFaction(bool isHero) const;
    std::vector<int> GetDominatorIndex() const;
    /// The highest costume that is unlocked, or 0.
    int GetLastestUnlockCostume(int dino) const;
    /// The character's own lowest unlocked costume, or else the first owned character of the roster or of the side's
    /// campaign.
    CostumeChoice GetRelatedUnlockedCharacter(Ref<Characters> currentChara, bool baseOnFaction, bool isHero) const;

    // Locks. The computer may play a Dominator without the token.

    /// Moves a pick that is locked, or foreign to the campaign, to one that can be played.
    void CheckingCharacterUnlock(MenuBranch menu, CampaignType campaignType, DinoSide dinoSide, bool isCPU);
    bool IsSelectedCharacterPlayable(int characterIndex, bool isCPU) const;
    /// A costume that the character does not have is replaced by its highest unlocked one.
    bool IsSelectedCostumePlayable(int characterIndex, int costumeIndex, bool isCPU);
    /// Repairs that side's pick, and says what its panel should show; nothing if the panel is to stay as it is.
    std::optional<CostumeChoice> UpdateCharacterAvailable(DinoSide side, bool isCPU, bool isUnlockDominator);
    void ValidateDominatorCostumeWithTokenPossession(bool hasToken);

    void Check(Problems& problems) const override;

protected:
    void Initialize() override {}

private:
    CostumeChoice PickOf(bool isEnemy) const;
    void FallBackToOwned(bool isEnemy, CampaignType campaign);
    void ResetToDefaultOf(bool isEnemy, CampaignType campaign);
    Routine CheckVersusStage();

    int currentCharacterPlayerEquip = 0;
    int currentCostumePlayerEquip = 0;
    int currentCharacterEnemyEquip = 0;
    int currentCostumeEnemyEquip = 0;
    BGArena selectedArena = BGArena::JungleNormal;
    int _versusStageIndex = 0;
    Ref<Characters> playerSelectedCharacter;
    Ref<Characters> enemySelectedCharacter;

    std::vector<int> dominatorCharactersIndex;
    std::vector<CampaignCharacterIndex> campaignCharacterIndexs;
    std::vector<CharacterSaveData> initialleUnlockedCharacters;

    TT_DESCRIBE(CharacterSelection, Component, characterDatabase, dominatorCharactersIndex, campaignCharacterIndexs,
                initialleUnlockedCharacters)
};

}  // namespace tt
