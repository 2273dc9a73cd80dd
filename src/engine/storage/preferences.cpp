/*
 * Keeps small settings as one JSON object in preferences.json and answers for them from memory.
 * The functions at the end all go through one Store, whose constructor reads the file. Setting and
 * deleting change the map and mark it; Present, the destructor or an explicit call then writes the
 * whole map through Save.
 */
#include "engine/storage/preferences.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/set_aside.h"

namespace tt::Preferences {
namespace {

/// Real time between tries after a write has failed: each logs its error.
constexpr double kSecondsBetweenTries = 10;

class Store : public System {
public:
    Store() : _path(World::Settings().dataDir + "/preferences.json") {
        if (!Files::Exists(_path)) return;
        Files::Loaded loaded = Files::Load(_path, Files::kLargestKept);
        // What it holds is unknown, so it is not written over, and the settings last for this run only.
        if (loaded.refusal == Files::Refusal::Denied) {
            _isDenied = true;
            SetAside::NoteDenied(_path);
            return;
        }
        // No text, broken JSON, and JSON that is not an object, such as a bare list, all take the
        // same branch below, which leaves the store empty.
        const std::optional<std::string> text = std::move(loaded.text);
        std::optional<Json> json = text ? Json::Parse(*text) : std::nullopt;
        if (json && std::holds_alternative<Json::Map>(json->value)) {
            _entries = std::get<Json::Map>(std::move(json->value));
        } else {
            // It holds more than settings (the secret fighter's portal, for one), so it is kept for a closer look.
            SetAside::Keep(_path);
        }
    }
    ~Store() override { Save(); }

    // While no write has failed this calls Save every frame, which returns at once if nothing has
    // changed. After a failure it waits for _nextTry.
    void Present() override {
        if (!_isUnwritten || Time::UnscaledNow() >= _nextTry) Save();
    }

    const Json* Find(std::string_view key) const {
        const auto entry = std::ranges::find(_entries, key, &Json::Entry::key);
        return entry == _entries.end() ? nullptr : &entry->value;
    }

    // A value of the wrong type leaves `otherwise` as it came in, so the caller gets the default:
    // a stored float read as int gives the default, while a stored int 2 read as float gives 2.
    template <class T>
    T Get(std::string_view key, T otherwise) const {
        if (const Json* json = Find(key)) FromJsonValue(otherwise, *json);
        return otherwise;
    }

    template <class T>
    void Set(std::string_view key, T value) {
        // The type must match too: setting 1.0f over a stored int 1 replaces the entry and counts
        // as a change.
        if (const Json* old = Find(key);
            old && std::holds_alternative<T>(old->value) && std::get<T>(old->value) == value)
            return;
        // Removes every entry with this key, so just one is left even if the file held duplicates.
        // `old` dangles from here on.
        Delete(key);
        _entries.push_back({std::string(key), {std::move(value)}});
        _isChanged = true;
    }

    void Delete(std::string_view key) {
        _isChanged |= std::erase_if(_entries, [key](const Json::Entry& entry) { return entry.key == key; }) > 0;
    }

    void DeleteAll() {
        _entries.clear();
        _isChanged = true;
    }

    void Save() {
        if (!_isChanged || _isDenied) return;
        _isUnwritten = !Files::CreateFolder(World::Settings().dataDir) || !Files::Write(_path, Json{_entries}.Print());
        // A failed write leaves the change marked, so that the next Save tries again.
        _isChanged = _isUnwritten;
        _nextTry = Time::UnscaledNow() + kSecondsBetweenTries;
    }

    bool IsUnwritten() const { return _isUnwritten; }

private:
    std::string _path;
    Json::Map _entries;
    bool _isChanged = false;
    bool _isUnwritten = false;
    bool _isDenied = false;
    double _nextTry = 0;
};

Store& Open() { return World::Local<Store>(); }

}  // namespace

bool Has(std::string_view key) { return Open().Find(key) != nullptr; }
int GetInt(std::string_view key, int otherwise) { return Open().Get(key, otherwise); }
float GetFloat(std::string_view key, float otherwise) { return Open().Get(key, otherwise); }

void SetInt(std::string_view key, int value) { Open().Set(key, value); }
void SetFloat(std::string_view key, float value) { Open().Set(key, value); }
void Delete(std::string_view key) { Open().Delete(key); }
void DeleteAll() { Open().DeleteAll(); }
void Save() { Open().Save(); }
bool IsUnwritten() { return Open().IsUnwritten(); }

}  // namespace tt::Preferences
