/*
 * Turns content paths and nodes into entities, and answers a path that it already knows from a
 * map. A file with a `type` becomes an asset, which is created, registered and then filled; any
 * other becomes a template, whose root is registered before its components are filled. The Content
 * functions pass their calls to the Library of the current world or to Sources, and following a
 * reference there logs a content mistake instead of throwing it.
 */
#include "engine/content/library.h"

#include "engine/content/template_builder.h"
#include "engine/core.h"

namespace tt {
namespace {

/// An asset written in place that extends the file around it would hold itself without end.
constexpr int kDeepestInline = 12;

}  // namespace

TT_REGISTER(Asset)

std::string Asset::DebugPath() const { return _assetName; }

// The loop over all types only gathers suggestions for the message. A name that exists but cannot
// be created, or is no kind of `base`, fails like an unknown one.
const TypeInfo& Library::ClassNamed(std::string_view name, const TypeInfo& base, const Node& where) {
    const auto fits = [&](const TypeInfo* type) { return type && type->create && type->IsA(base); };
    if (const TypeInfo* type = TypeInfo::Find(name); fits(type)) return *type;
    std::vector<std::string> valid;
    for (const TypeInfo* type : TypeInfo::All()) {
        if (fits(type)) valid.emplace_back(type->name);
    }
    where.Fail(UnknownName(fmt::format("{} type", base.name), name, valid));
}

// An entity is known by its path before its fields are read, so that files may refer to each other.
Entity& Library::Load(std::string_view path, const Node& referrer) {
    if (const auto known = _byPath.find(path); known != _byPath.end()) return *known->second;
    Node node = _sources.Read(path, referrer);
    if (node.IsNull()) node.Fail("the file is empty, where a template or an asset was expected");
    node.AsMap();
    // Without a '/', npos + 1 wraps to 0 and the whole path is the name; "units/knight" gives
    // "knight".
    std::string name(path.substr(path.rfind('/') + 1));

    if (const Node* type = node.Find("type")) {
        Asset& asset = CreateAsset(ClassNamed(type->AsText(), Asset::StaticType(), *type), node, std::move(name));
        _byPath.emplace(path, &asset);
        FillAsset(asset, std::move(node));
        return asset;
    }

    _sources.AddRigs(node);
    TemplateBuilder builder(*this);
    Object& root = builder.BuildShape(node, std::move(name));
    _byPath.emplace(path, &root);
    builder.FillComponents();
    return root;
}

bool Library::IsAbstract(std::string_view path) {
    const Node node = _sources.Read(path, {.file = path});
    const Node* flag = node.Find("abstract");
    return flag && flag->AsBool();
}

Asset& Library::MakeInline(const Node& node, const TypeInfo& fallback) {
    // The depth is raised only while an asset is being filled, so twelve may be open inside each
    // other and a thirteenth fails.
    if (_inlineDepth >= kDeepestInline) node.Fail("an asset written in place extends one that holds it");
    Node extended = _sources.Extend(node);
    const Node* type = extended.Find("type");
    // Name and origin come from `node`, not `extended`, so that they point to where the asset is
    // written.
    Asset& asset = CreateAsset(ClassNamed(type ? type->AsText() : fallback.name, fallback, node), node, node.Where());
    ++_inlineDepth;
    FillAsset(asset, std::move(extended));  // Logs its mistakes, and throws none.
    --_inlineDepth;
    return asset;
}

Asset& Library::CreateAsset(const TypeInfo& type, const Node& node, std::string name) {
    // The cast is unchecked: `type` must be a kind of Asset, which in MakeInline rests on the
    // fallback.
    auto& asset = static_cast<Asset&>(*_owned.emplace_back(type.create()));
    asset._assetName = std::move(name);
    NoteOrigin(asset, node);
    return asset;
}

void Library::FillAsset(Asset& asset, Node node) {
    // These two keys are instructions to the library, so they are dropped before the rest is read
    // as fields.
    std::erase_if(node.items, [](const Node& entry) { return entry.key == "type" || entry.key == "abstract"; });
    Reader().ReadFields(static_cast<Entity*>(&asset), asset.Reflect().fields, node);
    LoggingMistakes([&] { asset.OnLoaded(); });
}

void Library::NoteOrigin(const Entity& entity, const Node& node) {
    // The key "Door#left" gives the label "left"; one without '#' gives an empty label.
    const std::size_t mark = node.key.find('#');
    _origins[&entity] = {node.file, node.line, mark == std::string::npos ? "" : node.key.substr(mark + 1)};
}

const Library::Origin* Library::OriginOf(const Entity& entity) const {
    const auto origin = _origins.find(&entity);
    return origin == _origins.end() ? nullptr : &origin->second;
}

bool Content::Exists(std::string_view path) { return Sources::Exists(path); }

std::vector<std::string> Content::List(std::string_view folder) { return Sources::List(folder); }

void Content::ReadAhead(std::string_view path) { World::Local<Library>().ReadAhead(path); }

Entity* Content::LoadEntity(std::string_view path, const Wanted& wanted) {
    // The line stays 0, so a message names the path alone.
    return LoadEntity({.kind = Node::Kind::Scalar, .text = std::string(path), .file = path}, wanted);
}

Entity* Content::LoadEntity(const Node& reference, const Wanted& wanted) {
    Entity* entity = nullptr;
    // If Resolve throws a ContentError, `entity` is still null and that is the result.
    LoggingMistakes([&] { entity = &Reader().Resolve(reference, wanted); });
    return entity;
}

bool Content::IsLoaded(std::string_view path) { return World::Local<Library>().IsLoaded(path); }

void Content::Adopt(std::unique_ptr<Asset> asset) { World::Local<Library>().Adopt(std::move(asset)); }

}  // namespace tt
