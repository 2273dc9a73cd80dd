/*
 * Gives the bake steps their access to the system: whole files as text, other programs, and a
 * temporary folder that lives as long as its Scratch object.
 */
#include "system.h"

#include <glib.h>

#include <fstream>
#include <sstream>

namespace tt::bake {

std::string ReadText(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // GLib wants mutable pointers but leaves the words alone. They point into `command`, and a
    // null ends the list.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    g_autofree char* out = nullptr;
    g_autofree char* err = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                      &error)) {
        throw std::runtime_error(error->message);
    }
    // Errors follow the normal output instead of mixing with it. BakeMusic searches this text even
    // after success.
    std::string printed = std::string(out) + err;
    if (status != 0) throw std::runtime_error(command.front() + " failed: " + printed);
    return printed;
}

Scratch::Scratch() {
    g_autofree char* folder = g_dir_make_tmp("bake-XXXXXX", nullptr);
    if (!folder) throw std::runtime_error("cannot make a temporary folder");
    _folder = folder;
}

Scratch::~Scratch() {
    // A destructor must not throw, so a folder that cannot be removed stays behind quietly.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace tt::bake
