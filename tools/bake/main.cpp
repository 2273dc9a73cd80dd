/*
 * Turns the command line into a Job, runs it and exits with 0, with 1 when a step threw, or with 2
 * for a wrong number of arguments. Do takes the result from the cache when one is stored under the
 * job's fingerprint, and bakes it otherwise. Either way the file grows under a temporary name and
 * is renamed at the end, so a failed bake leaves an older output as it was.
 */
#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "system.h"

namespace tt::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Bakes one source for the game. The build runs it; see docs/art.md.
  bake atlas DRAWING.svg OUTPUT [VARIANT.css]
  bake rig   DRAWING.svg OUTPUT ATLAS-NAME
  bake music TUNE.abc    OUTPUT SOUND-FONT
  bake sound RECIPE.sox  OUTPUT
Results are shared between build folders when TT_BAKE_CACHE names a folder.
)";

struct Job {
    std::string kind;
    Path source;
    Path output;
    std::string extra;

    void BakeTo(const Path& file) const {
        if (kind == "atlas") return BakeAtlas(source, extra, file);
        if (kind == "rig") return BakeRig(source, extra, file);
        if (kind == "music") return BakeMusic(source, extra, file);
        if (kind == "sound") return BakeSound(source, file);
        throw std::runtime_error("there is no step named " + kind);
    }

    /// Stands for everything that the result depends on, this program's own sources included.
    std::string Fingerprint() const {
        // Only an atlas names a source here, its style sheet, whose text then counts. For the
        // other steps the argument itself goes into the hash.
        const bool extraIsSource = kind == "atlas" && !extra.empty();
        const std::string all = BAKE_VERSION + kind + ReadText(source) + (extraIsSource ? ReadText(extra) : extra);
        g_autofree char* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA256, all.data(), std::ssize(all));
        return hash;
    }
};

// The process number keeps bakes that run at once apart, and staying in the same folder lets the
// final rename replace the target in one step.
Path Unfinished(const Path& path) { return path.string() + ".part" + std::to_string(getpid()); }

/// A cache that cannot be written is no reason to stop the build.
void Remember(const Path& file, const Path& cached) {
    std::error_code error;
    fs::create_directories(cached.parent_path(), error);
    if (fs::copy_file(file, Unfinished(cached), error)) fs::rename(Unfinished(cached), cached, error);
}

void Do(const Job& job) {
    const char* cache = std::getenv("TT_BAKE_CACHE");
    // Without a cache folder this path is empty. It then does not exist, so the job is baked, and
    // the result is not remembered.
    const Path cached = cache && *cache ? Path(cache) / job.Fingerprint() : Path();
    const Path unfinished = Unfinished(job.output);
    fs::create_directories(fs::absolute(job.output).parent_path());
    if (fs::exists(cached)) {
        fs::copy_file(cached, unfinished, fs::copy_options::overwrite_existing);
    } else {
        job.BakeTo(unfinished);
        if (!cached.empty()) Remember(unfinished, cached);
    }
    fs::rename(unfinished, job.output);
}

}  // namespace
}  // namespace tt::bake

int main(int count, char** arguments) {
    if (count < 4 || count > 5) {
        std::cerr << tt::bake::kUsage;
        return 2;
    }
    const tt::bake::Job job{arguments[1], arguments[2], arguments[3], count == 5 ? arguments[4] : ""};
    try {
        tt::bake::Do(job);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << job.source.string() << ": error: " << error.what() << '\n';
        return 1;
    }
}
