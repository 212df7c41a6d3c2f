/*
 * Forwards update, pause, continue and exit to the current flow and keeps the flags that decide
 * whether it is updated. The constructor wires the first three to the service callbacks, while
 * Jump in the header calls ExitCurrent and later Enter.
 */
#include "core/hub/FlowProcess.h"

namespace KV {

FlowProcess::FlowProcess() {
    OnUpdate = [this] { Update(); };
    OnPause = [this] { Pause(); };
    OnContinue = [this] { Continue(); };
}

bool FlowProcess::IsIn(GameState gameState) {
    // Each step is checked for null, so the answer is simply false without a hub, a service or a
    // current flow.
    FlowProcess* self = SingletonHub::HasInstance() ? SingletonHub::Instance().Find<FlowProcess>() : nullptr;
    return self && self->cur_Flow && self->cur_Flow->State == gameState;
}

bool FlowProcess::IsPause() {
    FlowProcess* self = SingletonHub::HasInstance() ? SingletonHub::Instance().Find<FlowProcess>() : nullptr;
    return self && self->isPause_;
}

void FlowProcess::ExitCurrent() {
    if (cur_Flow) cur_Flow->OnExit();
}

void FlowProcess::Enter(AFlow& flow) {
    // Set before OnEnter, so that Current and IsIn already refer to the new flow while it enters.
    cur_Flow = &flow;
    flow.OnEnter();
    b_On = true;
}

void FlowProcess::Update() {
    if (IsActive() && b_On && !isPause_ && cur_Flow) cur_Flow->OnUpdate();
}

void FlowProcess::Pause() {
    if (cur_Flow) cur_Flow->OnPause();
    isPause_ = true;
}

void FlowProcess::Continue() {
    if (cur_Flow) cur_Flow->OnContinue();
    isPause_ = false;
}

void FlowProcess::OnDispose() {
    for (auto& [name, flow] : m_FlowCache) flow->OnDispose();
    // cur_Flow points into the cache and must not outlast the flows destroyed by the clear below.
    cur_Flow = nullptr;
    m_FlowCache.clear();
    ASingleton::OnDispose();
}

} // namespace KV
