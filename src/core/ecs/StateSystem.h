#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/hub/SingletonHub.h"

namespace KV {

class IFSM;

// A transition condition; conditions compare by identity.
struct Condition {
    std::function<bool()> Reason;
};
using ConditionPtr = std::shared_ptr<Condition>;
using ConditionList = std::vector<ConditionPtr>;

// A state: the conditions tested while it is current, and its three optional actions.
struct State : std::enable_shared_from_this<State> {
    std::optional<ConditionList> Detection;
    std::function<void()> In;
    std::function<void()> Do;
    std::function<void()> Out;
    // Makes this the holder's current state (its first one).
    void SetDefault(IFSM& ai);
};
using StatePtr = std::shared_ptr<State>;

// A holder of a state machine. Holders leave the service (LogOut) before they go.
class IFSM {
public:
    virtual ~IFSM() = default;
    virtual bool Active_FSM() const = 0;
    virtual void AddState(const ConditionPtr& condition, const StatePtr& state, const std::optional<ConditionList>& detection) = 0;
    virtual void SetState(const StatePtr& state) = 0;
};

// Runs the registered holders' state machines: every frame the current state's Do,
// and on one frame in seven the current state's conditions, switching to the state
// filed for each condition that holds.
class StateSystem : public TSingleton<StateSystem> {
public:
    StateSystem();
    void OnInit() override;
    void OnDispose() override;

    int ReasonInterval() const { return reasonInterval; }

    // Files condition -> state for the holder (unless the condition is filed already).
    StatePtr AddState(IFSM& ai, const ConditionPtr& condition, const StatePtr& state,
                      const std::optional<ConditionList>& detection = std::nullopt);
    StatePtr AddState(IFSM& ai, std::function<bool()> condition, std::function<void()> stateIn,
                      std::function<void()> stateDo, std::function<void()> stateOut,
                      const std::optional<ConditionList>& detection = std::nullopt);
    void RemoveState(IFSM& ai, const ConditionPtr& condition, const StatePtr& state);
    // Out of the current state (if any), then In of the new one.
    void ChangeState(IFSM& ai, const StatePtr& state);
    // Forgets the holder's table and current state; no Out runs.
    void LogOut(IFSM& holder);
    void ReleaseAll();

    void Update();
    // The holder's current state, or nullptr.
    StatePtr Current(IFSM& ai) const;

private:
    struct Entry {
        ConditionPtr condition;
        StatePtr state;
    };
    using Table = OrderedMap<const Condition*, Entry>;

    int reasonInterval = 6;
    std::optional<OrderedMap<IFSM*, Table>> stateList;
    std::optional<OrderedMap<IFSM*, StatePtr>> curStateList;
    int ReasonTick = 0;
    bool checkBool = false;
};

} // namespace KV
