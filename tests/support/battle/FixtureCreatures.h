#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/units/creatures/AWarrior.h"
#include "battle/units/creatures/MoverExecuter.h"
#include "core/helpers/Utils.h"
#include "core/hub/Source.h"
#include "core/hub/qo_Timer.h"
#include "engine/path/PathAgentComponent.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV::doubles {

// A mover driven by the test: its flags and readings are plain fields, it records the
// orders it gets, runs role-switch callbacks at the next timer tick as the grid mover
// does, and answers reach questions at once by `answer` or holds them for the test.
class ScriptedMover : public MoverExecuter {
public:
    struct Question {
        std::uint64_t id = 0;
        PathLengthCallback callback;
    };

    bool IsEnable() const override { return enable; }
    bool IsStatic() const override { return glm::length(velocity) < 0.05f; }
    bool IsStarted() const override { return started; }
    bool IsStopped() const override { return stopped; }
    bool IsBlocked() const override { return blocked; }
    bool HasPath() const override { return started; }
    bool CanMove() const override { return canMove; }
    void CanMove(bool value) override { canMove = value; }
    float MoveSpeed() const override { return speed; }
    float AngularSpeed() const override { return angularSpeed; }
    glm::vec3 MoveVectorVelocity() const override { return velocity; }
    float MoveVelocity() const override { return std::abs(velocity.x) + std::abs(velocity.y) + std::abs(velocity.z); }
    void SetDestiny(const glm::vec3& des) override {
        destiny = des;
        orders.push_back("SetDestiny");
    }
    glm::vec3 EndPathPosition() const override { return started ? endPath : Utils::max; }
    void SetPathPriority(std::int32_t p) override { priority = p; }
    void TurnToAgent(TurnCallback callback) override {
        orders.push_back("TurnToAgent");
        Complete(std::move(callback));
    }
    void TurnToObstacle(TurnCallback callback) override {
        orders.push_back("TurnToObscale");
        Complete(std::move(callback));
    }
    void MoveToTarget(const glm::vec3& pos) override {
        orders.push_back("MoveToTarget");
        moveTargets.push_back(pos);
        started = startOnMove;
        stopped = false;
        blocked = false;
    }
    void SetMoveSpeed(float s) override { speed = s; }
    void StopClear() override {
        orders.push_back("StopClear");
        started = false;
        stopped = true;
        blocked = false;
    }
    void CalculatePathLength(IMoverOwner* owner, AUnit* target, PathLengthCallback callback) override {
        if (!owner || !target || owner->IsSearchBreak()) return;
        asked.push_back(target->UniqueID());
        if (!holdAnswers) {
            const auto [able, length] = answer ? answer(target) : std::pair<bool, float>{false, Utils::maxfloat};
            callback(target->UniqueID(), able, length);
            return;
        }
        questions.push_back({target->UniqueID(), std::move(callback)});
    }
    void Release() override {
        orders.push_back("Release");
        handle.Cancel();
    }
    void Reset() override { orders.push_back("Reset"); }

    // Answers the oldest held question.
    void AnswerFirst(bool able, float length) {
        if (questions.empty()) return;
        Question q = std::move(questions.front());
        questions.erase(questions.begin());
        q.callback(q.id, able, length);
    }
    std::size_t Count(const std::string& order) const {
        std::size_t n = 0;
        for (const auto& o : orders) n += o == order;
        return n;
    }

    bool enable = true, started = false, stopped = false, blocked = false, canMove = false;
    bool startOnMove = true;
    bool holdAnswers = false;
    float speed = 1.3f, angularSpeed = 360.f;
    glm::vec3 velocity{0.f}, destiny{0.f}, endPath{0.f};
    std::int32_t priority = 0;
    std::vector<std::string> orders;
    std::vector<glm::vec3> moveTargets;
    std::vector<std::uint64_t> asked;
    std::vector<Question> questions;
    std::function<std::pair<bool, float>(AUnit*)> answer;

private:
    void Complete(TurnCallback callback) {
        if (!callback) return;
        qo_Timer::NextFrameExecute(qo_Timer::Callback(std::move(callback), "ScriptedMover.Complete"), &handle);
    }
    qo_Timer::Handle handle;
};

// A melee or ranged warrior (by its record) walking with a ScriptedMover.
class ScriptedCreature : public AWarrior {
public:
    KV_FRAMEWORK_PARENT(ScriptedCreature, AWarrior)
    ScriptedCreature() : AWarrior(WarriorType::Melee, "ScriptedCreature") {}
    // The mover of the current use; none outside the battle flow.
    ScriptedMover* mover = nullptr;

protected:
    std::unique_ptr<MoverExecuter> NewMover() override {
        auto m = std::make_unique<ScriptedMover>();
        mover = m.get();
        return m;
    }
    void OnDormancy() override {
        AWarrior::OnDormancy();
        mover = nullptr;
    }
};

// A creature template filed under `name` among the creature templates: "Pivot" 0.5 up,
// "HitPos" 0.8 up, "Hud" 2 up, "Body", "FirePos" 1 up, a capsule collider and a rigid
// body; an animator with an "attack" state of `attackClip` seconds when that is above
// 0; a path agent (on the root, so that it walks the creature) of `agentSpeed` units a
// second when that is above 0.
inline void AddCreatureTemplate(const std::string& name, float attackClip = 0.f, float agentSpeed = 0.f) {
    std::shared_ptr<engine::GameObject> t = engine::GameObject::CreateTemplate(name);
    auto* capsule = t->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.f);
    t->AddComponent<engine::Rigidbody>()->isKinematic = true;
    if (attackClip > 0.f) {
        auto* animator = t->AddComponent<engine::Animator>();
        engine::AnimatorState idle;
        idle.name = "idle";
        engine::AnimatorState attack;
        attack.name = "attack";
        attack.length = attackClip;
        animator->states = {idle, attack};
        animator->defaultState = "idle";
    }
    auto child = [&](const char* childName, const glm::vec3& at) {
        std::unique_ptr<engine::GameObject> c = engine::GameObject::CreateTemplate(childName);
        c->transform().SetLocalPosition(at);
        engine::GameObject* raw = c.get();
        t->AddTemplateChild(std::move(c));
        return raw;
    };
    child("Pivot", {0.f, 0.5f, 0.f});
    child("HitPos", {0.f, 0.8f, 0.f});
    child("Hud", {0.f, 2.f, 0.f});
    child("Body", {0.f, 0.f, 0.f});
    child("FirePos", {0.f, 1.f, 0.f});
    if (agentSpeed > 0.f) t->AddComponent<engine::PathAgentComponent>()->agent().maxSpeed = agentSpeed;
    if (!Source::Battle::UnitMonsterPrefabs) Source::Battle::UnitMonsterPrefabs.emplace();
    (*Source::Battle::UnitMonsterPrefabs)[name] = std::move(t);
}

} // namespace KV::doubles
