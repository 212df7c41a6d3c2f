/*
 * Runs the UI's share of each frame through two application hooks: an update that drives the event
 * system and an end-of-frame pass that calls UpdateCanvases. Between those passes, components
 * register canvases, ask to be watched, and queue layout roots or graphics. The pass turns changed
 * settings into layout requests, fits the canvases, lays out the queued roots, and rebuilds meshes
 * last. Everything is held through refs that read null once the object is gone, so each loop
 * checks before use. Queue and watch membership is also marked on the components themselves, and
 * those marks must stay in step with the vectors.
 */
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

// Rounds of layout in one frame: roots marked by another root's layout are laid out
// after it in the same frame, up to this many times; the rest waits for the next frame.
constexpr int LayoutRounds = 4;

// Counts ancestors: 0 for a top object, 2 for a grandchild of one.
int Depth(const Transform& t) {
    int d = 0;
    for (Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}
} // namespace

UiSystem& UiSystem::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new UiSystem());
    return *slot;
}

// The next Instance() call builds a fresh system, which reads the device screen size and adds its
// hooks again.
void UiSystem::Reset() {
    Slot().reset();
    EventSystem::Reset();
}

UiSystem::UiSystem() {
    screen_ = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // The callback captures `this`, so the destructor has to remove the hook.
    endHook_ = Application::Instance().AddEndOfFrame(EndOfFrameOrder, [this] { UpdateCanvases(); });
    updateHook_ = Application::Instance().AddUpdate(UpdateOrder, [] { EventSystem::Instance().Update(); });
}

// Components can outlive the system, so their marks are cleared here. A stale watchSlot_ or
// layoutQueued_ would make Watch or QueueLayout of the next instance return early and ignore them.
UiSystem::~UiSystem() {
    for (auto& r : watched_) {
        if (auto* b = r.get()) b->watchSlot_ = -1;
    }
    for (auto& r : layoutQueue_) {
        if (auto* rt = static_cast<RectTransform*>(r.get())) rt->layoutQueued_ = false;
    }
    Application::Instance().Remove(endHook_);
    Application::Instance().Remove(updateHook_);
}

void UiSystem::SetScreenSize(Vector2 size) {
    // A size with a zero or negative side is ignored and the last usable one stays.
    if (size.x <= 0.f || size.y <= 0.f || size == screen_) return;
    screen_ = size;
    for (auto* c : RootCanvases()) c->FitToScreen();
}

// The painter is borrowed, not owned, so it must be replaced before it dies. Null goes back to the
// fallback painter.
void UiSystem::SetTextMeasurer(IPainter* painter) {
    if (painter == measurer_) return;
    measurer_ = painter;
    // Texts measure anew: every tree is laid out again.
    for (Canvas* c : RootCanvases()) {
        if (auto* rt = c->rectTransform()) QueueLayout(*rt);
    }
}

IPainter& UiSystem::textMeasurer() {
    if (measurer_) return *measurer_;
    if (!fallback_) fallback_ = std::make_unique<RecordingPainter>();
    return *fallback_;
}

// Registering a canvas twice has no effect; entries of dead canvases are dropped on the way.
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
        // Lower sorting orders draw first and equal ones follow their serials: (order 1, serial
        // 7), (0, 9), (0, 3) becomes (0, 3), (0, 9), (1, 7).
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
    // Checked before the layout rounds so that a changed setting is laid out in this same frame.
    for (auto& r : watched_) {
        UIBehaviour* b = r.get();
        if (!b || !b->LayoutSettingsChanged()) continue;
        if (auto* rt = b->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
    }
    for (Canvas* c : RootCanvases()) c->FitIfChanged();
    for (int round = 0; round < LayoutRounds && !layoutQueue_.empty(); ++round) {
        // The queue is taken out whole, so a root queued by a rebuild lands in the emptied member
        // and waits for the next round instead of disturbing this loop.
        std::vector<Ref<Component>> queue = std::move(layoutQueue_);
        layoutQueue_.clear();
        std::vector<std::pair<int, Ref<Component>>> roots;
        roots.reserve(queue.size());
        for (auto& r : queue) {
            auto* rt = static_cast<RectTransform*>(r.get());
            if (!rt) continue;
            // Cleared before any rebuild of this round, so that another root's layout can queue
            // this one again.
            rt->layoutQueued_ = false;
            roots.emplace_back(Depth(*rt), rt);
        }
        // Parents first: a tree laid out whole covers the roots inside it.
        std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Ref<Component>> done;
        for (auto& [depth, ref] : roots) {
            // The ref is read again because an earlier rebuild in this round may have ended the
            // object.
            auto* rt = static_cast<RectTransform*>(ref.get());
            if (!rt || !rt->gameObject().activeInHierarchy()) continue;  // laid out when it shows
            Canvas* canvas = Canvas::RootOf(rt->gameObject());
            if (!canvas || !canvas->isActiveAndEnabled()) continue;  // laid out whole when it shows
            // With queued roots at depth 1 and, inside it, depth 3, the outer one is laid out
            // first and the inner one is skipped. Only roots really rebuilt enter `done`, so a
            // skipped hidden root covers nothing.
            bool covered = std::any_of(done.begin(), done.end(), [rt](const Ref<Component>& d) {
                auto* t = static_cast<RectTransform*>(d.get());
                return t && rt->IsChildOf(*t);
            });
            if (covered) continue;
            RebuildLayoutNow(*rt);
            done.emplace_back(rt);
        }
    }
    // Taken after the layout rounds, so graphics queued by a layout get their mesh this frame.
    // Those queued while meshes rebuild go to the emptied member and wait for the next frame.
    std::vector<Ref<Component>> graphics = std::move(graphicQueue_);
    graphicQueue_.clear();
    for (auto& r : graphics) {
        if (auto* g = dynamic_cast<Graphic*>(r.get()); g && g->isActiveAndEnabled() && g->verticesDirty()) g->Rebuild();
    }
}

void UiSystem::QueueLayout(RectTransform& root) {
    // The flag keeps a root from being queued twice. A root inside the tree being laid out is left
    // out because that layout already covers it.
    if (root.layoutQueued_ || IsInsideRebuild(root)) return;
    root.layoutQueued_ = true;
    layoutQueue_.emplace_back(&root);
}

void UiSystem::Watch(UIBehaviour& b) {
    if (b.watchSlot_ >= 0) return;
    b.watchSlot_ = static_cast<int>(watched_.size());
    watched_.emplace_back(&b);
}

void UiSystem::Unwatch(UIBehaviour& b) {
    int slot = b.watchSlot_;
    // The slot counts only if its entry really refers to this behaviour; otherwise another one's
    // entry would be removed.
    if (slot < 0 || slot >= static_cast<int>(watched_.size()) || watched_[static_cast<std::size_t>(slot)].get() != &b) return;
    b.watchSlot_ = -1;
    auto at = static_cast<std::size_t>(slot);
    // The last entry fills the gap, so removal needs no shifting: with slots 0 to 4, unwatching
    // slot 1 moves the entry of slot 4 there. The moved behaviour must learn its new slot, or its
    // own Unwatch would fail the check above.
    if (at + 1 != watched_.size()) {
        watched_[at] = std::move(watched_.back());
        if (auto* moved = watched_[at].get()) moved->watchSlot_ = slot;
    }
    watched_.pop_back();
}

bool UiSystem::IsInsideRebuild(const RectTransform& rect) const { return rebuilding_ && rect.IsChildOf(*rebuilding_); }

void UiSystem::RebuildLayoutNow(RectTransform& root) {
    // Rebuilds can nest, so the outer root is put back afterwards; setting null instead would make
    // the rest of the outer layout look finished.
    RectTransform* outer = rebuilding_;
    rebuilding_ = &root;
    LayoutRebuilder::Rebuild(root);
    rebuilding_ = outer;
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
