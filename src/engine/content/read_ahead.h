#pragma once

#include "engine/content/node.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tt {

/// Parses content files on threads of its own before they are needed, following the paths that each file names, so
/// that loading a large template mostly finds its files parsed. What it parses is what Node::Parse would give.
class ReadAhead {
public:
    /// Looks for files in these folders, in order. `skipped` are paths whose text comes from elsewhere.
    ReadAhead(std::vector<std::string> folders, std::set<std::string, std::less<>> skipped);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    /// Queues the file, and the files that it names once it is parsed. The threads start with the first.
    void Ask(std::string_view path);
    /// The parsed file of a path that was queued, once: it parses a file that no thread has begun, and waits for one
    /// that is being parsed. Nothing for a file that was never queued, was taken before or does not parse; the caller
    /// parses it then, and passes it to Follow.
    std::optional<Node> Take(std::string_view path);
    /// Queues the files that a node parsed elsewhere names.
    void Follow(const Node& node);

private:
    enum class State { Queued, Parsing, Parsed, Taken };

    struct Entry {
        State state = State::Queued;
        std::optional<Node> node;
    };

    void Work(const std::stop_token& stop);
    /// Also queues the files that it names.
    std::optional<Node> Parse(const std::string& path);
    /// Must hold the lock.
    void Queue(std::string_view path);
    void QueueNamed(const Node& node);

    const std::vector<std::string> _folders;
    const std::set<std::string, std::less<>> _skipped;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<std::string, Entry, std::less<>> _entries;
    std::deque<std::string> _queue;
    std::set<std::string, std::less<>> _fileNames;  ///< What the nodes' `file` points to.
    std::vector<std::jthread> _threads;
};

}  // namespace tt
