#include <algorithm>
#include <cmath>
#include <map>

#include "cutout.h"
#include "engine/render/atlas_file.h"
#include "system.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace tt::bake {
namespace {

/// Sprites sit on a grid of this many texels with one cell of padding, so that even the smallest level keeps them a
/// texel apart.
constexpr int kCell = 1 << (AtlasFile::kLevels - 1);
constexpr int kPageCells = 2048 / kCell;
constexpr double kPortraitTexels = 384;
constexpr double kFigureTexels = 900;

/// A sprite on its way to a page. Its silhouette is packed in the same block, so the two draw in one batch.
struct Piece {
    AtlasFile::Entry entry;
    Pixels pixels;
    Pixels silhouette;

    static int Cells(int texels) { return texels == 0 ? 0 : (texels + kCell - 1) / kCell + 2; }
    int CellsWide() const { return Cells(pixels.width) + Cells(silhouette.width); }
    int CellsHigh() const { return Cells(pixels.height); }
};

Piece MakePiece(const std::string& name, Cutout cutout, std::optional<Point> pivot) {
    Piece piece;
    const Box area = cutout.area;
    piece.entry.name = name;
    piece.entry.width = static_cast<float>(area.width);
    piece.entry.height = static_cast<float>(area.height);
    if (pivot && !cutout.pixels.texels.empty()) {
        piece.entry.pivotX = static_cast<float>((pivot->x - area.x) / area.width);
        piece.entry.pivotY = static_cast<float>(1 - (pivot->y - area.y) / area.height);
    }
    piece.pixels = std::move(cutout.pixels);
    return piece;
}

Piece CutGroup(const Drawing& drawing, const Group& group) {
    const std::span ids(&group.id, 1);
    Piece piece = MakePiece(
        group.id, group.box ? CutBox(drawing, ids, *group.box, group.scale) : CutTrimmed(drawing, ids, group.scale),
        group.pivot);
    piece.entry.left = static_cast<float>(group.border[0]);
    piece.entry.top = static_cast<float>(group.border[1]);
    piece.entry.right = static_cast<float>(group.border[2]);
    piece.entry.bottom = static_cast<float>(group.border[3]);
    if (drawing.flashes) piece.silhouette = Silhouette(piece.pixels);
    if (!drawing.origin) {
        piece.entry.cover = Cover(piece.pixels);
        piece.entry.opaque = Opaque(piece.pixels);
    }
    return piece;
}

/// Copies a picture into the block at a cell and repeats its edges over the padding, so that tiles meet without a seam.
TexelRect Paste(const Pixels& pixels, Pixels& page, int cellX, int cellY) {
    if (pixels.texels.empty()) return {};
    for (int y = 0; y < Piece::Cells(pixels.height) * kCell; ++y) {
        for (int x = 0; x < Piece::Cells(pixels.width) * kCell; ++x) {
            page.At(cellX * kCell + x, cellY * kCell + y) =
                pixels.At(std::clamp(x - kCell, 0, pixels.width - 1), std::clamp(y - kCell, 0, pixels.height - 1));
        }
    }
    return {(cellX + 1) * kCell, (cellY + 1) * kCell, pixels.width, pixels.height};
}

/// Where pieces go on one page, in cells.
struct Layout {
    std::vector<stbrp_rect> blocks;
    int width = 0, height = 0;
    int used = 0;

    /// More of the pieces placed wins, then the smaller page.
    bool Beats(const Layout& other) const {
        return used != other.used ? used > other.used : width * height < other.width * other.height;
    }
};

Layout LayOut(const std::vector<Piece>& pieces, int width, int height) {
    Layout layout;
    for (const Piece& piece : pieces) {
        stbrp_rect& block = layout.blocks.emplace_back();
        block.w = piece.CellsWide();
        block.h = piece.CellsHigh();
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, layout.blocks.data(), static_cast<int>(layout.blocks.size()));
    for (const stbrp_rect& block : layout.blocks) {
        if (!block.was_packed) continue;
        layout.width = std::max(layout.width, block.x + block.w);
        layout.height = std::max(layout.height, block.y + block.h);
        layout.used += block.w * block.h;
    }
    return layout;
}

Layout BestLayout(const std::vector<Piece>& pieces) {
    int widest = kPageCells, tallest = kPageCells;
    for (const Piece& piece : pieces) {
        widest = std::max(widest, piece.CellsWide());
        tallest = std::max(tallest, piece.CellsHigh());
    }
    Layout best = LayOut(pieces, widest, tallest);
    for (int width = widest; width > 0; width -= 8) {
        if (Layout layout = LayOut(pieces, width, tallest); layout.Beats(best)) best = std::move(layout);
    }
    return best;
}

/// Puts the pieces on as few new pages as will hold them.
void Pack(std::vector<Piece> pieces, AtlasFile& file) {
    while (!pieces.empty()) {
        const Layout layout = BestLayout(pieces);
        Pixels page(layout.width * kCell, layout.height * kCell);
        std::vector<Piece> leftOver;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Piece& piece = pieces[i];
            const stbrp_rect& block = layout.blocks[i];
            if (!block.was_packed) {
                leftOver.push_back(std::move(piece));
                continue;
            }
            piece.entry.page = static_cast<int>(file.pages.size());
            piece.entry.area = Paste(piece.pixels, page, block.x, block.y);
            piece.entry.silhouette = Paste(piece.silhouette, page, block.x + Piece::Cells(piece.pixels.width), block.y);
            file.entries.push_back(piece.entry);
        }
        if (!page.texels.empty()) file.AddPage(std::move(page));
        pieces = std::move(leftOver);
    }
}

/// Each gets a page to itself: a menu of 48 portraits should not load 48 rigs.
void AddMenuPictures(const Drawing& drawing, AtlasFile& file) {
    std::vector<std::string> ids;
    for (const Group& group : drawing.groups) {
        if (!group.StartsHidden()) ids.push_back(group.id);
    }
    const Box head = *drawing.portrait;
    Pack({MakePiece("portrait", CutBox(drawing, ids, head, kPortraitTexels / head.width), std::nullopt)}, file);
    const double figureScale = kFigureTexels / std::max(drawing.view.width, drawing.view.height);
    Pack({MakePiece("figure", CutTrimmed(drawing, ids, figureScale), drawing.origin)}, file);
}

/// The crops share a page of their own, so that a menu which shows only them leaves the sheet's pages packed.
void AddCrops(const Drawing& drawing, AtlasFile& file) {
    std::vector<Piece> crops;
    for (const Group& group : drawing.groups) {
        if (!group.crop) continue;
        const std::span ids(&group.id, 1);
        crops.push_back(MakePiece(group.id + "-crop", CutBox(drawing, ids, *group.crop, group.scale), std::nullopt));
    }
    Pack(std::move(crops), file);
}

}  // namespace

void BakeAtlas(const Path& svg, const Path& styleSheet, const Path& output) {
    const Drawing drawing(svg, styleSheet.empty() ? "" : ReadText(styleSheet));
    AtlasFile file;
    file.pixelsPerUnit = static_cast<float>(drawing.pixelsPerUnit);
    std::vector<Piece> pieces;
    std::map<std::string, std::vector<Piece>> apart;
    for (const Group& group : drawing.groups) {
        (group.page.empty() ? pieces : apart[group.page]).push_back(CutGroup(drawing, group));
    }
    Pack(std::move(pieces), file);
    for (auto& [page, grouped] : apart) Pack(std::move(grouped), file);
    if (drawing.portrait) AddMenuPictures(drawing, file);
    AddCrops(drawing, file);
    file.Write(output);
}

}  // namespace tt::bake
