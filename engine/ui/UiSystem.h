#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class Component;
class IPainter;
class RecordingPainter;
class RectTransform;
class UIBehaviour;

// The UI's frame work: the live canvases, the screen size, the text measurer, and the
// canvas update at the end of every frame (screen fit, layout, mesh rebuilds). Also
// keeps the queues of layout roots and graphics waiting for a layout or a mesh rebuild:
// a frame lays out and rebuilds only what changed.
class UiSystem {
public:
    // After the scene's late updates, before the scene frees destroyed objects.
    static constexpr int EndOfFrameOrder = 900;
    static constexpr int UpdateOrder = 25;

    static UiSystem& Instance();
    // Forgets every canvas, the queues and the screen size; resets the event system.
    static void Reset();

    // The screen the canvases fit: the device screen's size until a painter (or a
    // test) sets another.
    Vector2 screenSize() const { return screen_; }
    void SetScreenSize(Vector2 size);

    // Text is measured through this painter: the window sets its own for as long as it
    // lives; without one a recording painter's estimate is used, and a draw without one
    // measures with the painter it draws with.
    void SetTextMeasurer(IPainter* painter);
    bool hasTextMeasurer() const { return measurer_ != nullptr; }
    IPainter& textMeasurer();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Live canvases that draw as batches of their own, in draw order.
    std::vector<Canvas*> Batches() const;
    std::vector<Canvas*> RootCanvases() const;
    unsigned long long NextSerial() { return ++serial_; }

    // Fits the root canvases whose screen, scale or camera changed, lays out the queued
    // layout roots (parents first) and rebuilds dirty meshes.
    void UpdateCanvases();

    // Rebuild queues (elements are dropped from them by UpdateCanvases). A layout root
    // queued while layouts are being rebuilt is dropped when it lies inside the tree
    // being laid out; others are laid out after it.
    void QueueLayout(RectTransform& root);
    void QueueGraphic(Component* element);
    // True while a layout is being rebuilt.
    bool IsRebuildingLayout() const { return rebuilding_ != nullptr; }
    // True while the tree `rect` lies in is being laid out.
    bool IsInsideRebuild(const RectTransform& rect) const;
    // Lays out the tree under `root` at once.
    void RebuildLayoutNow(RectTransform& root);
    // Layout components whose settings the frame checks for changes (UIBehaviour::
    // LayoutSettingsChanged) while they are enabled.
    void Watch(UIBehaviour& behaviour);
    void Unwatch(UIBehaviour& behaviour);
    std::size_t WatchedCount() const { return watched_.size(); }
    std::vector<Component*> LayoutQueue() const;
    std::vector<Component*> GraphicQueue() const;

    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

private:
    UiSystem();
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Component>> layoutQueue_;
    std::vector<Ref<Component>> graphicQueue_;
    std::vector<Ref<UIBehaviour>> watched_;
    Vector2 screen_{0.f};
    IPainter* measurer_ = nullptr;
    std::unique_ptr<RecordingPainter> fallback_;
    RectTransform* rebuilding_ = nullptr;
    unsigned long long serial_ = 0;
    int endHook_ = 0;
    int updateHook_ = 0;
};

} // namespace engine
