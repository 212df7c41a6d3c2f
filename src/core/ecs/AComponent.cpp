/*
 * Keeps a component's links to its scene object, parent and children consistent. Links to other
 * components are stored as a pointer together with an instance id and a type, and the pool is
 * asked about that id before the pointer is handed out. Children enter through File and leave
 * through HandBack, which returns them to the pool of their recorded type.
 */
#include "core/ecs/AComponent.h"

#include "core/ecs/SceneObjectReturn.h"
#include "core/hub/TypeName.h"

namespace KV {

AComponent::AComponent(KV::ComponentType componentType, const std::type_info& type)
    : AObject(SimpleTypeName(type)), m_ComponentType(componentType), m_Type(type), parentType_(typeid(void)) {}

void AComponent::SetEnable(bool value) {
    // The flag is stored after the hook, so Enable() still reports the former value while OnEnable
    // or OnDisable runs.
    if (value == enable) return;
    if (value)
        OnEnable();
    else
        OnDisable();
    enable = value;
}

void AComponent::OnEnable() {
    if (engine::GameObject* g = go.get()) g->SetActive(true);
}

void AComponent::OnDisable() {
    if (engine::GameObject* g = go.get()) g->SetActive(false);
}

void AComponent::SetGO(engine::GameObject* value) {
    // Detaching only drops the references; the scene object is neither recycled nor destroyed
    // here.
    if (!value) {
        go.reset();
        tf.reset();
        pivot.reset();
        return;
    }
    engine::GameObject* old = go.get();
    if (old && old != value) {
        // The parent must be copied before the old object is recycled, while its place in the
        // scene can still be read. Attaching the same object again skips this step and only
        // refreshes the transforms.
        value->transform().SetParent(old->transform().parent());
        SceneObjectReturn::Recycle(*old);
    }
    go = value;
    tf = &value->transform();
    engine::Transform* center = value->transform().FindDeep("CenterTF");
    // Without a "CenterTF" descendant the object's own transform serves, so an attached object has
    // a pivot either way.
    pivot = center ? center : &value->transform();
}

// Works from the id and type alone and never dereferences the component. A missing hub, pool set
// or pool counts as not alive, so a query during shutdown gives false.
bool AComponent::Alive(std::type_index type, std::uint64_t instanceId) {
    if (!SingletonHub::HasInstance()) return false;
    ObjectPool* pools = SingletonHub::Instance().Find<ObjectPool>();
    IPool* pool = pools ? pools->FindPool(type) : nullptr;
    return pool && pool->Owns(instanceId);
}

AComponent* AComponent::Parent() const { return parent && Alive(parentType_, parentId_) ? parent : nullptr; }

void AComponent::SetParent(AComponent* component, bool TFLink) {
    parent = component;
    parentId_ = component ? component->InstanceID() : 0;
    // The dynamic type is recorded because Parent() later uses it to find the pool that owns the
    // parent.
    parentType_ = component ? std::type_index(typeid(*component)) : std::type_index(typeid(void));
    if (TFLink && component && TF() && component->TF()) TF()->SetParent(component->TF(), true);
}

void AComponent::SetTFParent(engine::Transform* transform) {
    if (engine::Transform* t = TF()) t->SetParent(transform, true);
}

void AComponent::File(AComponent& child, std::type_index type) {
    // try_emplace keeps an existing entry, so filing the same UniqueID twice leaves the first
    // record.
    Components[type].try_emplace(child.UniqueID(), Child{&child, child.InstanceID(), type});
}

void AComponent::HandBack(const Child& child) { ObjectPool::RecycleObject(child.instanceId, child.type); }

std::vector<AComponent*> AComponent::GetComponents() const {
    std::vector<AComponent*> out;
    for (const auto& [type, table] : Components)
        for (const auto& [uid, child] : table)
            if (Alive(child)) out.push_back(child.component);
    return out;
}

void AComponent::ClearComponents() {
    // The records are copied and the tables emptied before any child is handed back, so no loop
    // over the tables is running while pool code executes.
    std::vector<Child> children;
    for (auto& [type, table] : Components) {
        for (const auto& [uid, child] : table) children.push_back(child);
        table.clear();
    }
    Components.clear();
    for (const Child& c : children) HandBack(c);
}

void AComponent::OnDispose() {
    // The object is destroyed while its reference is still set; resetting first would lose the
    // only handle used here.
    if (engine::GameObject* g = go.get()) engine::Object::Destroy(g);
    go.reset();
    tf.reset();
    pivot.reset();
    ClearComponents();
    AObject::OnDispose();
}

} // namespace KV
