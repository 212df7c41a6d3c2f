#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// Sends an event to the handlers of one kind on an object.
namespace ExecuteEvents {

// The handlers of kind H on `go` that are active and enabled, in component order.
template <typename H>
std::vector<H*> Handlers(GameObject* go) {
    std::vector<H*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (H* h : go->GetComponents<H>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->isActiveAndEnabled()) out.push_back(h);
    }
    return out;
}

template <typename H>
bool CanHandle(GameObject* go) {
    return !Handlers<H>(go).empty();
}

// Calls `f(handler)` for each handler of kind H on `go`; true when there was one.
template <typename H, typename F>
bool Execute(GameObject* go, F f) {
    auto handlers = Handlers<H>(go);
    // A handler may destroy others: check each is still there.
    std::vector<Ref<Component>> refs;
    for (H* h : handlers) refs.emplace_back(dynamic_cast<Component*>(h));
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        if (refs[i].get()) f(*handlers[i]);
    }
    return !handlers.empty();
}

// The nearest object from `go` upwards with a handler of kind H, or null.
template <typename H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        if (CanHandle<H>(&t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Sends to the nearest object upwards that handles H; answers that object or null.
template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* go, F f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, f);
    return target;
}

} // namespace ExecuteEvents
} // namespace engine
