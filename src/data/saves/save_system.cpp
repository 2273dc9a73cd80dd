#include "data/saves/save_system.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/set_aside.h"

#include <map>
#include <set>

namespace tt::SaveSystem {
namespace {

constexpr Cipher kCipher{{SAVE_KEY_BYTES}, {SAVE_IV_BYTES}};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Real time between tries after a write has failed, as for the preferences: each logs its error.
constexpr double kSecondsBetweenTries = 10;

/// Texts that the disk has refused. They are newer than their files, and are written again now and then, and on
/// quitting, until the disk takes them.
struct Unwritten : System {
    std::map<std::string, std::string> textByPath;
    /// Files that the game may not open. What they hold is unknown, so for this run they are neither read nor written
    /// over, and their texts stay here.
    std::set<std::string> denied;
    double nextTry = 0;

    ~Unwritten() override { TryAgain(); }

    void Present() override {
        if (Time::UnscaledNow() >= nextTry) TryAgain();
    }

    bool Write(const std::string& path, std::string_view text) {
        if (!denied.contains(path) && Files::Write(path, Encrypt(text))) {
            textByPath.erase(path);
            return true;
        }
        textByPath[path] = text;
        nextTry = Time::UnscaledNow() + kSecondsBetweenTries;
        return false;
    }

    void TryAgain() {
        for (auto entry = textByPath.begin(); entry != textByPath.end();) {
            const bool isWritten = !denied.contains(entry->first) && Files::Write(entry->first, Encrypt(entry->second));
            entry = isWritten ? textByPath.erase(entry) : std::next(entry);
        }
        nextTry = Time::UnscaledNow() + kSecondsBetweenTries;
    }
};

std::string PathOf(std::string_view name) { return SAVE_FOLDER().append(name); }

std::string WithoutByteOrderMark(std::string_view text) {
    return std::string(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
}

}  // namespace

std::string SAVE_FOLDER() { return World::Settings().dataDir + "/Saves"; }

void Initialize() { Files::CreateFolder(SAVE_FOLDER()); }

bool SaveByPath(std::string_view text, std::string_view name) {
    return World::Local<Unwritten>().Write(PathOf(name), text);
}

// The player has been told of a denied file, and that a disk full or read-only is not the reason.
bool HasUnwritten() {
    const Unwritten& unwritten = World::Local<Unwritten>();
    return std::ranges::any_of(unwritten.textByPath,
                               [&](const auto& entry) { return !unwritten.denied.contains(entry.first); });
}

std::optional<std::string> LoadByPath(std::string_view name) {
    const std::string path = PathOf(name);
    Unwritten& unwritten = World::Local<Unwritten>();
    if (const auto kept = unwritten.textByPath.find(path); kept != unwritten.textByPath.end()) return kept->second;
    if (unwritten.denied.contains(path) || !CheckByPath(name)) return std::nullopt;

    Files::Loaded stored = Files::Load(path, kLargestFile);
    if (stored.refusal == Files::Refusal::Denied) {
        unwritten.denied.insert(path);
        tt::SetAside::NoteDenied(path);
        return std::nullopt;
    }
    std::optional<std::string> text = stored.text ? Decrypt(*stored.text, name) : std::nullopt;
    if (!text) SetAside(name);
    return text;
}

bool CheckByPath(std::string_view name) { return Files::Exists(PathOf(name)); }
void DeleteByPath(std::string_view name) { Files::Delete(PathOf(name)); }
std::optional<std::string> RawLoad(std::string_view name) { return Files::Read(PathOf(name), kLargestFile); }

void SetAside(std::string_view name) { tt::SetAside::Keep(PathOf(name)); }

std::string Encrypt(std::string_view text) { return ToBase64(kCipher.Encrypt(text)); }

std::optional<std::string> Decrypt(std::string_view text, std::string_view name) {
    if (const std::optional<std::string> bytes = FromBase64(text)) {
        if (const std::optional<std::string> plain = kCipher.Decrypt(*bytes)) return WithoutByteOrderMark(*plain);
    }

    const std::string plain = WithoutByteOrderMark(text);
    const std::optional<Json> json = Json::Parse(plain);
    if (!json || !std::holds_alternative<Json::Map>(json->value)) return std::nullopt;
    SaveByPath(plain, name);
    return plain;
}

}  // namespace tt::SaveSystem
