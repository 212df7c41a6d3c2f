/*
 * Creates flows on demand, keeps one instance per type and switches between them. The cache owns
 * the flows and cur_Flow only points into it. Jump does its work in two halves, the exit at once
 * and the entry from a timer callback, so the old flow remains current in between.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/hub/AFlow.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"

namespace KV {

// Holds the current flow and jumps between flows: a jump leaves the current flow at
// once and enters the next one on the next timer tick.
class FlowProcess : public TSingleton<FlowProcess> {
public:
    using Action = std::function<void()>;

    FlowProcess();

    template <typename T>
    static void Jump(Action jumpEven = {}) {
        FlowProcess& self = Singleton<FlowProcess>::Dock();
        self.ExitCurrent();
        // Runs between the old flow's OnExit and the new flow's OnEnter.
        if (jumpEven) jumpEven();
        // The callback captures nothing and docks the service again when it fires.
        qo_Timer::NextFrameExecute(qo_Timer::Callback([] {
            FlowProcess& p = Singleton<FlowProcess>::Dock();
            p.Enter(p.GetFlow<T>());
        }, "FlowProcess.Enter"));
    }

    template <typename T>
    static void On(Action startEven = {}) {
        Jump<T>();
        // Runs after the old flow's exit but ahead of the entry of T, which still waits for the
        // timer.
        if (startEven) startEven();
    }

    static bool IsIn(GameState gameState);
    static bool IsPause();

    template <typename T>
    T& GetFlow() {
        const std::string& key = TypeNameOf<T>();
        auto it = m_FlowCache.find(key);
        // Built on the first request only, so a flow keeps its members between visits; the cast
        // below relies on the key being the name of T itself.
        if (it == m_FlowCache.end()) it = m_FlowCache.emplace(key, std::make_unique<T>()).first;
        return static_cast<T&>(*it->second);
    }

    template <typename T>
    void RemoveFlow() {
        m_FlowCache.erase(TypeNameOf<T>());
    }

    const std::map<std::string, std::unique_ptr<AFlow>>& Flows() const { return m_FlowCache; }
    AFlow* Current() const { return cur_Flow; }
    bool IsOn() const { return b_On; }

    void Update();
    void Pause();
    void Continue();
    void OnDispose() override;

private:
    void ExitCurrent();
    void Enter(AFlow& flow);

    std::map<std::string, std::unique_ptr<AFlow>> m_FlowCache;
    // Turns true once the first Enter has finished and is not cleared afterwards; until then
    // Update does nothing.
    bool b_On = false;
    AFlow* cur_Flow = nullptr;
    bool isPause_ = false;
};

} // namespace KV
