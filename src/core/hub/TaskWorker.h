#pragma once
#include <cstdint>

#include "core/hub/TaskThreadType.h"
#include "core/hub/ThreadSystem.h"

namespace KV {

// The background worker of an object, run as the thread service's task thread of one
// kind. Start files the loop (refused while another worker of the kind runs); Stop
// raises the loop's stop token and waits until the loop has returned, without a time
// limit, so the loop must wait on that token (a stop-aware condition wait) to end
// promptly. Objects that live in a pool stop their worker when they are parked, so a
// parked object keeps no thread and one handed out again starts exactly one.
// Main thread only.
class TaskWorker {
public:
    explicit TaskWorker(TaskThreadType type) : type_(type) {}
    ~TaskWorker() { Stop(); }
    TaskWorker(const TaskWorker&) = delete;
    TaskWorker& operator=(const TaskWorker&) = delete;

    // Starts `loop` unless this worker runs already; false when the kind was refused.
    bool Start(ThreadSystem::Task loop);
    // Stops and joins the loop this worker started; nothing otherwise.
    void Stop();
    // Started, not stopped, and the loop has not returned.
    bool Running() const;
    TaskThreadType Kind() const { return type_; }

private:
    static ThreadSystem* Service();

    TaskThreadType type_;
    // The filing of the thread this worker started; 0 when none. A worker never stops
    // a thread another one filed under its kind.
    std::uint64_t filingId_ = 0;
};

} // namespace KV
