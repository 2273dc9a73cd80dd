/*
 * Checks an address, notes it in the history, then has SDL open it if there is a window.
 */
#include "engine/platform/links.h"

#include "engine/base/log.h"
#include "engine/render/graphics.h"

#include <SDL.h>

#include <algorithm>

namespace tt::Links {
namespace {

struct History {
    std::vector<std::string> urls;
};

bool IsWebAddress(std::string_view url) {
    // Refuses spaces and control characters. As unsigned, the bytes of UTF-8 letters count as 128
    // or more and pass.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace

bool Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Error("'{}' is not a web address", url);
        return false;
    }
    // Noted before opening, so an address that SDL fails to open is listed too.
    const std::string& address = World::Local<History>().urls.emplace_back(url);
    // SDL hands the address to the desktop's opener as one argument; no shell reads it.
    if (!World::Local<Graphics>().HasWindow() || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

const std::vector<std::string>& Opened() { return World::Local<History>().urls; }

}  // namespace tt::Links
