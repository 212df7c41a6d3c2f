#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/hub/ASingleton.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"
#include "engine/routine/YieldInstruction.h"

namespace KV {

// The entry to the hub's routine host: starts and stops routines there, runs a queue
// of routines one after another, hands out shared wait objects and raises an event at
// the end of every frame.
class YielderSystem : public TSingleton<YielderSystem> {
public:
    using EndOfFrameCallback = std::function<void()>;

    YielderSystem();
    ~YielderSystem() override;

    // Starts `routine` on the hub's scene object; it runs until it ends or is stopped.
    static engine::Coroutine Start(engine::Routine routine);
    // Stops a routine started with Start; nothing for one that is not running.
    static void Stop(const engine::Coroutine& routine);
    // A routine that, when run, starts `routine` on the host and ends when it ends.
    static engine::Routine StartCoroutine(engine::Routine routine);
    // Appends to the queue of routines that run strictly one at a time.
    static void EnqueueCoroutine(engine::Routine enumerator);
    // A routine that waits `time` seconds and ends; at once for 0 or less.
    static engine::Routine Wait(float time);

    // Shared wait objects while Enabled, new ones otherwise.
    std::shared_ptr<engine::WaitForSeconds> WaitObject(float seconds);
    std::shared_ptr<engine::WaitForEndOfFrame> EndOfFrame();
    std::shared_ptr<engine::WaitForFixedUpdate> FixedUpdate();
    void ClearWaitForSeconds();

    // The end-of-frame event. Subscribing and unsubscribing replace the callback list
    // by compare-and-swap, so they may come from any thread.
    static int AddOnEndOfFrame(EndOfFrameCallback callback);
    static void RemoveOnEndOfFrame(int id);

    bool Enabled = false;
    std::size_t QueueLength() const { return CoroutineQueue.size(); }
    bool IsQueueRunning() const { return curExecuteIEnumerator.IsRunning(); }

    void OnInit() override;
    void OnDispose() override;
    void Update();

private:
    engine::Routine RunQueued(engine::Routine routine);
    engine::Routine EndOfFrameLoop();
    static void RaiseEndOfFrame();

    std::deque<engine::Routine> CoroutineQueue;
    engine::Coroutine curExecuteIEnumerator;
    std::shared_ptr<engine::WaitForEndOfFrame> endOfFrame;
    engine::Coroutine updateCoroutine;
    std::shared_ptr<engine::WaitForFixedUpdate> fixedUpdate;
    std::unordered_map<float, std::shared_ptr<engine::WaitForSeconds>> waitForSecondsYielders;
};

} // namespace KV
