/*
 * Runs routines and delayed calls for components. Each becomes a Task that its owner lists and
 * that a queue shares while it waits. A routine runs until it awaits a Wait, which parks it in the
 * queue for that kind; the Run methods called from the world's frame take due tasks out and hand
 * them to Run. Ending a task clears its owner but leaves its queue entry, which Run later skips.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace tt {
namespace {

const FrameClock& Clock() { return World::Local<FrameClock>(); }

/// Also turns NaN into 0, which would break the order of the heap.
double NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const { World::Local<Scheduler>().Park(waiting, *this); }

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<Task> task = _task.lock();
    return task && task->owner;
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<Task> task = _task.lock()) Scheduler::End(*task);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // A refused start gives an empty handle, for which IsRunning is false and Stop does nothing.
    if (!owner._owner->IsActive() || owner._isDying || !routine._frame) return {};
    const auto task = std::make_shared<Task>();
    task->owner = &owner;
    task->waiting = routine._frame;
    task->routine = std::move(routine);
    owner._tasks.push_back(task);
    // Runs the routine up to its first wait before Start returns, so the handle may already belong
    // to a finished task.
    Run(task);
    return RoutineHandle(task);
}

void Scheduler::CallAfter(Component& owner, float seconds, std::string_view name, std::function<void()> call) {
    if (owner._isDying || !call) return;
    const auto task = std::make_shared<Task>();
    task->owner = &owner;
    task->call = std::move(call);
    task->name = name;
    owner._tasks.push_back(task);
    Schedule(_gameTime, Clock().now + NotNegative(seconds), task);
}

void Scheduler::Park(std::coroutine_handle<> waiting, Wait wait) {
    // Valid only while Run is resuming a routine, since _running is null otherwise.
    const TaskPointer& task = *_running;
    task->waiting = waiting;
    switch (wait.kind) {
        case Wait::Kind::GameTime: Schedule(_gameTime, Clock().now + NotNegative(wait.seconds), task); break;
        case Wait::Kind::RealTime: Schedule(_realTime, Clock().unscaledNow + NotNegative(wait.seconds), task); break;
        case Wait::Kind::Step: _afterStep.push_back(task); break;
        case Wait::Kind::EndOfFrame: _endOfFrame.push_back(task); break;
    }
}

void Scheduler::End(Task& task) {
    Component* owner = std::exchange(task.owner, nullptr);
    // A routine that stops itself is still executing, so its frame must not be destroyed here. Run
    // calls End again once the resume has returned.
    if (!task.isRunning) task.routine = {};
    if (owner) std::erase_if(owner->_tasks, [&](const TaskPointer& other) { return other.get() == &task; });
}

void Scheduler::RunTimed() {
    RunDue(_gameTime, Clock().now);
    RunDue(_realTime, Clock().unscaledNow);
}

void Scheduler::Schedule(std::vector<Timed>& heap, double due, TaskPointer task) {
    heap.push_back({due, ++_serial, Clock().frame, std::move(task)});
    std::ranges::push_heap(heap, std::greater{});
}

void Scheduler::RunDue(std::vector<Timed>& heap, double now) {
    // Due entries leave the heap before any of them runs, because running one may add to the heap.
    std::vector<Timed> due;
    while (!heap.empty() && heap.front().due <= now) {
        std::ranges::pop_heap(heap, std::greater{});
        due.push_back(std::move(heap.back()));
        heap.pop_back();
    }
    for (Timed& entry : due) {
        // A wait lasts at least until the next frame. A call with a delay of 0 made in frame 7 is
        // due at once, but is put back here and runs in frame 8.
        if (entry.parkedInFrame == Clock().frame) {
            Schedule(heap, entry.due, std::move(entry.task));
        } else {
            Run(entry.task);
        }
    }
}

void Scheduler::RunAll(std::vector<TaskPointer>& tasks) {
    // Takes the whole list first: a routine that parks again while running lands in the new list
    // and waits for the next turn.
    for (const TaskPointer& task : std::exchange(tasks, {})) Run(task);
}

void Scheduler::Run(const TaskPointer& task) {
    if (!task->owner) return;
    const Component& owner = *task->owner;
    if (task->IsCall()) {
        // Ended before the call, so the owner no longer lists it; the caller's pointer keeps the
        // task alive.
        End(*task);
        Guarded(owner, task->call);
        return;
    }

    // Starting a routine from inside another nests Run, so the outer task is put back afterwards.
    const TaskPointer* outer = std::exchange(_running, &task);
    task->isRunning = true;
    task->waiting.resume();
    task->isRunning = false;
    _running = outer;

    const bool isDone = task->routine._frame.done();
    if (isDone) Guarded(owner, [&] { task->routine.await_resume(); });
    if (isDone || !task->owner) End(*task);
}

}  // namespace tt
