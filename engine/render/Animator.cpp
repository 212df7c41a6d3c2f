/*
 * Runs a state machine over named clips, with a clock counted in cycles and a table of parameters.
 * Load fills states, parameters and transitions from JSON, and OnEnable enters the default state
 * when none is current. Update passes the frame time to Evaluate, which advances the clock and
 * takes at most one transition. Play, OnEnable and transitions all go through Enter, which sets
 * the clock, records the state and calls its behaviours. States are looked up by name on each use,
 * so current_ may name one that Load has since replaced.
 */
#include "engine/render/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/JsonValues.h"

namespace engine {
namespace {

AnimatorControllerParameterType ParseType(const std::string& s) {
    if (s == "Float") return AnimatorControllerParameterType::Float;
    if (s == "Int") return AnimatorControllerParameterType::Int;
    if (s == "Bool") return AnimatorControllerParameterType::Bool;
    if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
    throw nlohmann::json::other_error::create(501, "unknown parameter kind \"" + s + "\"", nullptr);
}

AnimatorCondition::Mode ParseMode(const std::string& s) {
    using M = AnimatorCondition::Mode;
    if (s == "If") return M::If;
    if (s == "IfNot") return M::IfNot;
    if (s == "Greater") return M::Greater;
    if (s == "Less") return M::Less;
    if (s == "Equals") return M::Equals;
    if (s == "NotEqual") return M::NotEqual;
    throw nlohmann::json::other_error::create(501, "unknown condition \"" + s + "\"", nullptr);
}

} // namespace

Animator::Animator() { WantUpdate(); }

// 32-bit FNV-1a over the bytes of the name. The unsigned arithmetic wraps, and the final cast can
// give a negative number, so a hash below zero is normal.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// States and transitions are replaced as whole lists when their key is present; parameters are
// merged by name, so earlier ones survive. The current state and its clock are not touched.
void Animator::Load(const nlohmann::json& p) {
    speed = json::Get(p, "speed", speed);
    applyRootMotion = json::Get(p, "applyRootMotion", applyRootMotion);
    if (auto it = p.find("states"); it != p.end()) {
        states.clear();
        for (const auto& s : *it) {
            AnimatorState st;
            st.name = s.at("name").get<std::string>();
            st.length = json::Get(s, "length", st.length);
            st.loop = json::Get(s, "loop", st.loop);
            st.speed = json::Get(s, "speed", st.speed);
            if (auto b = s.find("behaviours"); b != s.end()) {
                for (const auto& name : *b) {
                    const std::string kind = name.get<std::string>();
                    if (auto made = StateMachineBehaviourRegistry::Instance().Create(kind))
                        st.behaviours.push_back(std::move(made));
                    else
                        log::Warning("Animator: state \"{}\" names an unknown behaviour \"{}\"", st.name, kind);
                }
            }
            states.push_back(st);
        }
    }
    // Read after the states, because without the key the first state becomes the default; with no
    // states the present value stays.
    defaultState = json::Get(p, "defaultState", states.empty() ? defaultState : states.front().name);
    if (auto it = p.find("parameters"); it != p.end()) {
        for (const auto& [name, kind] : it->items()) {
            AnimatorParameter& par = parameters_[name];
            if (kind.is_string()) {
                par.type = ParseType(kind.get<std::string>());
            } else {
                par.type = ParseType(kind.at("type").get<std::string>());
                if (auto d = kind.find("default"); d != kind.end()) {
                    // A number fills both numeric fields and clears the bool: 2.7 gives floatValue
                    // 2.7 and intValue 2. A bool leaves both numbers at 0.
                    par.floatValue = d->is_number() ? d->get<float>() : 0.f;
                    par.intValue = d->is_number() ? d->get<int>() : 0;
                    par.boolValue = d->is_boolean() ? d->get<bool>() : false;
                }
            }
        }
    }
    if (auto it = p.find("transitions"); it != p.end()) {
        transitions.clear();
        for (const auto& t : *it) {
            AnimatorTransition tr;
            tr.from = json::Get(t, "from", tr.from);
            tr.to = t.at("to").get<std::string>();
            tr.hasExitTime = json::Get(t, "hasExitTime", tr.hasExitTime);
            tr.exitTime = json::Get(t, "exitTime", tr.exitTime);
            if (auto c = t.find("conditions"); c != t.end()) {
                for (const auto& cond : *c) {
                    AnimatorCondition ac;
                    ac.mode = ParseMode(json::Get<std::string>(cond, "mode", "If"));
                    ac.parameter = cond.at("parameter").get<std::string>();
                    ac.threshold = json::Get(cond, "threshold", ac.threshold);
                    tr.conditions.push_back(ac);
                }
            }
            transitions.push_back(tr);
        }
    }
}

// An existing parameter keeps its type; `type` is used only when the name is new. The setters
// therefore cannot assume that the entry has their own kind.
AnimatorParameter& Animator::Param(const std::string& name, AnimatorControllerParameterType type) {
    auto it = parameters_.find(name);
    if (it != parameters_.end()) return it->second;
    AnimatorParameter& p = parameters_[name];
    p.type = type;
    return p;
}

void Animator::SetFloat(const std::string& name, float value) {
    AnimatorParameter& p = Param(name, AnimatorControllerParameterType::Float);
    p.floatValue = value;
    // Both numeric fields are kept in step because the parameter may be declared as Int: SetFloat
    // with 2.9 then stores intValue 2, and GetFloat reads back 2.
    p.intValue = static_cast<int>(value);
}
float Animator::GetFloat(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return 0.f;
    return it->second.type == AnimatorControllerParameterType::Int ? static_cast<float>(it->second.intValue)
                                                                   : it->second.floatValue;
}
void Animator::SetInteger(const std::string& name, int value) {
    AnimatorParameter& p = Param(name, AnimatorControllerParameterType::Int);
    p.intValue = value;
    p.floatValue = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return 0;
    return it->second.type == AnimatorControllerParameterType::Float ? static_cast<int>(it->second.floatValue)
                                                                     : it->second.intValue;
}
void Animator::SetBool(const std::string& name, bool value) { Param(name, AnimatorControllerParameterType::Bool).boolValue = value; }
bool Animator::GetBool(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second.boolValue;
}
void Animator::SetTrigger(const std::string& name) { Param(name, AnimatorControllerParameterType::Trigger).boolValue = true; }
void Animator::ResetTrigger(const std::string& name) {
    auto it = parameters_.find(name);
    if (it != parameters_.end()) it->second.boolValue = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second.type == AnimatorControllerParameterType::Trigger &&
           it->second.boolValue;
}

const AnimatorState* Animator::Find(std::string_view name) const {
    for (const auto& s : states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// The name and clock are set before the behaviours run, so they see the new state, and a Play
// called from OnStateEnter is not overwritten afterwards. The info is built once, so the remaining
// behaviours still hear about this state even if one of them switched to another.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    current_ = state.name;
    normalized_ = normalizedTime;
    played_.push_back(state.name);
    if (state.behaviours.empty()) return;
    const auto behaviours = state.behaviours;  // a behaviour may change the states
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    for (const auto& b : behaviours) {
        if (b) b->OnStateEnter(*this, info, 0);
    }
}

// The layer is ignored. Playing the state that is already current restarts it and calls its
// behaviours again.
void Animator::Play(std::string_view stateName, int, float normalizedTime) {
    const AnimatorState* s = Find(stateName);
    if (!s) {
        log::Warning("Animator on \"{}\": no state \"{}\"", gameObject().name(), stateName);
        return;
    }
    Enter(*s, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float, int layer, float normalizedTime) {
    Play(stateName, layer, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    const AnimatorState* s = Find(current_);
    if (!s) return info;
    info.name = s->name;
    info.shortNameHash = StringToHash(s->name);
    info.normalizedTime = normalized_;
    info.length = s->length;
    info.loop = s->loop;
    return info;
}

// A condition on a missing parameter fails, IfNot included. Int values are compared as float, and
// Equals and NotEqual are exact, without a tolerance.
bool Animator::Holds(const AnimatorCondition& c) const {
    auto it = parameters_.find(c.parameter);
    if (it == parameters_.end()) return false;
    const AnimatorParameter& p = it->second;
    float v = p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.intValue) : p.floatValue;
    using M = AnimatorCondition::Mode;
    switch (c.mode) {
    case M::If: return p.boolValue;
    case M::IfNot: return !p.boolValue;
    case M::Greater: return v > c.threshold;
    case M::Less: return v < c.threshold;
    case M::Equals: return v == c.threshold;
    case M::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::Evaluate(float dt) {
    if (current_.empty()) return;
    const AnimatorState* s = Find(current_);
    if (!s) return;
    // A length of zero or less counts as one second, which avoids dividing by zero. The clock
    // counts cycles: 0.5 seconds at speed 1 and state speed 2 on a clip of length 4 adds 0.25.
    float len = s->length > 0.f ? s->length : 1.f;
    normalized_ += dt * speed * s->speed / len;
    // A looping state counts on past 1, while one that does not loop is held there and so never
    // reaches an exit time above 1.
    if (!s->loop && normalized_ > 1.f) normalized_ = 1.f;
    for (const auto& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        // An any-state transition does not re-enter its own target, which would otherwise restart
        // on each call while its conditions hold.
        if (t.from.empty() && t.to == current_) continue;
        if (t.hasExitTime && normalized_ < t.exitTime) continue;
        bool all = true;
        for (const auto& c : t.conditions) all = all && Holds(c);
        // A transition with neither conditions nor an exit time is never taken; the empty list
        // alone would leave `all` true.
        if (!all || (t.conditions.empty() && !t.hasExitTime)) continue;
        const AnimatorState* next = Find(t.to);
        if (!next) continue;
        // Only the transition actually taken uses up its triggers. The target was checked first,
        // so a transition to a missing state leaves them set.
        for (const auto& c : t.conditions) {
            auto it = parameters_.find(c.parameter);
            if (it != parameters_.end() && it->second.type == AnimatorControllerParameterType::Trigger) {
                it->second.boolValue = false;
            }
        }
        Enter(*next, 0.f);
        // The first match in list order wins. Stopping here also keeps the loop off the
        // transitions list after Enter, whose behaviours may have changed it.
        break;
    }
}

void Animator::OnEnable() {
    // After the first entry current_ stays set, so enabling again resumes the state where it
    // stopped instead of starting over.
    if (current_.empty() && !defaultState.empty()) {
        if (const AnimatorState* s = Find(defaultState)) Enter(*s, 0.f);
    }
}

void Animator::Update() { Evaluate(Time::deltaTime()); }

} // namespace engine
