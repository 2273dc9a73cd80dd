/*
 * Checks how DrawList cuts away what lies hidden behind opaque shapes. The tests add rectangles
 * from back to front, passing with the front one the bounds that are fully opaque, and then call
 * Regroup, which does the cutting. Drawn reads the batches that result and turns the vertices of
 * one texture back into quads. The two textures of the fixture serve only to tell the shapes
 * apart.
 */
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

#include <gmock/gmock.h>

#include <functional>

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Texel kOpaque{255, 255, 255, 255};
const Bounds kSquare{{0, 0}, {100, 100}};
const Bounds kAllOfIt{{0, 0}, {1, 1}};

/// A quad as drawn: where its corners lie, in pixels, and the texture coordinates there.
struct Quad {
    Bounds area;
    Bounds uv;

    // Compares the floats exactly, so an expected quad has to be written with the very values that
    // the cut yields.
    bool operator==(const Quad&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints corners in a failure message
// instead of raw bytes.
void PrintTo(const Quad& quad, std::ostream* out) {
    *out << "(" << quad.area.min.x << ", " << quad.area.min.y << ")-(" << quad.area.max.x << ", " << quad.area.max.y
         << ") uv (" << quad.uv.min.x << ", " << quad.uv.min.y << ")-(" << quad.uv.max.x << ", " << quad.uv.max.y
         << ")";
}

/// Units are pixels, and the square in front may hide the one behind.
class DrawListCut : public testing::Test {
protected:
    // The visible area reaches 1000 pixels each way, so not even the largest shape here, which
    // ends at 1000, extends beyond it.
    DrawListCut() { list.Begin({}, {{-1000, -1000}, {1000, 1000}}); }

    /// The quads of the texture's batches after Regroup. The first and third corner of each are opposite.
    std::vector<Quad> Drawn(const Texture& texture) {
        std::vector<Quad> quads;
        for (const DrawList::Batch& batch : list.Batches()) {
            if (batch.texture != &texture) continue;
            const std::span<const Vertex> vertices = list.Vertices(batch);
            // Four vertices make a quad. Testing i + 3 also copes with an empty batch, where
            // size() - 3 would wrap around.
            for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
                quads.push_back(
                    {{vertices[i].position, vertices[i + 2].position}, {vertices[i].uv, vertices[i + 2].uv}});
            }
        }
        return quads;
    }

    DrawList list;
    DynamicTexture back{Pixels(4, 4)};
    DynamicTexture front{Pixels(4, 4)};
};

TEST_F(DrawListCut, AQuadBehindAnOpaqueBandShowsOnlyWhatIsLeft) {
    list.AddRectangle(&back, {}, kSquare, kAllOfIt, kOpaque);
    const Bounds band{{0, 0}, {100, 40}};
    list.AddRectangle(&front, {}, kSquare, kAllOfIt, kOpaque, std::span(&band, 1));
    list.Regroup();
    // The band hides y from 0 to 40 of 100, so the rest starts at 40 and its texture coordinate at
    // 40 / 100 = 0.4.
    EXPECT_THAT(Drawn(back), ElementsAre(Quad{{{0, 40}, {100, 100}}, {{0, 0.4f}, {1, 1}}}));
    EXPECT_THAT(Drawn(front), ElementsAre(Quad{kSquare, kAllOfIt}));
}

TEST_F(DrawListCut, AHoleLeavesPiecesThatTileTheRestWithTheirOwnTextureCoordinates) {
    // Mirrored in y, as the world is on its way to the screen.
    const Bounds large{{0, 0}, {1000, 1000}};
    // Maps y to 1000 - y. Local y 0 has v = 1 and lands at pixel 1000, local y 1000 has v = 0 and
    // lands at 0, so a texture coordinate times 1000 is the pixel position throughout.
    const Affine2 mirrored{{1, 0}, {0, -1}, {0, 1000}};
    list.AddRectangle(&back, mirrored, large, {{0, 1}, {1, 0}}, kOpaque);
    const Bounds hole{{200, 300}, {600, 500}};
    list.AddRectangle(&front, {}, large, kAllOfIt, kOpaque, std::span(&hole, 1));
    list.Regroup();

    const std::vector<Quad> pieces = Drawn(back);
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        // The comparisons are strict, so that pieces which merely share an edge do not count as
        // overlapping.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    float area = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Quad& piece = pieces[i];
        area += piece.area.Size().x * piece.area.Size().y;
        EXPECT_FALSE(overlap(piece.area, hole)) << testing::PrintToString(piece);
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(piece.area, pieces[j].area)) << i << " and " << j;
        for (int axis : {0, 1}) {
            EXPECT_NEAR(piece.uv.min[axis] * 1000, piece.area.min[axis], 1e-3) << testing::PrintToString(piece);
            EXPECT_NEAR(piece.uv.max[axis] * 1000, piece.area.max[axis], 1e-3) << testing::PrintToString(piece);
        }
    }
    // Since the pieces overlap neither the hole nor one another, a sum of 1,000,000 - 80,000 =
    // 920,000 means that they leave no gap.
    EXPECT_FLOAT_EQ(area, 1000 * 1000 - 400 * 200);
}

TEST_F(DrawListCut, ACutThatHidesTooLittleForItsPiecesIsNotMade) {
    list.AddRectangle(&back, {}, kSquare, kAllOfIt, kOpaque);
    // The speck hides 400 of 10,000 pixels, yet cutting it out of the middle would take four
    // rectangles in place of one.
    const Bounds speck{{40, 40}, {60, 60}};
    list.AddRectangle(&front, {}, kSquare, kAllOfIt, kOpaque, std::span(&speck, 1));
    list.Regroup();
    EXPECT_THAT(Drawn(back), ElementsAre(Quad{kSquare, kAllOfIt}));
}

TEST_F(DrawListCut, OnlyAnUprightOpaqueShapeInFrontHides) {
    const Bounds whole = kSquare;
    // A turn of about half a degree, which shifts the far end of a 100 pixel edge by one pixel, is
    // already enough to rule out hiding.
    const Affine2 turned{{0.99995f, 0.01f}, {-0.01f, 0.99995f}, {}};
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"translucent",
         [&] {
             list.AddRectangle(&front, {}, kSquare, kAllOfIt, {200, 200, 200, 200}, {&whole, 1});
         }},
        {"additive",
         [&] {
             // With premultiplied colours, an alpha of 0 adds the colour to what is behind, which
             // therefore stays visible.
             list.AddRectangle(&front, {}, kSquare, kAllOfIt, {255, 255, 255, 0}, {&whole, 1});
         }},
        {"tinted",
         [&] {
             list.tint = kWhite.WithAlpha(0.5f);
             list.AddRectangle(&front, {}, kSquare, kAllOfIt, kOpaque, {&whole, 1});
         }},
        {"turned",
         [&] {
             list.AddRectangle(&front, turned, kSquare, kAllOfIt, kOpaque, {&whole, 1});
         }},
        {"drawn first",
         [&] {
             list.AddRectangle(&front, {}, kSquare, kAllOfIt, kOpaque, {&whole, 1});
             list.AddRectangle(&back, {}, kSquare, kAllOfIt, kOpaque);
         }},
    };
    for (const auto& [name, draw] : cases) {
        list.Begin({}, {{-1000, -1000}, {1000, 1000}});
        // The last case adds the back square itself, after the front one. In the others it has to
        // be in the list before draw runs.
        if (std::string_view(name) != "drawn first") list.AddRectangle(&back, {}, kSquare, kAllOfIt, kOpaque);
        draw();
        list.Regroup();
        EXPECT_THAT(Drawn(back), ElementsAre(Quad{kSquare, kAllOfIt})) << name;
    }
}

TEST_F(DrawListCut, AWhollyHiddenShapeIsLeftOutButItsTextureStaysReady) {
    list.AddRectangle(&back, {}, {{10, 10}, {90, 90}}, kAllOfIt, kOpaque);
    const Bounds whole = kSquare;
    list.AddRectangle(&front, {}, kSquare, kAllOfIt, kOpaque, {&whole, 1});
    list.Regroup();
    EXPECT_THAT(Drawn(back), IsEmpty());
    // Stops the test here if a batch is missing, as the next lines index the second one. Although
    // added first, the hidden shape's batch now comes last, with its texture but no indices.
    ASSERT_EQ(list.Batches().size(), 2U);
    EXPECT_EQ(list.Batches()[1].texture, &back);
    EXPECT_EQ(list.Batches()[1].indexCount, 0U);
}

}  // namespace
}  // namespace tt
