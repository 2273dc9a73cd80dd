/*
 * Finds what a script names on the screen, the way a player would see and touch it. Texts are
 * gathered from the canvases, topmost first, and dropped when they are faded, masked, flattened or
 * off the screen; objects are found by walking the active scene tree. Both become sightings with a
 * screen point, and a sighting is tappable if the control at that point is related to its object.
 * Names and texts are compared through Matches.
 */
#include "journey/sight.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <cctype>
#include <charconv>
#include <sstream>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shown_graphics.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "journey/script.h"

namespace tt::journey {

namespace {

constexpr float kFaintestVisible = 0.05f;

bool IsOnScreen(Vec2 point) { return Bounds{{}, Screen::Size()}.Contains(point); }

Sighting CenterOf(Ref<Object> object) { return {object, Ui::LocalToScreen(*object, AreaOf(*object).Center())}; }

// Every run of white space becomes one space and the ends are trimmed, so a script need not know
// where a text wraps.
std::string OnOneLine(const std::string& text) {
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) line += (line.empty() ? "" : " ") + word;
    return line;
}

// Judges by the centre of the drawn area, so a text with its middle masked away or off the screen
// counts as unseen even if an edge shows. The alphas multiply: 0.2 on a tint of 0.2 gives 0.04,
// which is too faint. A zero axis means that the text is scaled to nothing.
bool CanBeSeen(const Text& text, const Surroundings& surroundings) {
    const Affine& toWorld = text.Owner()->ToWorld();
    const Vec2 center = text.DrawnArea().Center();
    return text.color.a * surroundings.tint.a >= kFaintestVisible && Vec2(toWorld.x) != Vec2() &&
           Vec2(toWorld.y) != Vec2() && (!surroundings.mask || surroundings.mask->Contains(toWorld.Point(center))) &&
           IsOnScreen(Ui::LocalToScreen(*text.Owner(), center));
}

/// Topmost first.
std::vector<const Text*> TextsInView() {
    std::vector<const Text*> texts;
    for (const Ref<Canvas>& canvas : World::Local<UiSystem>().CanvasesFromTop()) {
        const std::vector<ShownGraphic> graphics = GraphicsOf(*canvas);
        for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
            const auto* text = dynamic_cast<const Text*>(shown->graphic);
            if (text && !text->text.empty() && CanBeSeen(*text, shown->surroundings)) texts.push_back(text);
        }
    }
    return texts;
}

// An object that matches the first part of the path hands the remainder to its children; any other
// hands on the whole path. So "Panel/Close" finds a Close at any depth below a Panel. A name
// without a slash is handed on even after a match, which finds namesakes nested in each other. An
// inactive object hides everything below it.
void CollectByPath(Object& object, const std::string& path, std::vector<Sighting>& found) {
    if (!object.IsActive()) return;
    const size_t slash = path.find('/');
    const bool isMatch = Matches(slash == std::string::npos ? path : path.substr(0, slash), object.Name());
    if (isMatch && slash == std::string::npos) found.push_back(CenterOf(&object));

    const std::string& rest = isMatch && slash != std::string::npos ? path.substr(slash + 1) : path;
    for (Object* child : object.ChildView()) CollectByPath(*child, rest, found);
}

}  // namespace

bool Matches(const std::string& pattern, const std::string& name) {
    // Equality comes first so that a name with `[` or `?` matches itself. Those are special to
    // fnmatch, which is used only when the pattern has a `*`. Without flags its `*` also matches a
    // slash, as in "3/8".
    return pattern == name ||
           (pattern.find('*') != std::string::npos && fnmatch(pattern.c_str(), name.c_str(), 0) == 0);
}

bool Sighting::IsTappable() const {
    const Ref<Object> control = IsOnScreen(point) ? Ui::ControlAt(point) : nullptr;
    // The related control may be around the object, as a button is around its label, or inside it,
    // as when a script names a panel.
    if (!control || !(object->IsWithin(*control) || control->IsWithin(*object))) return false;
    const Ref<Button> button = control->Get<Button>();
    return !button || button->IsInteractable();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> lines;
    for (const Text* text : TextsInView()) lines.push_back(OnOneLine(text->Plain()));
    // The texts come topmost first, so the list returned runs from the bottom up.
    std::ranges::reverse(lines);
    return lines;
}

std::vector<long> NumbersShown(const std::string& pattern) {
    const std::string line = OnOneLine(pattern);
    const size_t hole = line.find('#');
    if (hole == std::string::npos) return {};
    const std::string before = line.substr(0, hole), after = line.substr(hole + 1);
    std::vector<long> numbers;
    for (const std::string& text : VisibleTexts()) {
        for (size_t first = 0; first < text.size(); ++first) {
            const auto isDigit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(text[at])) != 0; };
            if (!isDigit(first) || (first > 0 && isDigit(first - 1))) continue;
            const size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
            if (!Matches(before, text.substr(0, first)) || !Matches(after, text.substr(end))) continue;
            long number = 0;
            // A number too large for a long is left out.
            if (std::from_chars(text.data() + first, text.data() + end, number).ec == std::errc()) {
                numbers.push_back(number);
            }
        }
    }
    return numbers;
}

std::vector<Sighting> FindAll(const std::string& name) {
    std::vector<Sighting> found;
    const std::string line = OnOneLine(name);
    for (const Text* text : TextsInView()) {
        if (!Matches(line, OnOneLine(text->Plain()))) continue;
        found.push_back({text->Owner(), Ui::LocalToScreen(*text->Owner(), text->DrawnArea().Center())});
    }
    for (const Ref<Object>& root : Scenes::Roots()) CollectByPath(*root, name, found);
    return found;
}

std::optional<Sighting> FindTappable(const std::string& name) {
    for (const Sighting& sighting : FindAll(name)) {
        if (sighting.IsTappable()) return sighting;
    }
    return std::nullopt;
}

Vec2 PlaceOf(const std::string& name) {
    // What can be tapped wins over an earlier sighting that cannot. Failing that, any sighting on
    // the screen will do, even one that is covered.
    if (const std::optional<Sighting> tappable = FindTappable(name)) return tappable->point;
    for (const Sighting& sighting : FindAll(name)) {
        if (IsOnScreen(sighting.point)) return sighting.point;
    }
    throw Failure(fmt::format("\"{}\" is not on the screen", name));
}

std::vector<Sighting> TappableControls() {
    std::vector<Sighting> controls;
    for (const Ref<PointerHandler>& handler : Scenes::FindAll<PointerHandler>()) {
        const Sighting control = CenterOf(handler.As<Component>()->Owner());
        // Tested at its centre, so a control with an unrelated one over its middle is left out.
        if (control.IsTappable()) controls.push_back(control);
    }
    return controls;
}

}  // namespace tt::journey
