#include "engine/storage/set_aside.h"

#include "engine/base/log.h"
#include "engine/content/type_info.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

#include <filesystem>

namespace tt::SetAside {
namespace {

namespace fs = std::filesystem;

/// Bytes: a few notices take a few hundred.
constexpr std::size_t kLargestFile = 1 << 16;

/// A kept file as the data folder remembers it, by names from the folder, so that a folder that moves is still right.
struct Note {
    std::string path;
    std::string refuge;

    TT_RECORD(Note, path, refuge)
};

struct Notes {
    std::vector<Note> untold;

    TT_RECORD(Notes, untold)
};

class News {
public:
    News() : _folder(World::Settings().dataDir), _file(_folder + "/untold.json") {
        const std::optional<Notes> notes = [&]() -> std::optional<Notes> {
            const std::optional<std::string> text = Files::Read(_file, kLargestFile);
            return text ? FromJson<Notes>(*text) : std::nullopt;
        }();
        if (!notes) return;
        // A file that someone has taken away since needs no telling.
        for (const Note& note : notes->untold) {
            if (!note.refuge.empty() && Files::Exists(InFolder(note.refuge))) {
                _untold.push_back({InFolder(note.path), InFolder(note.refuge)});
            }
        }
    }

    void Add(Kept kept) {
        _untold.push_back(std::move(kept));
        Remember();
    }

    const std::vector<Kept>& Untold() const { return _untold; }

    void Told(const std::vector<Kept>& told) {
        std::erase_if(_untold, [&](const Kept& kept) { return std::ranges::find(told, kept) != told.end(); });
        Remember();
    }

private:
    std::string InFolder(const std::string& name) const { return _folder + "/" + name; }
    std::string FromFolder(const std::string& path) const {
        return fs::path(path).lexically_relative(_folder).string();
    }

    // Denied files are told at every start at which they still are, so only what has been set aside is kept.
    void Remember() const {
        Notes notes;
        for (const Kept& kept : _untold) {
            if (!kept.refuge.empty()) notes.untold.push_back({FromFolder(kept.path), FromFolder(kept.refuge)});
        }
        if (notes.untold.empty()) {
            if (Files::Exists(_file)) Files::Delete(_file);
        } else {
            Files::Write(_file, ToJson(notes));
        }
    }

    std::string _folder;
    std::string _file;
    std::vector<Kept> _untold;
};

}  // namespace

void Keep(const std::string& path) {
    std::string refuge = path + ".damaged";
    for (int number = 2; Files::Exists(refuge); ++number) refuge = fmt::format("{}.damaged{}", path, number);
    Log::Warning("{} cannot be read; keeping it as {}", path, refuge);
    if (Files::Rename(path, refuge)) World::Local<News>().Add({path, refuge});
}

void NoteDenied(const std::string& path) {
    Log::Warning("{} may not be opened; leaving it as it is", path);
    World::Local<News>().Add({path, {}});
}

std::vector<Kept> Untold() { return World::Local<News>().Untold(); }

void Told(const std::vector<Kept>& told) { World::Local<News>().Told(told); }

}  // namespace tt::SetAside
