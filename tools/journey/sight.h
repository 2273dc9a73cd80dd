#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace tt::journey {

/// Something that a script can name, and where on the screen it is.
struct Sighting {
    Ref<Object> object;
    Vec2 point;

    /// Whether a finger at the point reaches the control that the object belongs to, and that control would respond.
    bool IsTappable() const;
};

/// `*` in the pattern stands for any characters.
bool Matches(const std::string& pattern, const std::string& name);

/// The texts that are on the screen and neither faded out nor masked away, without tags and with line breaks as spaces.
std::vector<std::string> VisibleTexts();

/// The whole numbers that visible texts show in place of the first `#` of the pattern: 3 for "Dinos Defeated #/*"
/// when "Dinos Defeated 3/8" shows.
std::vector<long> NumbersShown(const std::string& pattern);

/// The visible texts that read `name`, topmost first, then the active objects that are called so. `*` stands for any
/// characters, and "Panel/Close" is an object called Close anywhere below one called Panel.
std::vector<Sighting> FindAll(const std::string& name);
/// The first of them that can be tapped.
std::optional<Sighting> FindTappable(const std::string& name);
/// Where a finger aims for `name`. Throws a Failure when there is no such thing on the screen.
Vec2 PlaceOf(const std::string& name);

/// All controls that a finger can reach now, at their centres.
std::vector<Sighting> TappableControls();

}  // namespace tt::journey
