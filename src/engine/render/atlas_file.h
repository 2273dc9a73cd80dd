#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/pixels.h"

namespace tt {

/// The baked form of a sprite sheet: a text index followed by its pages, compressed one by one so that the game
/// unpacks only the pages and sizes that it draws. The bake writes it and the engine reads it.
struct AtlasFile {
    /// Each page is stored at full, half and quarter size.
    static constexpr int kLevels = 3;

    struct Page {
        int width = 0, height = 0;
        std::size_t offset[kLevels] = {};  ///< From the end of the index.
        std::size_t bytes[kLevels] = {};
    };

    struct Entry {
        std::string name;
        int page = 0;
        TexelRect area;                      ///< Empty for a sprite that draws nothing in this variant.
        TexelRect silhouette;                ///< The same shape in plain white, on the same page. May be empty.
        float width = 0, height = 0;         ///< In pixels of the drawing.
        float pivotX = 0.5f, pivotY = 0.5f;  ///< As shares of the size, from the bottom left.
        float left = 0, top = 0, right = 0, bottom = 0;  ///< Slicing margins, in pixels of the drawing.
        /// Columns within `area` that hold everything visible. Drawing only these spares a sparse backdrop's empty
        /// sky. None means the whole area.
        std::vector<TexelRect> cover;
        /// Blocks within `area` that are wholly opaque at every size, also where filtering reaches past their edges.
        /// What a drawing puts behind them is hidden.
        std::vector<TexelRect> opaque;
    };

    float pixelsPerUnit = 100;
    std::vector<Page> pages;
    std::vector<Entry> entries;

    /// Reads the index alone. Throws std::runtime_error when the file is missing or damaged, as does ReadPage.
    static AtlasFile Read(const std::filesystem::path& path);
    Pixels ReadPage(int page, int level) const;

    /// Appends a page, whose sides must divide evenly down to the last level.
    void AddPage(Pixels pixels);
    void Write(const std::filesystem::path& path) const;

private:
    std::filesystem::path _path;
    std::size_t _indexBytes = 0;
    std::string _packedPages;
};

}  // namespace tt
