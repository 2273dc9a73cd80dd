/*
 * Keeps a table, ordered by class name, of functions that yield class descriptions, and looks up
 * classes, fields and methods by name. Registration objects fill the table; Find and All call the
 * stored functions only when asked, so registering a class does not build its description.
 */
#include "engine/content/type_info.h"

#include "engine/content/register.h"

#include <algorithm>
#include <map>

namespace tt {
namespace {

// Built on first use, so it is ready even for a Registration that runs during static
// initialisation.
auto& Registry() {
    static std::map<std::string_view, const TypeInfo& (*)()> types;
    return types;
}

}  // namespace

// The map keeps only the view, so the name's characters must outlive it. A name that is already
// present keeps its first entry.
detail::Registration::Registration(std::string_view name, const TypeInfo& (*type)()) { Registry().emplace(name, type); }

std::size_t detail::NextTypeNumber() {
    static std::size_t count = 0;
    return count++;
}

// Replaces all three lists, so it must run before the class adds its own members. The base lands
// at index `base.lineage.size()`, which is where IsA looks for it.
void detail::Inherit(TypeInfo& type, const TypeInfo& base) {
    type.lineage = base.lineage;
    type.lineage.push_back(&base);
    type.fields = base.fields;
    type.methods = base.methods;
}

// Both search from the back, so that a class's own member hides an inherited one.

const Field* TypeInfo::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields.rbegin(), fields.rend(), detail::ContentName(fieldName), &Field::name);
    return field == fields.rend() ? nullptr : &*field;
}

const Method* TypeInfo::FindMethod(std::string_view methodName, bool withArgument) const {
    const Method* other = nullptr;
    for (auto method = methods.rbegin(); method != methods.rend(); ++method) {
        if (method->name != methodName) continue;
        // The fallback may be of the other kind, so a caller must look at `argument` before
        // calling.
        if ((method->argument != nullptr) == withArgument) return &*method;
        other = &*method;
    }
    return other;
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
    const auto entry = Registry().find(typeName);
    return entry == Registry().end() ? nullptr : &entry->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registry()) types.push_back(&type());
    return types;
}

}  // namespace tt
