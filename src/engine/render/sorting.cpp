/*
 * Gives sortables what the sorter compares: a layer rank, an age and the group they belong to.
 * Layer names come from the render settings and turn into ranks relative to "Default". A sortable
 * looks up its group only when asked and keeps the answer until a hierarchy change, or a group
 * switched on or off above it, marks it stale.
 */
#include "engine/render/sorting.h"

#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace tt {

class RenderSettings final : public Asset {
public:
    std::vector<std::string> sortingLayers;

    void Check(Problems& problems) const override {
        problems.Require(std::ranges::count(sortingLayers, "Default") == 1, "sortingLayers needs Default, once");
    }

    TT_DESCRIBE(RenderSettings, Asset, sortingLayers)
};

TT_REGISTER(RenderSettings)
TT_REGISTER(Sortable)
TT_REGISTER(SortingGroup)

namespace {

// Starts with "Default" alone, so a settings file that fails to load still leaves one usable
// layer.
struct LayerNames {
    std::vector<std::string> names{"Default"};
    int defaultIndex = 0;
    /// The list could not be read, which has been reported once with its file and line: names are not judged then.
    bool isBroken = false;

    LayerNames() {
        if (const Ref<RenderSettings> settings = Content::Load<RenderSettings>("settings/render")) {
            names = settings->sortingLayers;
        } else {
            isBroken = true;
        }
        defaultIndex = IndexOf("Default").value_or(0);
    }

    std::optional<int> IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
    }
};

struct Ages {
    std::uint32_t next = 0;
};

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    const LayerNames& layers = World::Local<LayerNames>();
    const std::optional<int> index = layers.IndexOf(name);
    if (!index && !layers.isBroken) Log::Error("{}", UnknownName("sorting layer", name, layers.names));
    // With the layers Back, Default, Front, the default index is 1, so Back gets rank -1 and Front
    // gets 1. A name that is not found gets rank 0.
    return {index ? *index - layers.defaultIndex : 0};
}

const std::string& SortingLayer::Name() const {
    const LayerNames& layers = World::Local<LayerNames>();
    // Throws std::out_of_range for a rank beyond the list, which code can set directly.
    return layers.names.at(rank + layers.defaultIndex);
}

void SortingLayer::Read(const Node& node, Reader& /*reader*/) {
    const LayerNames& layers = World::Local<LayerNames>();
    // Content with an unknown name fails at its node, where Named would only log it. With a broken
    // list the name passes and becomes the default layer.
    if (!layers.IndexOf(node.AsText()) && !layers.isBroken)
        node.Fail(UnknownName("sorting layer", node.text, layers.names));
    *this = Named(node.text);
}

void Sortable::OnCreate() {
    // Counts up in order of creation, which settles ties in the drawing order the same way in each
    // picture.
    _age = World::Local<Ages>().next++;
    OnSortableCreate();
}

Ref<SortingGroup> Sortable::Group() {
    // Cleared before the search, so that finding no group is remembered as well.
    if (std::exchange(_isGroupStale, false)) {
        _group = {};
        const bool isGroup = static_cast<bool>(ComponentAs<SortingGroup>(*this));
        // A group starts at its parent, or it would find itself and become its own member.
        // Disabled groups are passed over in favour of one farther up.
        for (Ref<Object> object = isGroup ? Owner()->Parent() : Owner(); object && !_group; object = object->Parent()) {
            if (const Ref<SortingGroup> group = object->Get<SortingGroup>(); group && group->IsEnabled())
                _group = group;
        }
    }
    return _group;
}

void SortingGroup::OnEnable() { Regroup(*Owner()); }
void SortingGroup::OnDisable() { Regroup(*Owner()); }

// Marks the whole subtree, nested groups and their members included; each then searches again when
// next asked.
void SortingGroup::Regroup(const Object& object) {
    for (Component* component : object.ComponentView()) {
        if (const Ref<Sortable> member = ComponentAs<Sortable>(*component)) member->_isGroupStale = true;
    }
    for (const Object* child : object.ChildView()) Regroup(*child);
}

}  // namespace tt
