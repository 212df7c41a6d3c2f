/*
 * Turns the marked classes into system instances and finds them by key. OnInit reads the marks
 * once, so marking must come before it. Dispatchers compare version_ with their own copy to notice
 * that cached system pointers are stale.
 */
#include "core/ecs/EventSystem.h"

#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void EventSystem::OnInit() {
    const auto& marked = EvenSystemAttribute::Marked();
    for (const MarkedClass& m : marked) types.Add(m.attribute->AttributeType, m.classType);
    auto systems = types[typeid(EvenSystemAttribute)];
    if (!systems) return;
    for (const std::type_index& type : *systems) {
        for (const MarkedClass& m : marked) {
            if (m.classType != type) continue;
            std::unique_ptr<IEventSystem> made = m.make();
            // The table holds a raw pointer, so only an accepted system moves into instances_; a
            // refused one is destroyed with made.
            if (AllEventSystems.TryAdd(made->eventType(), made->ClassType(), made->SystemType(), made.get()))
                instances_.push_back(std::move(made));
            break;
        }
    }
    ++version_;
}

void EventSystem::RegisterPellet(std::type_index type, ASingleton& systemPellet) {
    EventSystemPellets.try_emplace(type, &systemPellet);
    systemPellet.Active();
}

void EventSystem::Active() {
    ASingleton::Active();
    for (auto& [type, pellet] : EventSystemPellets) pellet->Active();
}

void EventSystem::EnActive() {
    ASingleton::EnActive();
    for (auto& [type, pellet] : EventSystemPellets) pellet->EnActive();
}

void EventSystem::OnLateDispose() {
    AllEventSystems.Clear();
    types.Clear();
    EventSystemPellets.clear();
    // Makes a dispatcher that is used again drop its cached pointers; the systems themselves stay
    // owned by instances_.
    ++version_;
    ASingleton::OnLateDispose();
}

IEventSystem* EventSystem::FindSystem(CEvent eventType, std::type_index type, EventSystemType kind) const {
    IEventSystem* const* found = AllEventSystems.Find(eventType, type, kind);
    // Find gives the address of the stored pointer, hence the extra dereference.
    return found ? *found : nullptr;
}

} // namespace KV
