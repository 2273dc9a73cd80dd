#pragma once

#include "engine/core.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tt {

/// What the probes of a world have seen, and what they do about it, both by "Object.hook".
struct Journal {
    std::vector<std::string> entries;
    std::map<std::string, std::function<void()>> reactions;

    static Journal& Open() { return World::Local<Journal>(); }
    static std::vector<std::string> Take() { return std::exchange(Open().entries, {}); }
};

/// Writes each of its hooks into the journal.
class Probe : public Component {
public:
    Event<int> OnPing;
    Ref<Object> target;
    std::vector<Ref<Probe>> peers;
    int number = 7;
    Color color;

    void Note(std::string_view what) {
        const std::string entry = DebugPath().substr(DebugPath().rfind('/') + 1) + "." + std::string(what);
        Journal::Open().entries.push_back(entry);
        if (const auto reaction = Journal::Open().reactions.extract(entry)) reaction.mapped()();
    }
    void Hear(int value) { Note("hear" + std::to_string(value)); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    TT_DESCRIBE(Probe, Component, OnPing, target, peers, number, color, Note, Hear)
};

}  // namespace tt
