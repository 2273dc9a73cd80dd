#pragma once

#include <filesystem>

/// The build steps that turn text sources into what the game loads; docs/art.md describes the sources. Each throws
/// std::runtime_error with a message for the artist.
namespace tt::bake {

using Path = std::filesystem::path;

/// `styleSheet` is empty for the drawing as it stands.
void BakeAtlas(const Path& svg, const Path& styleSheet, const Path& output);
/// Writes a template of bones that show the sprites of the atlas named `atlas`.
void BakeRig(const Path& svg, const std::string& atlas, const Path& output);
void BakeMusic(const Path& abc, const Path& soundFont, const Path& output);
void BakeSound(const Path& recipe, const Path& output);

}  // namespace tt::bake
