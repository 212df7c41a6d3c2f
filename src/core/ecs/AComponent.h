#pragma once
#include <cstdint>
#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "core/ecs/ComponentType.h"
#include "core/ecs/FrameworkType.h"
#include "core/ecs/IComponent.h"
#include "core/ecs/IPoolObject.h"
#include "core/ecs/ObjectPool.h"
#include "core/hub/AObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KV {

// A pooled framework object that may show a scene object (its view), sit under a
// parent component and own child components, which it takes from and hands back to
// their pools. Children and parent are reached only while their pools still own them,
// so a component never touches an object that is gone.
class AComponent : public AObject, public IComponent, public IPoolObject {
public:
    KV_FRAMEWORK_PARENT(AComponent, AObject)

    KV::ComponentType ComponentType() const override { return m_ComponentType; }
    std::type_index Type() const override { return m_Type; }

    bool Enable() const override { return enable; }
    // A change calls OnEnable or OnDisable, then stores the flag; the same value does nothing.
    void SetEnable(bool value) override;

    bool Active() const override { return active_; }
    void SetActive(bool value) override { active_ = value; }

    engine::GameObject* GO() const override { return go.get(); }
    engine::Transform* TF() const override { return tf.get(); }
    engine::Transform* Pivot() const override { return pivot.get(); }
    // Attaches a scene object (none detaches). A former object hands its parent to the
    // new one and goes back to the scene-object pool.
    void SetGO(engine::GameObject* value);

    AComponent* Parent() const override;
    // With TFLink, this transform goes under the parent's (world placement kept).
    void SetParent(AComponent* component, bool TFLink) override;
    void SetTFParent(engine::Transform* transform);

    // Takes a T from its pool, makes this its parent and files it.
    template <typename T>
    T& AddComponent(bool TFLink = false, const std::function<void(T&)>& preCallback = {});
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    std::vector<AComponent*> GetComponents() const override;
    // Takes the child out of its table and hands it back to its pool.
    template <typename T>
    void RemoveComponent(T& iComponent);
    template <typename T>
    void RemoveComponents();
    void ClearComponents() override;

    // Destroys the scene object at once, hands every child back, marks the object disposed.
    void OnDispose() override;

protected:
    AComponent(KV::ComponentType componentType, const std::type_info& type);

    virtual void OnEnable();
    virtual void OnDisable();

private:
    struct Child {
        AComponent* component;
        std::uint64_t instanceId;
        std::type_index type;
    };
    using Table = OrderedMap<std::uint64_t, Child>;

    static bool Alive(std::type_index type, std::uint64_t instanceId);
    static bool Alive(const Child& child) { return Alive(child.type, child.instanceId); }
    void File(AComponent& child, std::type_index type);
    void HandBack(const Child& child);

    KV::ComponentType m_ComponentType;
    OrderedMap<std::type_index, Table> Components;
    bool active_ = false;
    std::type_index m_Type;
    bool enable = false;
    engine::Ref<engine::Transform> tf;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::GameObject> go;
    AComponent* parent = nullptr;
    std::uint64_t parentId_ = 0;
    std::type_index parentType_;
};

template <typename T>
T& AComponent::AddComponent(bool TFLink, const std::function<void(T&)>& preCallback) {
    static_assert(std::is_base_of_v<AComponent, T>, "children are components");
    T& child = Singleton<ObjectPool>::Dock().Create<T>(preCallback);
    child.SetParent(this, TFLink);
    File(child, typeid(T));
    return child;
}

template <typename T>
T* AComponent::GetComponent() const {
    const Table* table = Components.get(typeid(T));
    if (!table) return nullptr;
    for (const auto& [uid, child] : *table)
        if (Alive(child)) return static_cast<T*>(child.component);
    return nullptr;
}

template <typename T>
std::vector<T*> AComponent::GetComponents() const {
    std::vector<T*> out;
    if (const Table* table = Components.get(typeid(T)))
        for (const auto& [uid, child] : *table)
            if (Alive(child)) out.push_back(static_cast<T*>(child.component));
    return out;
}

template <typename T>
void AComponent::RemoveComponent(T& iComponent) {
    Table* table = Components.get(typeid(T));
    if (!table) return;
    const Child* child = table->get(iComponent.UniqueID());
    if (!child || child->component != &iComponent) return;
    Child gone = *child;
    table->erase(iComponent.UniqueID());
    HandBack(gone);
}

template <typename T>
void AComponent::RemoveComponents() {
    Table* table = Components.get(typeid(T));
    if (!table) return;
    std::vector<Child> children;
    for (const auto& [uid, child] : *table) children.push_back(child);
    table->clear();
    for (const Child& c : children) HandBack(c);
}

} // namespace KV
