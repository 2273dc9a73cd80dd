#include "app/content_stamp.h"
#include "app/options.h"
#include "engine/audio/mixer.h"
#include "engine/platform/memory.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folder_lock.h"

#include <filesystem>
#include <future>
#include <iostream>

namespace tt {
namespace {

void Play(const Options& options) {
    for (const std::string& folder : {options.world.contentDir, options.world.bakedDir}) {
        if (!std::filesystem::is_directory(folder)) throw std::runtime_error("the game's files are missing: " + folder);
    }
    if (options.vouchForContent) return VouchForContent(options.world);
    // Before anything is written there: a second game on the folder stops here.
    const FolderLock lock(options.world.dataDir);
    // Content that content-check refuses could fail in play, so it stops the game here, with the check's messages.
    RefuseFaultyContentOnce(options.world);
    World world(options.world);
    KeepMemoryTight();
    if (!Scenes::Exists(options.scene)) throw std::runtime_error("there is no scene named '" + options.scene + "'");
    Mixer::OpenSpeakers();
    Scenes::Load(options.scene);
    // The first scene is built while the window opens, which touches nothing of the world.
    std::future<void> prepared = std::async(std::launch::async, [&options] { Scenes::Prepare(options.scene); });
    Window window(options.window);
    prepared.get();
    window.Run(world);
}

}  // namespace
}  // namespace tt

int main(int count, char** arguments) {
    try {
        if (const auto options = tt::Options::Parse(count, arguments)) tt::Play(*options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "tooth-and-tremor: " << error.what() << '\n';
        tt::ShowStartFailure("Tooth and Tremor", std::string("The game cannot start: ") + error.what() + '.');
        return 1;
    }
}
