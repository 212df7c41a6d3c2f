/*
 * Runs the life of a pooled visual effect. The constructor clones the prefab, Init applies a
 * record and starts the life timer, OnUpdate follows attached transforms, and Terminate notifies
 * listeners and hands the effect to the hub. OnDormancy then strips what belonged to that use, so
 * the clone can be shown again; OnDispose destroys it for good.
 */
#include "battle/combat/effects/AEffect.h"

#include "contracts/IBattleManager.h"
#include "battle/combat/effects/EffectGOPrefDictionary.h"
#include "core/ecs/Hub.h"
#include "core/media/GOPool.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace KV {

AEffect::AEffect(EffectType effectType, const std::type_info& type)
    : AEntity(EntityType::Effect, type), effectType(effectType), concreteType(type) {
    const engine::GameObject* prefab = nullptr;
    // Without a prefab the effect exists but has no object, which is why the methods below test
    // TF() or GO() first.
    if (!Singleton<EffectGOPrefDictionary>::Dock().GetPrefabTyType(effectType, prefab) || !prefab) return;
    if (engine::GameObject* clone = GameObjectExtension::Clone(prefab, false)) {
        SetGO(clone);
        originalScale = prefab->transform().localScale();
    }
}

AEffect::~AEffect() {
    // The timer's callback captures this effect, so it must not outlive it.
    if (hasLifeHandle) lifeHandle.Cancel();
}

void AEffect::SetRange(float) {}

void AEffect::SetPosition(const glm::vec3& pos) {
    if (engine::Transform* t = TF()) t->SetPosition(pos);
}

void AEffect::SetDirection(const glm::vec3& dir) {
    if (engine::Transform* t = TF()) t->SetRotation(engine::math::LookRotation(dir, engine::math::Up()));
}

void AEffect::Terminate() {
    // Listeners are told before the recycling, while the effect still holds its state; dormancy
    // empties the list.
    OnTerminate.Invoke(*this);
    Singleton<Hub<AEffect>>::Dock().Recycle(InstanceID(), concreteType);
}

void AEffect::Init(const EffectVO& effectVO) {
    if (engine::Transform* t = TF()) t->SetLocalScale(originalScale);
    vo = effectVO;
    SetLifeTime(effectVO.Life);
}

void AEffect::SetLifeTime(float time) {
    // A new life time replaces the running one. Without the cancel, the earlier timer would still
    // end the effect at its old moment.
    if (hasLifeHandle) lifeHandle.Cancel();
    if (time <= 0.f) {
        curLifeStyle = LifeStyle::UnLimited;
    } else {
        curLifeStyle = LifeStyle::Limited;
        lifeHandle = qo_Timer::Handle{};
        hasLifeHandle = true;
        qo_Timer::In(time, qo_Timer::Callback([this] { Terminate(); }), &lifeHandle);
    }
    lifeTime = time;
    lifeExistLength = 0.f;
}

void AEffect::OnAwake() {
    if (!Enable()) SetEnable(true);
    SetState(EffectState::Start);
}

void AEffect::OnUpdate() {
    // Counts the time shown; the end of life comes from the timer, not from this value.
    lifeExistLength += engine::Time::deltaTime();
    engine::Transform* t = TF();
    if (!t) return;
    // Sits 0.1 above the followed transform. Position and rotation are followed independently and
    // may come from different transforms.
    if (engine::Transform* follow = attachedPosTF.get()) t->SetPosition(follow->position() + glm::vec3(0.f, 0.1f, 0.f));
    if (engine::Transform* turn = attachedRotateTF.get()) t->SetRotation(turn->rotation());
}

void AEffect::OnDormancy() {
    OnTerminate.Clear();
    if (hasLifeHandle) {
        lifeHandle.Cancel();
        hasLifeHandle = false;
    }
    SetState(EffectState::Terminate);
    attachedPosTF.reset();
    curLifeStyle = LifeStyle::None;
    lifeTime = 0.f;
    lifeExistLength = 0.f;
    // The fight's follow lists hold this effect, so it leaves both before fight_ is cleared.
    if (fight_) fight_->MapView().DetachUnitEffectPosByEffect(this);
    attachedRotateTF.reset();
    if (fight_) fight_->MapView().DetachUnitEffectRotateByEffect(this);
    fight_ = nullptr;
    if (engine::Transform* t = TF()) {
        // Undoes any scaling from this use, then parks the object under the pool's parent so that
        // it does not stay tied to a scene object.
        t->SetLocalScale(originalScale);
        t->SetParent(&GOPool::PoolParentTF(), true);
    }
    if (Enable()) SetEnable(false);
    vo.reset();
}

void AEffect::SetState(EffectState effectState, const std::any&) { curState_ = effectState; }

void AEffect::SetRenderTex() {}

void AEffect::OnDispose() {
    originalScale = glm::vec3(1.f);
    if (engine::GameObject* g = GO()) GameObjectExtension::Destroy(g, -1.f);
    SetGO(nullptr);
    AEntity::OnDispose();
}

} // namespace KV
