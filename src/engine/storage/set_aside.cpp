#include "engine/storage/set_aside.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace tt::SetAside {
namespace {

struct News {
    std::vector<Kept> kept;
};

}  // namespace

void Keep(const std::string& path) {
    std::string refuge = path + ".damaged";
    for (int number = 2; Files::Exists(refuge); ++number) refuge = fmt::format("{}.damaged{}", path, number);
    Log::Warning("{} cannot be read; keeping it as {}", path, refuge);
    if (Files::Rename(path, refuge)) World::Local<News>().kept.push_back({path, refuge});
}

std::vector<Kept> TakeNews() { return std::exchange(World::Local<News>().kept, {}); }

}  // namespace tt::SetAside
