#pragma once

#include "engine/content/library.h"
#include "engine/scene/component.h"

#include <string>
#include <utility>
#include <vector>

namespace tt {

/// Turns a template's nodes into inert objects: first the whole shape, then the fields, which may point anywhere in it.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Library& library) : _library(library) {}

    /// The library owns the result. `node` must last until FillComponents.
    Object& BuildShape(const Node& node, std::string name);
    void FillComponents();

private:
    void Build(Object& object, const Node& node);
    void AddChild(Object& parent, const Node& node);
    void AddComponent(Object& object, const Node& node);
    static void SetProperty(Object& object, const Node& node);

    Library& _library;
    std::vector<std::pair<Component*, const Node*>> _unfilled;
};

}  // namespace tt
