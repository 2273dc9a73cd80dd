#pragma once

#include "characters/units/unit_base.h"
#include "skills/actions/action.h"
#include "support/arena_test.h"

#include <sstream>

namespace tt {

/// Fighters with a kit of the test's own in place of the tyrannosaur's aura.
class KitTest : public ArenaTest {
protected:
    /// `kit` is a list of objects, one to a line.
    Fighter PlaceWith(const std::string& kit, float x, Faction faction = Faction::Player) {
        const std::string path = fmt::format("kit_{}", ++_kits);
        AddContent(
            path,
            fmt::format("extends: {}\n$Skills:\n children:\n  Tyrant's Presence: remove\n  Kit:\n   children: {{{}}}",
                        kRex, Joined(kit)));
        return Place(path, x, faction);
    }

    static Ref<Object> Part(Fighter fighter, std::string_view name) {
        return fighter->Owner()->FindDescendant("Kit")->FindDescendant(name);
    }
    static void Do(Fighter fighter, std::string_view action) { Part(fighter, action)->Get<Action>()->Execute(); }

private:
    static std::string Joined(const std::string& lines) {
        std::istringstream in(lines);
        std::string joined;
        for (std::string line; std::getline(in >> std::ws, line);) joined += line + (line.ends_with(',') ? " " : ", ");
        return joined;
    }

    int _kits = 0;
};

}  // namespace tt
