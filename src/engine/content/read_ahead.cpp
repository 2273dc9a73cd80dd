/*
 * Worker threads take paths from a shared queue, parse the files and queue the further paths that
 * these name, so one Ask can set a whole tree of files in motion. Each path has one entry that
 * moves from Queued towards Taken, and _mutex guards the entries, the queue and the file names.
 * Parsing runs without the lock, and _changed wakes both idle workers and a waiting Take. Ask,
 * Take and Follow read _threads outside the lock, so they belong on one thread.
 */
#include "engine/content/read_ahead.h"

#include "engine/content/sources.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <algorithm>

namespace tt {
namespace {

/// Enough to keep ahead of the loader. Software drawing has threads of its own.
constexpr unsigned kMostThreads = 3;

/// Text that may be the path of a content file, as references, `extends` and `rig` write them.
bool MayBePath(std::string_view text) {
    return text.find('/') != std::string_view::npos && !text.starts_with('.') && !text.starts_with('/') &&
           std::ranges::all_of(text, [](char letter) {
               return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_' ||
                      letter == '/' || letter == '.' || letter == '-';
           });
}

void CollectPaths(const Node& node, std::vector<std::string_view>& paths) {
    if (node.IsScalar()) {
        // "fighters/rex:Body" yields "fighters/rex", and text without a colon is kept whole. The
        // views point into the node, which must outlive them.
        const std::string_view text = std::string_view(node.text).substr(0, node.text.find(':'));
        if (MayBePath(text)) paths.push_back(text);
    }
    for (const Node& item : node.items) CollectPaths(item, paths);
}

}  // namespace

ReadAhead::ReadAhead(std::vector<std::string> folders, std::set<std::string, std::less<>> skipped)
    : _folders(std::move(folders)), _skipped(std::move(skipped)) {}

ReadAhead::~ReadAhead() {
    // All are asked to stop before the first is joined, so they wind down together. The joins come
    // when _threads is destroyed, before the other members, because it is declared last.
    for (std::jthread& thread : _threads) thread.request_stop();
    _changed.notify_all();
}

void ReadAhead::Ask(std::string_view path) {
    {
        const std::scoped_lock lock(_mutex);
        Queue(path);
    }
    if (_threads.empty()) {
        // From 1 to 3 threads: 8 cores clamp to 4 and give 3, and an unknown count of 0 clamps to
        // 2 and gives 1.
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
        for (unsigned i = 0; i < threads; ++i) _threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    _changed.notify_all();
}

std::optional<Node> ReadAhead::Take(std::string_view path) {
    if (_threads.empty()) return std::nullopt;
    std::unique_lock lock(_mutex);
    const auto entry = _entries.find(path);
    if (entry == _entries.end()) return std::nullopt;
    if (entry->second.state == State::Queued) {
        // Sooner than waiting for a thread to come to it.
        entry->second.state = State::Parsing;
        // Entries are never erased, so the iterator survives the unlocked stretch. Parse takes the
        // lock itself and would deadlock if it were held here. The path stays in _queue, where
        // Work passes over it as no longer Queued.
        lock.unlock();
        std::optional<Node> node = Parse(entry->first);
        lock.lock();
        entry->second.state = State::Taken;
        return node;
    }
    _changed.wait(lock, [&] { return entry->second.state != State::Parsing; });
    entry->second.state = State::Taken;
    return std::exchange(entry->second.node, std::nullopt);
}

void ReadAhead::Follow(const Node& node) {
    if (_threads.empty()) return;
    QueueNamed(node);
}

void ReadAhead::Work(const std::stop_token& stop) {
    while (true) {
        std::map<std::string, Entry, std::less<>>::iterator entry;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, stop, [&] { return !_queue.empty(); });
            if (stop.stop_requested()) return;
            entry = _entries.find(_queue.front());
            _queue.pop_front();
            if (entry->second.state != State::Queued) continue;
            entry->second.state = State::Parsing;
        }
        std::optional<Node> node = Parse(entry->first);
        {
            const std::scoped_lock lock(_mutex);
            // A failed parse counts as Taken, so a waiting Take wakes and returns nothing.
            entry->second.state = node ? State::Parsed : State::Taken;
            entry->second.node = std::move(node);
        }
        _changed.notify_all();
    }
}

std::optional<Node> ReadAhead::Parse(const std::string& path) {
    const std::optional<std::string> file = ContentFileIn(_folders, path);
    const std::optional<std::string> yaml = file ? Files::Read(*file, kLargestContentFile) : std::nullopt;
    if (!yaml) return std::nullopt;
    std::string_view fileName;
    {
        const std::scoped_lock lock(_mutex);
        fileName = *_fileNames.insert(fmt::format("{}.yaml", path)).first;
    }
    std::optional<Node> node;
    try {
        node = Node::Parse(*yaml, fileName);
    } catch (const std::exception&) {
        return std::nullopt;  // Whoever needs the file parses it again, and reports the mistake.
    }
    QueueNamed(*node);
    return node;
}

void ReadAhead::Queue(std::string_view path) {
    // Entries stay after use, so a path is queued once at most, and files that name each other do
    // not loop.
    if (_skipped.contains(path) || _entries.contains(path)) return;
    _entries.emplace(path, Entry{});
    _queue.emplace_back(path);
}

void ReadAhead::QueueNamed(const Node& node) {
    std::vector<std::string_view> paths;
    CollectPaths(node, paths);
    {
        const std::scoped_lock lock(_mutex);
        for (const std::string_view path : paths) Queue(path);
    }
    _changed.notify_all();
}

}  // namespace tt
