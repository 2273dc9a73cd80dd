#include "cutout.h"

#include "engine/render/atlas_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tt::bake {
namespace {

constexpr int kLongestSide = 4080;  ///< With its padding a sprite fits the 4096 texels that every device offers.
constexpr int kClearMargin = 2;
constexpr int kBlurMargin = 48;  ///< A blur reads from beyond a tile's edge; without this the edge would fade.
constexpr double kProbeSide = 900;

Box Grow(Box box, double x, double y) { return {box.x - x, box.y - y, box.width + 2 * x, box.height + 2 * y}; }

/// The part of `area` that `rect` shows, when the whole of `pixels` shows `area`.
Box PartOf(Box area, const Pixels& pixels, TexelRect rect) {
    const double x = area.width / pixels.width;
    const double y = area.height / pixels.height;
    return {area.x + rect.x * x, area.y + rect.y * y, rect.width * x, rect.height * y};
}

/// The smallest block within `within` that holds its visible texels and `margin` more on each side.
TexelRect Visible(const Pixels& pixels, TexelRect within, int margin) {
    const int endX = within.x + within.width;
    const int endY = within.y + within.height;
    int left = endX, top = endY, right = -1, bottom = -1;
    for (int y = within.y; y < endY; ++y) {
        for (int x = within.x; x < endX; ++x) {
            if (pixels.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    left = std::max(left - margin, within.x);
    top = std::max(top - margin, within.y);
    return {left, top, std::min(right + 1 + margin, endX) - left, std::min(bottom + 1 + margin, endY) - top};
}

TexelRect Whole(const Pixels& pixels) { return {0, 0, pixels.width, pixels.height}; }

Pixels Crop(const Pixels& pixels, TexelRect rect) {
    Pixels part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) std::copy_n(&pixels.At(rect.x, rect.y + y), rect.width, &part.At(0, y));
    return part;
}

int Texels(double length, double scale) { return std::max(1, static_cast<int>(std::lround(length * scale))); }

void CheckSize(const std::string& id, int width, int height, int longestSide) {
    if (std::max(width, height) <= longestSide) return;
    throw std::runtime_error(fmt::format("{} would be {}x{} texels, and {} is the most: lower its data-scale", id,
                                         width, height, kLongestSide));
}

/// Finds roughly where the groups lie from a small picture, which is far quicker than painting a whole sheet in full
/// for each of its sprites.
std::optional<Box> Locate(const Drawing& drawing, std::span<const std::string> ids) {
    const Box area = Grow(drawing.view, drawing.view.width / 8, drawing.view.height / 8);
    const double scale = std::min(1.0, kProbeSide / std::sqrt(area.width * area.height));
    const Pixels probe = drawing.Paint(ids, area, Texels(area.width, scale), Texels(area.height, scale));
    const TexelRect found = Visible(probe, Whole(probe), 4);
    if (found.width == 0) return std::nullopt;
    return PartOf(area, probe, found);
}

}  // namespace

Cutout CutBox(const Drawing& drawing, std::span<const std::string> ids, Box box, double scale) {
    const int width = Texels(box.width, scale);
    const int height = Texels(box.height, scale);
    CheckSize(ids.front(), width, height, kLongestSide);
    const Box wider = Grow(box, kBlurMargin * box.width / width, kBlurMargin * box.height / height);
    const Pixels pixels = drawing.Paint(ids, wider, width + 2 * kBlurMargin, height + 2 * kBlurMargin);
    return {Crop(pixels, {kBlurMargin, kBlurMargin, width, height}), box};
}

Cutout CutTrimmed(const Drawing& drawing, std::span<const std::string> ids, double scale) {
    const auto rough = Locate(drawing, ids);
    if (!rough) return {};
    const int width = Texels(rough->width, scale) + 4 * kClearMargin;
    const int height = Texels(rough->height, scale) + 4 * kClearMargin;
    CheckSize(ids.front(), width, height, 2 * kLongestSide);
    const Box area{(std::floor(rough->x * scale) - 2 * kClearMargin) / scale,
                   (std::floor(rough->y * scale) - 2 * kClearMargin) / scale, width / scale, height / scale};
    const Pixels pixels = drawing.Paint(ids, area, width, height);
    const TexelRect visible = Visible(pixels, Whole(pixels), kClearMargin);
    CheckSize(ids.front(), visible.width, visible.height, kLongestSide);
    return {Crop(pixels, visible), PartOf(area, pixels, visible)};
}

Pixels Silhouette(const Pixels& pixels) {
    Pixels white((pixels.width + 1) / 2, (pixels.height + 1) / 2);
    for (int y = 0; y < white.height; ++y) {
        for (int x = 0; x < white.width; ++x) {
            int sum = 0;
            for (int corner = 0; corner < 4; ++corner) {
                sum += pixels
                           .At(std::min(2 * x + corner % 2, pixels.width - 1),
                               std::min(2 * y + corner / 2, pixels.height - 1))
                           .a;
            }
            const auto alpha = static_cast<std::uint8_t>(sum / 4);
            white.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return white;
}

std::vector<TexelRect> Cover(const Pixels& pixels) {
    constexpr int kColumns = 12;
    constexpr int kSmallestArea = 300 * 300;
    // A hollow picture, such as a ring, is often drawn larger than it is, so it is cut from a smaller size on.
    constexpr int kSmallestHollowArea = 128 * 128;
    constexpr int kReach = 4;  // How far filtering spreads a texel at the smallest level.
    constexpr double kWorthwhileShare = 0.85;
    // A clear gap across a column splits it only when it is at least this share of the picture's height: each piece
    // costs the device two more triangles.
    constexpr int kLeastGapShare = 8;

    const int whole = pixels.width * pixels.height;
    if (whole < kSmallestHollowArea) return {};
    bool isHollow = false;
    std::vector<TexelRect> columns;
    int covered = 0;
    std::vector<char> isRowSeen(pixels.height);
    for (int column = 0; column < kColumns; ++column) {
        const int left = pixels.width * column / kColumns;
        const int right = pixels.width * (column + 1) / kColumns;
        const int from = std::max(0, left - kReach);
        const int to = std::min(pixels.width, right + kReach);
        // The rows that filtering may carry something visible into.
        std::ranges::fill(isRowSeen, 0);
        for (int y = 0; y < pixels.height; ++y) {
            bool isSeen = false;
            for (int x = from; x < to && !isSeen; ++x) isSeen = pixels.At(x, y).a != 0;
            if (!isSeen) continue;
            for (int near = std::max(0, y - kReach); near <= std::min(pixels.height - 1, y + kReach); ++near) {
                isRowSeen[near] = 1;
            }
        }
        const int leastGap = std::max(pixels.height / kLeastGapShare, 2 * kReach);
        for (int y = 0; y < pixels.height;) {
            if (!isRowSeen[y]) {
                ++y;
                continue;
            }
            // A run of seen rows, with the gaps too short to be worth a piece of their own.
            int end = y;
            for (int gap = 0, row = y; row < pixels.height && gap < leastGap; ++row) {
                gap = isRowSeen[row] ? 0 : gap + 1;
                if (isRowSeen[row]) end = row + 1;
            }
            isHollow = isHollow || (!columns.empty() && columns.back().x == left);
            columns.push_back({left, y, right - left, end - y});
            covered += (right - left) * (end - y);
            y = end;
        }
    }
    if (covered > whole * kWorthwhileShare || (whole < kSmallestArea && !isHollow)) columns.clear();
    return columns;
}

std::vector<TexelRect> Opaque(const Pixels& pixels) {
    constexpr int kBlock = 1 << (AtlasFile::kLevels - 1);  // A texel of the smallest size.
    constexpr int kColumns = 16;
    constexpr int kSmallestBlocks = 8 * 8;
    constexpr int kSmallestArea = 128 * 128;

    if (pixels.width * pixels.height < kSmallestArea) return {};
    // Which texels of the smallest size are wholly opaque. Beyond the edges the page repeats the edge texels.
    const int wide = (pixels.width + kBlock - 1) / kBlock;
    const int high = (pixels.height + kBlock - 1) / kBlock;
    std::vector<char> solid(static_cast<std::size_t>(wide) * high, 1);
    for (int y = 0; y < high * kBlock; ++y) {
        for (int x = 0; x < wide * kBlock; ++x) {
            if (pixels.At(std::min(x, pixels.width - 1), std::min(y, pixels.height - 1)).a < 255) {
                solid[(y / kBlock) * wide + x / kBlock] = 0;
            }
        }
    }
    // Filtering reads one texel around the point it samples, so only blocks with solid neighbours are safe.
    const auto isSolid = [&](int x, int y) {
        return solid[std::clamp(y, 0, high - 1) * wide + std::clamp(x, 0, wide - 1)] != 0;
    };
    const auto isSafe = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (!isSolid(x + dx, y + dy)) return false;
            }
        }
        return true;
    };

    // In each column, the longest run of rows that are safe all across; neighbours with the same run join.
    std::vector<TexelRect> blocks;
    for (int column = 0; column < kColumns; ++column) {
        const int left = wide * column / kColumns;
        const int right = wide * (column + 1) / kColumns;
        if (right <= left) continue;
        int bestFrom = 0, bestLength = 0, length = 0;
        for (int y = 0; y < high; ++y) {
            bool isRowSafe = true;
            for (int x = left; x < right && isRowSafe; ++x) isRowSafe = isSafe(x, y);
            length = isRowSafe ? length + 1 : 0;
            if (length > bestLength) {
                bestLength = length;
                bestFrom = y - length + 1;
            }
        }
        if (bestLength == 0) continue;
        TexelRect block{left, bestFrom, right - left, bestLength};
        if (!blocks.empty()) {
            TexelRect& last = blocks.back();
            if (last.x + last.width == left && last.y == block.y && last.height == block.height) {
                last.width += block.width;
                continue;
            }
        }
        blocks.push_back(block);
    }
    std::erase_if(blocks, [](const TexelRect& block) { return block.width * block.height < kSmallestBlocks; });
    for (TexelRect& block : blocks) {
        const int right = std::min((block.x + block.width) * kBlock, pixels.width);
        const int bottom = std::min((block.y + block.height) * kBlock, pixels.height);
        block = {block.x * kBlock, block.y * kBlock, right - block.x * kBlock, bottom - block.y * kBlock};
    }
    return blocks;
}

}  // namespace tt::bake
