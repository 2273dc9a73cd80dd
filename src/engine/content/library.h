#pragma once

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/content/sources.h"
#include "engine/scene/world.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tt {

/// Owns every template and asset of a run.
class Library : public System {
public:
    /// Where content wrote an entity.
    struct Origin {
        std::string_view file;
        int line = 0;
        std::string label;  ///< What follows the '#' of a component's key.
    };

    /// The asset, or the template's root. Throws a ContentError when there is nothing to give; lesser mistakes in
    /// the file are logged.
    Entity& Load(std::string_view path, const Node& referrer);
    bool IsLoaded(std::string_view path) const { return _byPath.contains(path); }
    bool IsAbstract(std::string_view path);
    /// `fallback` is its class if it names none.
    Asset& MakeInline(const Node& node, const TypeInfo& fallback);
    void Adopt(std::unique_ptr<Entity> entity) { _owned.push_back(std::move(entity)); }

    /// The template roots and assets made so far.
    const std::vector<std::unique_ptr<Entity>>& All() const { return _owned; }
    void NoteOrigin(const Entity& entity, const Node& node);
    /// Null for what code has made.
    const Origin* OriginOf(const Entity& entity) const;

    /// The class that a key or a `type` names, which must be a concrete kind of `base`.
    static const TypeInfo& ClassNamed(std::string_view name, const TypeInfo& base, const Node& where);

    /// A scene has brought in nearly all that it needs, and the nodes weigh as much as the templates made from them.
    void ScenesChanged() override { _sources.ForgetBases(); }
    void ReadAhead(std::string_view path) { _sources.ReadAhead(path); }

private:
    Asset& CreateAsset(const TypeInfo& type, const Node& node, std::string name);
    static void FillAsset(Asset& asset, Node node);

    Sources _sources;
    std::map<std::string, Entity*, std::less<>> _byPath;
    std::vector<std::unique_ptr<Entity>> _owned;
    std::unordered_map<const Entity*, Origin> _origins;
    int _inlineDepth = 0;
};

/// Runs one step of loading. A mistake in content is logged and ends only that step.
template <class Step>
void LoggingMistakes(const Step& step) {
    try {
        step();
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace tt
