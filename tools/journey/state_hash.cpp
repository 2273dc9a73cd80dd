/*
 * Condenses the state of the game into one number, so that two runs can be compared. The hasher
 * walks the scene tree depth first, then takes in the time, a random number and the files of the
 * data folder. Each byte changes the value that the next one meets, so the order of everything
 * added has to be the same in each run.
 */
#include "journey/state_hash.h"

#include <filesystem>
#include <set>

#include "engine/core.h"
#include "engine/storage/files.h"

namespace tt::journey {

namespace {

/// 64-bit FNV-1a.
class Hasher {
public:
    // Includes the terminating zero, which keeps "ab", "c" apart from "a", "bc".
    void Add(const std::string& text) { AddBytes(text.c_str(), text.size() + 1); }

    // Hashes the bytes as they lie in memory, so it suits only types without padding or pointers.
    // Strings and objects have overloads of their own.
    template <class T>
    requires std::is_trivially_destructible_v<T>
    void Add(const T& value) { AddBytes(&value, sizeof value); }

    void Add(const Object& object) {
        Add(object.Name());
        Add(object.IsActiveSelf());
        Add(std::array{object.LocalPosition(), object.LocalAngles(), object.LocalScale()});
        for (Entity* component : object.ComponentView()) {
            for (const Field& field : component->Reflect().fields) {
                // Fields of other types, such as references to objects, are passed over.
                AddIfOneOf<bool, int, float, std::string, Vec2, Vec3, Color>(field.type->id, field.access(component));
            }
        }
        // Without the count, a child would hash like a sibling that follows its parent.
        Add(object.ChildCount());
        for (const Object* child : object.ChildView()) Add(*child);
    }

    std::uint64_t Value() const { return _value; }

private:
    template <class... Types>
    void AddIfOneOf(const std::type_info& type, const void* value) {
        ((type == typeid(Types) ? Add(*static_cast<const Types*>(value)) : void()), ...);
    }

    void AddBytes(const void* bytes, size_t count) {
        for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), count)) {
            _value = (_value ^ byte) * 0x100000001B3;
        }
    }

    std::uint64_t _value = 0xCBF29CE484222325;
};

}  // namespace

std::uint64_t HashState(const std::string& dataDir) {
    Hasher hasher;
    for (const Ref<Object>& root : Scenes::Roots()) hasher.Add(*root);
    hasher.Add(Time::Now());
    hasher.Add(Random::Value());

    // Directories are iterated in no particular order, so the set sorts the paths. The paths
    // themselves are not hashed, so the name of a temporary folder has no influence.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    for (const std::string& file : files) {
        // What is larger than a save may be counts by its size, so that a huge sparse file costs nothing to hash.
        const Files::Loaded loaded = Files::Load(file, Files::kLargestKept);
        hasher.Add(loaded.text.value_or(""));
        // Tells a file that was refused from an empty one, as both add an empty text.
        hasher.Add(loaded.refusal);
        if (loaded.refusal == Files::Refusal::TooLarge) hasher.Add(loaded.size);
    }
    return hasher.Value();
}

}  // namespace tt::journey
