/*
 * Draws a template's clips as one picture, a row for each clip and a column for each moment. A
 * stripped copy of the template, the mannequin, is copied once per cell and posed there; the
 * bounds common to all cells then fix one scale, by which models, outlines and captions are placed
 * around the origin for a single camera capture. Everything is created in the current World, which
 * must outlive the call, and no world frame runs, so layout and removal are asked for directly.
 */
#include "contact_sheet/contact_sheet.h"

#include "contact_sheet/outlines.h"
#include "core/targeting/hit_box.h"
#include "engine/animation/clip_driver.h"
#include "engine/animation/pose.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <stdexcept>

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kCaptionHeight = 40;  ///< Pixels, like the next three.
constexpr float kCaptionSize = 14;
constexpr float kLineWidth = 1.8f;
constexpr int kTallestPicture = 16000;
// Adds 3% of the figure's size on each side.
constexpr float kMargin = 1.06f;
constexpr Texel kPaper{92, 107, 120, 255};

/// One frame of the sheet: a copy of the template, posed.
struct Cell {
    Ref<Object> model;
    int row;
    int column;
    std::string caption;
};

// Whatever is not listed here is removed from the mannequin, so a component that affects the pose
// or the outlines has to be added to this list to show.
bool ShowsOnSheet(const Ref<Component>& component) {
    return component.As<SpriteRenderer>() || component.As<SortingGroup>() || component.As<ClipDriver>() ||
           component.As<PoseModifier>() || component.As<Collider>() || component.As<HitBox>();
}

/// A copy that is never active, so its game components have nothing to say before they are taken away.
Ref<Object> MakeMannequin(Ref<Object> blueprint) {
    const Ref<Object> store = Object::Create("Store");
    store->SetActive(false);
    const Ref<Object> mannequin = Instantiate(blueprint, store);
    // The inactive store keeps the mannequin asleep, yet its own flag must be on, since PosedCopy
    // makes its copies outside the store.
    mannequin->SetActive(true);
    // CommonBounds measures the copies where they stand, and counts on them being at the origin.
    mannequin->SetLocalPosition(Vec3());
    for (const Ref<Component>& component : mannequin->GetAllInChildren<Component>(Inactive::Include)) {
        // Removed at once, because the copies are made before any frame could carry out a deferred
        // removal.
        if (!ShowsOnSheet(component)) DestroyNow(component);
    }
    return mannequin;
}

/// Evenly spread, except that the frame nearest to each event is moved on to it.
std::vector<float> MomentsOf(const Clip& clip, int frames) {
    if (clip.length <= 0) return {0};
    // A loop leaves out its end, which looks like its start: length .8 in 8 frames gives 0 to .7
    // in steps of .1. Other clips include the end, so .7 in 8 frames also steps by .1 but ends on
    // .7; they need at least 2 frames, or this divides by zero.
    const float gap = clip.length / static_cast<float>(clip.loops ? frames : frames - 1);
    std::vector<float> moments;
    moments.reserve(frames);
    for (int i = 0; i < frames; ++i) moments.push_back(gap * static_cast<float>(i));
    // With a gap of .1, an event at .34 moves frame 3 from .3 to .34. One at .78 rounds to 8 and
    // is held to the last frame, 7. When two events share a frame, the later in the list sets its
    // time.
    for (const ClipEvent& event : clip.events) moments[std::min(RoundToInt(event.time / gap), frames - 1)] = event.time;
    // An event may just have moved the last frame, but a clip that does not loop must still show
    // its final pose.
    moments.back() = clip.loops ? moments.back() : clip.length;
    return moments;
}

/// The clip's name or the time, and the events since the frame before.
std::string CaptionOf(const Clip& clip, const std::vector<float>& moments, std::size_t column) {
    std::string caption = column == 0 ? fmt::format("<color=#F9D20C>{}</color>  ", clip.name) : "";
    caption += fmt::format("{:.2f}\n", moments[column]);
    for (const ClipEvent& event : clip.events) {
        // Each frame covers the time after the frame before, up to and including its own; the
        // first also takes everything earlier. An event that lost its frame to another is thus
        // still named.
        if (event.time > moments[column] || (column > 0 && event.time <= moments[column - 1])) continue;
        caption += (event.argument.IsNull() ? event.method : event.argument.text) + "; ";
    }
    return caption;
}

Ref<Object> PosedCopy(Ref<Object> mannequin, std::size_t driverIndex, const Clip& clip, float moment) {
    const Ref<Object> model = Instantiate(mannequin);
    // The copy has the mannequin's hierarchy, so the same index finds the matching driver.
    const Ref<ClipDriver> driver = model->GetAllInChildren<ClipDriver>().at(driverIndex);
    // Played up to the moment, for the sake of what trails behind.
    for (float time = 0; time < moment; time += kFrame) driver->Preview(clip, time);
    driver->Preview(clip, moment);
    return model;
}

std::vector<Cell> MakeCells(Ref<Object> mannequin, const SheetOptions& options) {
    // Tracks on the components that were taken away have no target here, which is no mistake.
    const Log::Capture unheard;
    std::vector<Cell> cells;
    const std::vector<Ref<ClipDriver>> drivers = mannequin->GetAllInChildren<ClipDriver>();
    int row = 0;
    for (std::size_t driver = 0; driver < drivers.size(); ++driver) {
        for (const Clip* clip : drivers[driver]->UsedClips()) {
            const auto matches = [clip](const std::string& start) { return clip->name.starts_with(start); };
            if (!options.clips.empty() && std::ranges::none_of(options.clips, matches)) continue;
            const std::vector<float> moments = MomentsOf(*clip, options.frames);
            for (std::size_t column = 0; column < moments.size(); ++column) {
                cells.push_back({PosedCopy(mannequin, driver, *clip, moments[column]), row, static_cast<int>(column),
                                 CaptionOf(*clip, moments, column)});
            }
            // Counts only clips that are drawn and runs on across drivers, so rows have no gaps
            // and the last cell's row plus one is the number of rows.
            ++row;
        }
    }
    return cells;
}

/// What the sprites of all frames cover, with the models at the origin.
Bounds CommonBounds(const std::vector<Cell>& cells) {
    // Starting from a box half a unit wide keeps the size above zero when no sprite is enabled;
    // the scale is derived from it and later divides.
    Bounds all = Bounds::Around({}, Vec2(0.5f));
    for (const Cell& cell : cells) {
        for (const Ref<SpriteRenderer>& sprite : cell.model->GetAllInChildren<SpriteRenderer>()) {
            if (!sprite->IsEnabled()) continue;
            all.Include(sprite->WorldBounds());
        }
    }
    return Bounds::Around(all.Center(), all.Size() * kMargin);
}

void AddCaption(Canvas& canvas, const std::string& caption, Vec2 center, Vec2 size) {
    const Ref<Object> label = Object::Create("Caption", canvas.Owner());
    const Ref<Rect> rect = label->Add<Rect>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    const Ref<Text> text = label->Add<Text>();
    text->text = caption;
    text->font = Typeface::Figures;
    text->size = kCaptionSize;
}

/// A canvas whose units are the picture's pixels, centred on the origin.
Ref<Canvas> MakeCanvas(Vec2 pixels, float unitsPerPixel) {
    const std::string path = "contact_sheet/canvas";
    World::Settings().contentOverrides[path] = "{Rect: {}, Canvas: {mode: World}}";
    const Ref<Object> object = Instantiate(Content::Load<Object>(path));
    object->Get<Rect>()->SetSizeDelta(pixels);
    object->SetLocalScale(Vec2(unitsPerPixel));
    return object->Get<Canvas>();
}

Pixels OnPaper(Pixels picture) {
    for (Texel& texel : picture.texels) {
        // The ink is added without being multiplied by its alpha, so the picture is taken as
        // premultiplied. Red 100 at alpha 128 over paper 92 gives 100 + 92 * 127 / 255 = 145.
        const auto over = [clear = 255 - texel.a](int ink, int paper) {
            return static_cast<std::uint8_t>(std::min(ink + paper * clear / 255, 255));
        };
        texel = {over(texel.r, kPaper.r), over(texel.g, kPaper.g), over(texel.b, kPaper.b), kPaper.a};
    }
    return picture;
}

}  // namespace

Pixels DrawContactSheet(Ref<Object> blueprint, const SheetOptions& options) {
    Problems problems;
    // Checked before MakeCells, which captures the log while it runs. Problems are logged as
    // errors but do not stop the drawing.
    for (const Ref<ClipDriver>& driver : blueprint->GetAllInChildren<ClipDriver>()) driver->Check(problems);
    for (const std::string& problem : problems.found) Log::Error("{}", problem);

    const std::vector<Cell> cells = MakeCells(MakeMannequin(blueprint), options);
    // The size of the picture is read from the last cell, so there must be one.
    if (cells.empty()) throw std::runtime_error("the template has no such clip on an active object");

    const Bounds figure = CommonBounds(cells);
    const float cellWidth = static_cast<float>(options.width) / static_cast<float>(options.frames);
    // The longer side of the figure fills the cell's width. At 1920 pixels and 8 frames a cell is
    // 240 wide; a figure of 7.5 by 3.75 units gets 7.5 / 240 = .03125 units per pixel, and a cell
    // height of 120 + 40 = 160.
    const float unitsPerPixel = std::max(figure.Size().x, figure.Size().y) / cellWidth;
    const Vec2 cellSize(cellWidth, std::ceil(figure.Size().y / unitsPerPixel) + kCaptionHeight);
    const Vec2 picture(options.width, cellSize.y * static_cast<float>(cells.back().row + 1));
    if (picture.y > kTallestPicture) throw std::runtime_error("too many clips for one picture: choose with --clips");

    const Ref<Canvas> canvas = MakeCanvas(picture, unitsPerPixel);
    for (const Cell& cell : cells) {
        // Rows run downwards from the top left, while the origin is the picture's middle. With
        // cells of 240 by 160 and a single row 1920 wide, the first centre is (120, -80) + (-960,
        // 80) = (-840, 0).
        const Vec2 center = Vec2(cell.column + 0.5f, -cell.row - 0.5f) * cellSize + Vec2(-picture.x, picture.y) / 2.0f;
        // Raised by half a caption to leave the bottom of the cell free. Subtracting the common
        // centre, not each model's own, keeps movement between frames visible.
        cell.model->SetPosition((center + Vec2(0, kCaptionHeight / 2)) * unitsPerPixel - figure.Center());
        if (options.outlines) AddOutlines(*cell.model, cellWidth * unitsPerPixel, kLineWidth * unitsPerPixel);
        AddCaption(*canvas, cell.caption, center - Vec2(0, (cellSize.y - kCaptionHeight) / 2),
                   {cellWidth, kCaptionHeight});
    }
    // Comes after the last caption and before the capture, as no frame would lay them out.
    canvas->LayOut();

    const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
    // Half the picture's height in world units, which makes one captured pixel one canvas unit.
    camera->size = picture.y * unitsPerPixel / 2;
    return OnPaper(camera->Capture(options.width, RoundToInt(picture.y)));
}

}  // namespace tt
