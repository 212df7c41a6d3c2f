/*
 * Provides the empty default reaction to entering a state, and the process-wide table that makes
 * behaviours by name.
 */
#include "engine/render/StateMachineBehaviour.h"

namespace engine {

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}

StateMachineBehaviourRegistry& StateMachineBehaviourRegistry::Instance() {
    static StateMachineBehaviourRegistry registry;
    return registry;
}

void StateMachineBehaviourRegistry::Register(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(std::string_view name) const {
    // The map's transparent comparison lets the string_view be looked up without building a
    // string.
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

} // namespace engine
