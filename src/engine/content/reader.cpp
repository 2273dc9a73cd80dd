/*
 * References become entities, and maps become field values. Resolve splits a reference into a path
 * and a selector, finds the object by Walk or through the Library, and lets Select choose that
 * object or one of its components. ReadFields hands an entry to its field's type together with
 * this Reader, so that reading a value can resolve references in turn. Mistakes are reported
 * through Node::Fail, on the node that holds the reference or key.
 */
#include "engine/content/reader.h"

#include "engine/content/library.h"
#include "engine/core.h"

namespace tt {
namespace {

void ListNames(const Object& object, std::vector<std::string>& names) {
    names.push_back(object.Name());
    for (const Object* child : object.ChildView()) ListNames(*child, names);
}

Ref<Object> FindNearest(Ref<Object> origin, std::string_view name) {
    // The search widens step by step: from Hand in Body/Arm/Hand, Head is sought in Hand, then in
    // Arm, then in Body, each with its descendants.
    for (Ref<Object> scope = origin; scope; scope = scope->Parent()) {
        if (scope->Name() == name) return scope;
        if (const Ref<Object> found = scope->FindDescendant(name)) return found;
    }
    return {};
}

Object& Walk(Object& origin, std::string_view path, const Node& node) {
    Ref<Object> object = &origin;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The minimum covers the last step, which has no slash after it: "../Arm" leaves "Arm",
        // and then nothing.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        const bool isSearch = step.starts_with('$');
        const std::string_view name = step.substr(isSearch ? 1 : 0);
        const Ref<Object> next = step == "."    ? object
                                 : step == ".." ? object->Parent()
                                 : isSearch     ? FindNearest(object, name)
                                                : object->FindChild(name);
        if (!next) {
            std::vector<std::string> names;
            // A "$" search climbs to the root, so its suggestions come from the whole tree.
            ListNames(*(isSearch ? object->Root() : object), names);
            node.Fail(UnknownName("object", name, names));
        }
        object = next;
    }
    return *object;
}

/// `selector` is empty, "Type" or "Type#label".
Entity& Select(Entity& entity, std::string_view selector, const Wanted& wanted, const Node& node) {
    if (selector.empty() && wanted.accepts(entity)) return entity;
    const std::string_view typeName = WithoutLabel(selector);
    const std::string_view label = selector.substr(std::min(selector.size(), typeName.size() + 1));
    // With no selector, an entity that was not accepted itself gives its first accepted component.
    // An unknown type name leaves `type` null and ends in the failure below.
    const TypeInfo* type = selector.empty() ? &Component::StaticType() : TypeInfo::Find(typeName);
    if (const auto* object = dynamic_cast<Object*>(&entity); object && type) {
        for (Component* component : object->ComponentView()) {
            if (!wanted.accepts(*component) || !component->Reflect().IsA(*type)) continue;
            if (label.empty() || World::Local<Library>().OriginOf(*component)->label == label) return *component;
        }
    }
    node.Fail(fmt::format("'{}' gives no {}", node.text, ClassName(wanted.type)));
}

}  // namespace

Entity& Reader::Resolve(const Node& node, const Wanted& wanted) {
    Library& library = World::Local<Library>();
    if (node.IsMap() && wanted.inlineAsset) return library.MakeInline(node, *wanted.inlineAsset);

    const std::string_view reference = node.AsText();
    // "fighters/rex:BoxCollider#feet" splits into "fighters/rex" and "BoxCollider#feet"; without a
    // colon the selector is empty.
    const std::string_view path = reference.substr(0, reference.find(':'));
    const std::string_view selector = reference.substr(std::min(reference.size(), path.size() + 1));
    if (!path.starts_with('.') && !path.starts_with('$'))
        return Select(library.Load(path, node), selector, wanted, node);
    if (!_origin) node.Fail(fmt::format("'{}' is relative to an object, but there is none here", reference));
    return Select(Walk(*_origin, path, node), selector, wanted, node);
}

void Reader::ReadFields(void* owner, std::span<const Field> fields, const Node& node) {
    if (!node.IsMap() && !node.IsNull() && !fields.empty()) {
        // A plain value or a list stands for the first field alone.
        fields.front().type->read(fields.front().access(owner), node, *this);
        return;
    }
    for (const Node& entry : node.AsMap()) {
        LoggingMistakes([&] {
            // Searched from the end, so that a class's own field, which TypeBuilder adds after
            // Inherit, wins over an inherited one of the same name.
            const auto field =
                std::ranges::find(fields.rbegin(), fields.rend(), detail::ContentName(entry.key), &Field::name);
            if (field == fields.rend()) {
                std::vector<std::string> valid;
                for (const Field& other : fields) valid.emplace_back(other.name);
                entry.Fail(UnknownName("key", entry.key, valid));
            }
            field->type->read(field->access(owner), entry, *this);
        });
    }
}

}  // namespace tt
