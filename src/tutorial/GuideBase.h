#pragma once
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideTypes.h"
#include "tutorial/GuideWatchObject.h"

namespace engine {
class GameObject;
}

namespace KV {

class Guidance;
class GuideNode;

// A guide: a chain of steps that leads the player through one screen action. Build
// makes the whole chain from the watch object (every step listening at once); Start
// enters the head; each success of the current step moves on, each failure moves
// back; after the last step the guide ends through the guide system, which runs its
// Tag (its counters) and Exit.
class GuideBase {
public:
    enum class ExType { Next = 0, Last = 1 };

    GuideBase(GuideShapeType guideType, KV::GuideCode guideCode);
    virtual ~GuideBase();
    GuideBase(const GuideBase&) = delete;
    GuideBase& operator=(const GuideBase&) = delete;

    std::unique_ptr<GuideNode> guideHead;
    GuideShapeType guideType;
    // The mask panel in use, taken on the first step.
    engine::Ref<Guidance> maskPrefabs;
    GuideNode* curNode = nullptr;
    int executeIndex = 0;

    KV::GuideCode GuideCode() const { return guideCode_; }

    // Builds the chain from the watch object. False, with the reason in `error`, when
    // a target the guide needs is missing; nothing is hooked then.
    virtual bool Build(const GuideWatchObject& watch, std::string& error) = 0;
    virtual void UnTag() = 0;
    virtual void Tag() = 0;

    // Makes `node` the head of the chain; returns it.
    GuideNode* Add(std::unique_ptr<GuideNode> node);
    void Start();
    void Execute(ExType exType);
    void NextNodeCall(engine::GameObject* target);
    void FailureTickCall(engine::GameObject* target);
    // Asks the guide system to end this guide with its Tag.
    void End();
    // Hides the mask and strips the chain's listeners from their targets. The current
    // step's own Exit does not run.
    void Exit();

private:
    Guidance* PickMask();

    KV::GuideCode guideCode_;
};

} // namespace KV
