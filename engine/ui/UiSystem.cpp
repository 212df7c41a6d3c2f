#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/RecordingPainter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::unique_ptr<UiSystem>& Slot() {
    // The loop is made first so that it outlives the instance, whose end unhooks it.
    Application::Instance();
    static std::unique_ptr<UiSystem> instance;
    return instance;
}

template <typename T>
void Prune(std::vector<Ref<T>>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<T>& r) { return !r.get(); }), v.end());
}
} // namespace

UiSystem& UiSystem::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new UiSystem());
    return *slot;
}

void UiSystem::Reset() {
    Slot().reset();
    EventSystem::Reset();
}

UiSystem::UiSystem() {
    screen_ = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    endHook_ = Application::Instance().AddEndOfFrame(EndOfFrameOrder, [this] { UpdateCanvases(); });
    updateHook_ = Application::Instance().AddUpdate(UpdateOrder, [] { EventSystem::Instance().Update(); });
}

UiSystem::~UiSystem() {
    Application::Instance().Remove(endHook_);
    Application::Instance().Remove(updateHook_);
}

void UiSystem::SetScreenSize(Vector2 size) {
    if (size.x <= 0.f || size.y <= 0.f || size == screen_) return;
    screen_ = size;
    for (auto* c : RootCanvases()) c->FitToScreen();
}

IPainter& UiSystem::textMeasurer() {
    if (measurer_) return *measurer_;
    if (!fallback_) fallback_ = std::make_unique<RecordingPainter>();
    return *fallback_;
}

void UiSystem::Register(Canvas* canvas) {
    Prune(canvases_);
    for (auto& c : canvases_) {
        if (c.get() == canvas) return;
    }
    canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [canvas](const Ref<Canvas>& r) { return !r.get() || r.get() == canvas; }),
                    canvases_.end());
}

std::vector<Canvas*> UiSystem::Batches() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_) {
        Canvas* c = r.get();
        if (c && c->isActiveAndEnabled() && c->IsBatchRoot()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial() < b->serial();
    });
    return out;
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_) {
        Canvas* c = r.get();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    return out;
}

void UiSystem::UpdateCanvases() {
    Prune(canvases_);
    for (Canvas* c : RootCanvases()) {
        c->FitToScreen();
        if (auto* rt = c->rectTransform()) {
            rt->Refresh();
            LayoutRebuilder::Rebuild(*rt);
        }
    }
    layoutQueue_.clear();
    std::vector<Ref<Component>> graphics = std::move(graphicQueue_);
    graphicQueue_.clear();
    for (auto& r : graphics) {
        if (auto* g = dynamic_cast<Graphic*>(r.get()); g && g->isActiveAndEnabled() && g->verticesDirty()) g->Rebuild();
    }
}

void UiSystem::QueueLayout(Component* element) {
    for (auto& r : layoutQueue_) {
        if (r.get() == element) return;
    }
    layoutQueue_.emplace_back(element);
}

void UiSystem::QueueGraphic(Component* element) {
    for (auto& r : graphicQueue_) {
        if (r.get() == element) return;
    }
    graphicQueue_.emplace_back(element);
}

std::vector<Component*> UiSystem::LayoutQueue() const {
    std::vector<Component*> out;
    for (auto& r : layoutQueue_) {
        if (auto* c = r.get()) out.push_back(c);
    }
    return out;
}

std::vector<Component*> UiSystem::GraphicQueue() const {
    std::vector<Component*> out;
    for (auto& r : graphicQueue_) {
        if (auto* c = r.get()) out.push_back(c);
    }
    return out;
}

} // namespace engine
