#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/StateMachineBehaviour.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float floatValue = 0.f;
    int intValue = 0;
    bool boolValue = false;
};

// A named state: a clip of `length` seconds, looping or holding its last pose.
struct AnimatorState {
    std::string name;
    float length = 1.f;
    bool loop = false;
    float speed = 1.f;
    // Called each time the state is entered (shared by copies of the animator).
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.f;
};

// From a state (empty: from any state) to another when every condition holds (and,
// with an exit time, once the state has played that fraction of its clip).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
};

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    // Cycles played: 0.5 is half way through the first.
    float normalizedTime = 0.f;
    float length = 0.f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

// Named states and int / float / bool / trigger parameters; playing a state runs its
// clock, and transitions move between states when their conditions hold. Triggers stay
// set until a transition uses them or they are reset. A parameter the game sets that the
// controller does not declare is added with the kind of the setter.
class Animator : public ComponentOf<Animator> {
public:
    Animator();
    void Load(const nlohmann::json& properties) override;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    float speed = 1.f;
    bool applyRootMotion = false;

    static int StringToHash(std::string_view name);

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Whether a trigger is set and not yet used.
    bool IsTriggerSet(const std::string& name) const;
    bool HasParameter(const std::string& name) const { return parameters_.count(name) > 0; }
    const std::map<std::string, AnimatorParameter>& parameters() const { return parameters_; }

    bool HasState(std::string_view name) const;
    // Starts the state at the given point (cycles, 0 = start); an unknown name logs a
    // warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    // The same, named as a blend of `duration` (the view does not blend).
    void CrossFade(std::string_view stateName, float duration, int layer = -1, float normalizedTime = 0.f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Every state entered, oldest first (tests read it).
    const std::vector<std::string>& playedStates() const { return played_; }

    // Advances the clock by `deltaTime` and takes transitions (done each frame on
    // game time while enabled).
    void Evaluate(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    const AnimatorState* Find(std::string_view name) const;
    AnimatorParameter& Param(const std::string& name, AnimatorControllerParameterType type);
    bool Holds(const AnimatorCondition& c) const;
    void Enter(const AnimatorState& state, float normalizedTime);

    std::map<std::string, AnimatorParameter> parameters_;
    std::string current_;
    float normalized_ = 0.f;
    std::vector<std::string> played_;
};

} // namespace engine
