/*
 * Lists the baked sounds by name and hands out clips that point into that list. The length of a
 * sound is measured when it is first looked up, so building the list decodes nothing. A clip holds
 * a bare pointer to its entry and must not be used after the Catalogue is gone.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/sound_file.h"
#include "engine/core.h"

#include <filesystem>
#include <map>

namespace tt {
namespace {

class Catalogue {
public:
    Catalogue() {
        const std::filesystem::path baked = World::Settings().bakedDir;
        for (const char* folder : {"sound", "music"}) {
            // With an error code, a folder that does not exist gives an empty range and not an
            // exception.
            std::error_code absent;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(baked / folder, absent)) {
                const bool isStreamed = entry.path().extension() == ".ogg";
                if (!isStreamed && entry.path().extension() != ".wav") continue;
                // The file sound/bite.wav under the baked folder becomes "sound/bite".
                const std::string name = entry.path().lexically_relative(baked).replace_extension();
                _files[name] = {name, entry.path(), isStreamed};
            }
        }
    }

    SoundFile* Find(std::string_view name) {
        const auto entry = _files.find(name);
        if (entry == _files.end()) return nullptr;
        SoundFile& file = entry->second;
        // Zero means not measured yet: 88200 frames at rate 44100 give 2 seconds. A file that
        // cannot be opened has 0 frames at rate 1, stays at zero and is tried again at the next
        // lookup.
        if (file.seconds == 0) {
            const Decoder decoder(file.path);
            file.seconds = static_cast<float>(decoder.Frames()) / static_cast<float>(decoder.Rate());
        }
        return file.seconds > 0 ? &file : nullptr;
    }

    std::string Complaint(std::string_view name) const {
        if (_files.contains(name)) return fmt::format("the sound '{}' cannot be read", name);
        std::vector<std::string> valid;
        for (const auto& [known, file] : _files) valid.push_back(known);
        return UnknownName("sound", name, valid);
    }

private:
    // Entries of a std::map do not move when others are added, which keeps the clips' pointers
    // valid.
    std::map<std::string, SoundFile, std::less<>> _files;
};

}  // namespace

SoundClip SoundClip::Named(std::string_view name) {
    SoundClip clip;
    clip._file = World::Local<Catalogue>().Find(name);
    if (!clip) Log::Error("{}", World::Local<Catalogue>().Complaint(name));
    return clip;
}

void SoundClip::Read(const Node& node, Reader& /*reader*/) {
    _file = node.IsNull() ? nullptr : World::Local<Catalogue>().Find(node.AsText());
    if (!_file && !node.IsNull()) node.Fail(World::Local<Catalogue>().Complaint(node.text));
}

float SoundClip::Length() const { return _file ? _file->seconds : 0; }

std::string SoundClip::Name() const { return _file ? _file->name : ""; }

}  // namespace tt
