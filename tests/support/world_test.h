#pragma once

#include "engine/core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tt {

/// A fresh world with the shipped content, an empty scene and an empty data folder.
/// A logged error that the test does not take with TakeErrors fails it.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldTest();
    ~WorldTest() override;

    /// Adds a content file for this test only, or hides a shipped one.
    void AddContent(const std::string& path, const std::string& yaml);
    /// Creates an object from the text of a template.
    Ref<Object> Spawn(const std::string& yaml);
    template <class T>
    Ref<T> Spawn(const std::string& yaml) {
        return Spawn(yaml)->GetInChildren<T>(Inactive::Include);
    }

    void Frame(float seconds = kFrame) { _world->Frame(seconds); }
    /// Frames for that much real time.
    void Run(float seconds);
    /// Frames until the condition holds; false if it does not within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Ends the world and begins another with the same settings, data folder and added content.
    void Relaunch();

    std::vector<std::string> TakeErrors() { return std::exchange(_log.errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_log.warnings, {}); }

private:
    Log::Capture _log;
    std::string _dataDir;
    std::unique_ptr<World> _world;
    int _spawned = 0;
};

}  // namespace tt
