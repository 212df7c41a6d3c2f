#pragma once
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace KV {

// A scroll view nested in other drag receivers (an outer scroll view, a pager): a drag
// along an axis this view does not scroll goes to the receivers above it instead, so
// that a vertical list inside a horizontal panel still lets the panel turn. It also
// reports its horizontal position when it moved by 0.01 or more.
class ScrollRectEx : public engine::ComponentOf<ScrollRectEx, engine::ScrollRect> {
public:
    ScrollRectEx() { WantUpdate(); }
    // A copy takes the settings; the ancestor cache and the drag state start afresh.
    ScrollRectEx(const ScrollRectEx& other) : ComponentOf(other) {}

    // The current drag goes to the ancestors instead of this view.
    bool routeToParent = false;
    engine::UIEvent<float> OnHorizontalNormalizedPositionCallBack;
    float lastHorizontalNormalizedPosition = 0.f;
    // The pointer position at the latest drag event.
    engine::Vector3 PosOnStartDrag{0.f};
    // Called at the end of a drag with the pointer's movement since the last drag event.
    std::function<void(engine::Vector2)> OnEndDragCallBack;

    // Calls `action` on every handler of kind T on the ancestors (nearest first, each
    // object's components in order) whose object is active in itself. The handlers are
    // looked up on the first call for a kind and kept from then on.
    template <typename T>
    void DoForParents(const std::function<void(T&)>& action);

    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Update() override;

private:
    std::unordered_map<std::type_index, std::vector<engine::Ref<engine::Component>>> parentsTypes;
};

template <typename T>
void ScrollRectEx::DoForParents(const std::function<void(T&)>& action) {
    auto key = std::type_index(typeid(T));
    auto found = parentsTypes.find(key);
    if (found == parentsTypes.end()) {
        std::vector<engine::Ref<engine::Component>> handlers;
        for (engine::Transform* at = transform().parent(); at; at = at->parent()) {
            for (T* handler : at->gameObject().template GetComponents<T>()) {
                if (auto* component = dynamic_cast<engine::Component*>(handler)) handlers.emplace_back(component);
            }
        }
        found = parentsTypes.emplace(key, std::move(handlers)).first;
    }
    // A handler may change the hierarchy: walk a copy and skip what is gone.
    auto handlers = found->second;
    for (const auto& ref : handlers) {
        engine::Component* component = ref.get();
        if (!component || !component->gameObject().activeSelf()) continue;
        if (auto* handler = dynamic_cast<T*>(component)) action(*handler);
    }
}

} // namespace KV
