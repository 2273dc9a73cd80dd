/*
 * Declares the record of one routine or delayed call and the scheduler that holds such records
 * until they are due. Timed waits sit in two heaps, one by game time and one by real time; waits
 * for a step or the end of a frame sit in plain lists.
 */
#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tt {

/// A started routine or a delayed call.
struct Task {
    Component* owner = nullptr;  ///< Null once the task has ended.
    // Set while the routine's code is executing, which tells End to leave its frame alone.
    bool isRunning = false;

    Routine routine;
    std::coroutine_handle<> waiting;  ///< The innermost of the nested routines.

    std::function<void()> call;
    std::string name;

    bool IsCall() const { return call != nullptr; }
};

/// Resumes routines and fires delayed calls.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void CallAfter(Component& owner, float seconds, std::string_view name, std::function<void()> call);
    /// Parks the running routine.
    void Park(std::coroutine_handle<> waiting, Wait wait);

    static void End(Task& task);
    template <class Predicate>
    static void EndWhere(Component& owner, Predicate matches) {
        // Counts down because End erases the task from this list: only entries already visited
        // shift.
        for (std::size_t i = owner._tasks.size(); i-- > 0;) {
            if (matches(*owner._tasks[i])) End(*owner._tasks[i]);
        }
    }

    void RunTimed();
    void RunAfterStep() { RunAll(_afterStep); }
    void RunEndOfFrame() { RunAll(_endOfFrame); }

private:
    using TaskPointer = std::shared_ptr<Task>;

    struct Timed {
        double due;
        // Grows with each entry, so entries due at the same time run in the order they were
        // scheduled.
        std::uint64_t serial;
        std::int64_t parkedInFrame;
        TaskPointer task;

        bool operator>(const Timed& other) const { return due != other.due ? due > other.due : serial > other.serial; }
    };

    void Schedule(std::vector<Timed>& heap, double due, TaskPointer task);
    void RunDue(std::vector<Timed>& heap, double now);
    void RunAll(std::vector<TaskPointer>& tasks);
    void Run(const TaskPointer& task);

    std::vector<Timed> _gameTime;
    std::vector<Timed> _realTime;
    std::vector<TaskPointer> _afterStep;
    std::vector<TaskPointer> _endOfFrame;
    // Null unless a routine is being resumed.
    const TaskPointer* _running = nullptr;
    std::uint64_t _serial = 0;
};

}  // namespace tt
