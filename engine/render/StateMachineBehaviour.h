#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code that an animator state carries: the animator calls it when it enters the state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
};

// Type name -> factory, so that animator states in templates can name behaviours of
// any library (a name registered twice keeps the last factory).
class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::shared_ptr<StateMachineBehaviour>()>;

    static StateMachineBehaviourRegistry& Instance();

    template <typename T>
    void Register(std::string name) {
        Register(std::move(name), [] { return std::shared_ptr<StateMachineBehaviour>(std::make_shared<T>()); });
    }
    void Register(std::string name, Factory factory);
    // A new behaviour of the named kind, or null for an unknown name.
    std::shared_ptr<StateMachineBehaviour> Create(std::string_view name) const;

private:
    StateMachineBehaviourRegistry() = default;
    std::map<std::string, Factory, std::less<>> factories_;
};

} // namespace engine
