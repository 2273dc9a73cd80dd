#pragma once

#include "core/singleton.h"
#include "engine/core.h"

#include <vector>

namespace tt {

class AtlasPreloader;
class ChunkData;
class Level;
class LevelYLimiter;
class SectionBase;
class SpawnerController;
class StageData;
class SectionData;

/// Lays out the chosen stage as the match scene is created: the player's fighter, then the sections from left to right.
class StageGenerator : public SceneSingleton<StageGenerator> {
public:
    Ref<StageData> stageData;
    std::vector<Ref<Object>> sections;
    std::vector<Vec3> sectionEndPoint;  ///< For each section, where its first chunk starts.
    std::vector<Ref<ChunkData>> chunkDatas;
    Ref<Object> tPlayer;
    Event<Ref<SpawnerController>> OnSectionChanged;

    Ref<Level> GetLevel() const;
    /// The director of the section being played; none in the first moments of a match.
    Ref<SpawnerController> CurrentSpawnController() const { return _currentSpawnController; }
    void SetCurrentSpawnController(Ref<SpawnerController> director);

    const std::vector<Ref<ChunkData>>& ChunkDatas() const { return chunkDatas; }
    Ref<ChunkData> GetChunkData(int index) const { return chunkDatas.at(index); }
    /// Appends the first chunk template of every section to `chunkDatas`.
    void GetChunkData();
    void SetParallaxBackgroundLimit();

protected:
    void OnSingletonCreate() override;
    void OnStart() override;

private:
    void PlayerInitialize();
    void StageGenerate();
    /// Once the scenery has been dressed for the arena, which happens as it starts.
    Routine PreloadWhatMayTurnUp();
    void BuildSection(int index);
    void StageInitialize(Ref<Object> section, const SectionData& sectionData);
    void PlaceChunk(Ref<Object> chunkTemplate, const SectionBase& section, bool needsNests);
    /// A wall between two sections.
    void BoundariesInitialize(bool isLeft, SectionBase& section);
    /// A wall at either end of the stage.
    void BoundaryEnd(bool isLeft, const SectionBase& section);
    void PlaceLeftWall(Ref<Object> wallTemplate, const SectionBase& section);
    void BoundaryTop(const SectionBase& section);
    void SectionSpawnerCardInitialize(int index, Ref<Object> section, const SectionData& sectionData);

    Ref<Object> _boundaryEndLeft;
    Ref<Object> _boundaryEndRight;
    Ref<Object> _boundaryLeft;
    Ref<Object> _boundaryRight;
    Ref<Object> _boundaryTop;
    Ref<Object> _baseStagePrefab;
    Ref<Object> _baseSectionPrefab;
    Ref<LevelYLimiter> _levelYLimiter;
    Ref<AtlasPreloader> _preloader;  ///< Gets all that the stage may show, to unpack behind the curtain.
    // The extremes of every chunk placed so far, in this section and those before it.
    float _highestChunkDeltaY = 0;
    float _lowestChunkDeltaY = 0;

    Vec3 _latestChucnkEndPoint;  ///< Where the next piece goes.
    Vec3 _firstPosSection;
    Ref<Object> _stage;
    Ref<SpawnerController> _currentSpawnController;

    TT_DESCRIBE(StageGenerator, Component, _boundaryEndLeft, _boundaryEndRight, _boundaryLeft, _boundaryRight,
                _boundaryTop, _baseStagePrefab, _baseSectionPrefab, _levelYLimiter, _preloader, _highestChunkDeltaY,
                _lowestChunkDeltaY, OnSectionChanged)
};

}  // namespace tt
