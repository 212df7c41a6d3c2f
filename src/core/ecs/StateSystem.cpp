/*
 * Drives the state machines from two tables keyed by holder: the states filed under their
 * conditions, and the current state. Update first tests the current state's Detection on checking
 * frames, lets ChangeState run Out and In, then runs Do of whatever state is current. Both tables
 * are made and dropped together, and a call after OnDispose makes them again.
 */
#include "core/ecs/StateSystem.h"

namespace KV {

void State::SetDefault(IFSM& ai) { Singleton<StateSystem>::Dock().ChangeState(ai, shared_from_this()); }

StateSystem::StateSystem() {
    OnUpdate = [this] { Update(); };
}

void StateSystem::OnInit() {
    stateList.emplace();
    curStateList.emplace();
}

StatePtr StateSystem::AddState(IFSM& ai, const ConditionPtr& condition, const StatePtr& state,
                               const std::optional<ConditionList>& detection) {
    if (!stateList) OnInit();
    Table& table = (*stateList)[&ai];
    // Keyed by the condition's address; the entry shares ownership, so that address cannot be
    // reused while filed. A repeated condition keeps its first state, though the Detection below
    // is still set on the state passed in.
    table.try_emplace(condition.get(), Entry{condition, state});
    if (detection && state) state->Detection = detection;
    return state;
}

StatePtr StateSystem::AddState(IFSM& ai, std::function<bool()> condition, std::function<void()> stateIn,
                               std::function<void()> stateDo, std::function<void()> stateOut,
                               const std::optional<ConditionList>& detection) {
    auto c = std::make_shared<Condition>(Condition{std::move(condition)});
    auto s = std::make_shared<State>();
    s->In = std::move(stateIn);
    s->Do = std::move(stateDo);
    s->Out = std::move(stateOut);
    return AddState(ai, c, s, detection);
}

void StateSystem::RemoveState(IFSM& ai, const ConditionPtr& condition, const StatePtr&) {
    if (!stateList) return;
    if (Table* table = stateList->get(&ai)) table->erase(condition.get());
}

void StateSystem::ChangeState(IFSM& ai, const StatePtr& state) {
    if (!curStateList) OnInit();
    if (StatePtr* current = curStateList->get(&ai)) {
        StatePtr old = *current;  // Out may change the holder's states
        if (old && old->Out) old->Out();
    }
    (*curStateList)[&ai] = state;
    if (state && state->In) state->In();
}

void StateSystem::LogOut(IFSM& holder) {
    if (stateList) stateList->erase(&holder);
    if (curStateList) curStateList->erase(&holder);
}

void StateSystem::ReleaseAll() {
    if (stateList) {
        for (auto& [holder, table] : *stateList) table.clear();
        stateList->clear();
    }
    if (curStateList) curStateList->clear();
}

void StateSystem::OnDispose() {
    ReleaseAll();
    stateList.reset();
    curStateList.reset();
    ASingleton::OnDispose();
}

StatePtr StateSystem::Current(IFSM& ai) const {
    if (!curStateList) return nullptr;
    const StatePtr* s = curStateList->get(&ai);
    return s ? *s : nullptr;
}

void StateSystem::Update() {
    if (!IsActive() || !stateList || !curStateList) return;
    // With an interval of 6, the counter reaches 7 on the seventh frame, which exceeds 6, sets the
    // check and starts again from 0.
    if (++ReasonTick > reasonInterval) {
        ReasonTick = 0;
        checkBool = true;
    }
    // Over a copy of the holders: actions may add or log out holders.
    std::vector<IFSM*> holders;
    holders.reserve(stateList->size());
    for (auto& [holder, table] : *stateList) holders.push_back(holder);
    for (IFSM* holder : holders) {
        // An earlier holder's action may have logged this one out, so the pointer is looked up
        // before it is used.
        if (!stateList->contains(holder) || !holder->Active_FSM()) continue;
        StatePtr current = Current(*holder);
        if (!current) continue;
        if (checkBool && current->Detection) {
            // A copy, since the actions run by ChangeState may replace the Detection being walked.
            // The walk goes on after a switch, so when several conditions hold, the last one
            // decides the final state.
            const ConditionList list = *current->Detection;
            for (const ConditionPtr& condition : list) {
                if (!condition || !condition->Reason || !condition->Reason()) continue;
                const Table* table = stateList->get(holder);
                if (!table) break;
                const Entry* entry = table->get(condition.get());
                if (!entry) continue;
                StatePtr target = entry->state;
                ChangeState(*holder, target);
            }
            // Read again so that Do of the new state runs in the same frame.
            current = Current(*holder);
        }
        if (current && current->Do) current->Do();
    }
    // Cleared after the loop, so all holders are checked on the same frame.
    checkBool = false;
}

} // namespace KV
