/*
 * A template's node becomes a tree of objects in two passes. BuildShape makes the objects, their
 * components and their plain properties, and notes each component with its node in _unfilled;
 * FillComponents then reads the fields. It must run after BuildShape, so that a reference can
 * reach an object that stands later in the template. Mistakes are logged entry by entry, and the
 * rest is still built.
 */
#include "engine/content/template_builder.h"

#include "engine/core.h"
#include "engine/scene/hierarchy.h"

#include <cctype>

namespace tt {
namespace {

bool IsRemoved(const Node& node) { return node.text == "remove"; }

// The cast matters, since isupper is undefined for a negative char.
bool IsComponent(const Node& node) { return std::isupper(static_cast<unsigned char>(node.key[0])); }

}  // namespace

Object& TemplateBuilder::BuildShape(const Node& node, std::string name) {
    auto* root = new Object(std::move(name));
    _library.Adopt(std::unique_ptr<Entity>(root));
    Build(*root, node);
    return *root;
}

void TemplateBuilder::Build(Object& object, const Node& node) {
    for (const Node& entry : node.AsMap()) {
        LoggingMistakes([&] {
            if (entry.key == "children") {
                for (const Node& child : entry.AsMap()) LoggingMistakes([&] { AddChild(object, child); });
            } else if (IsComponent(entry)) {
                AddComponent(object, entry);
            } else {
                SetProperty(object, entry);
            }
        });
    }
}

void TemplateBuilder::AddChild(Object& parent, const Node& node) {
    if (IsRemoved(node)) return;
    Object& child = *parent._children.emplace_back(new Object({}));
    child._parent = &parent;
    Build(child, node);
    child._name = WithoutLabel(node.key);  // Whatever a nested template calls itself.
}

void TemplateBuilder::AddComponent(Object& object, const Node& node) {
    if (IsRemoved(node)) return;
    const TypeInfo& type = Library::ClassNamed(WithoutLabel(node.key), Component::StaticType(), node);
    // Called for its check alone, so that a wrong kind of value is refused before a component is
    // made.
    node.AsMap();
    Component& component = World::Local<Hierarchy>().AddComponent(object, type);
    _library.NoteOrigin(component, node);
    _unfilled.emplace_back(&component, &node);
}

void TemplateBuilder::SetProperty(Object& object, const Node& node) {
    Reader reader(&object);
    const auto read = [&](std::string_view key, auto& value) {
        // The result says whether the key matched, so the chain of || below stops at the property
        // that the entry names.
        if (node.key == key) ReadValue(value, node, reader);
        return node.key == key;
    };
    if (node.key == "tag") {
        ReadValue(object._tag, node, reader);
        if (!Tags::IsKnown(object._tag)) node.Fail(UnknownName("tag", object._tag, Tags::All()));
        return;
    }
    if (read("name", object._name) || read("layer", object._layer) || read("active", object._isActiveSelf) ||
        read("position", object._position) || read("angle", object._angles.z) || read("angles", object._angles) ||
        read("scale", object._scale) || node.key == "abstract") {
        return;
    }
    // Build handles "children", and Sources takes out "extends" and "rig", but a misspelling of
    // them ends here, so they are listed too.
    const std::string valid[] = {"name",   "tag",   "layer",    "active",  "position", "angle",
                                 "angles", "scale", "children", "extends", "rig",      "abstract"};
    node.Fail(UnknownName("key", node.key, valid));
}

void TemplateBuilder::FillComponents() {
    for (const auto& [component, node] : _unfilled) {
        // The cast must come before the pointer turns into the void* of ReadFields, because
        // TypeBuilder describes fields as seen from an Entity.
        Reader(component->_owner).ReadFields(static_cast<Entity*>(component), component->_type->fields, *node);
    }
}

}  // namespace tt
