#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Gui.h"

namespace KV {

// Shows the memory figures in a screen corner, sampled at most once every
// `UpdateTime` seconds of calendar time however often the overlay is drawn.
class Ram_Display : public engine::ComponentOf<Ram_Display, engine::GuiDrawer> {
public:
    Ram_Display() = default;
    Ram_Display(const Ram_Display& other);

    float UpdateTime = 1.f;
    // UTC milliseconds of the last sample (0: 1970-01-01, so the first pass samples).
    std::int64_t fireTime = 0;
    int fontSize = 40;
    engine::Vector4 fontColor{0.f, 0.f, 0.f, 1.f};
    engine::GUIStyle bb;

    // In MB (bytes / 1,000,000).
    float TotalReservedMemory = 0.f;
    float TotalAllocatedMemory = 0.f;
    float TotalUnusedReservedMemory = 0.f;
    float ManagedHeapSize = 0.f;
    float ManagedHeapUse = 0.f;
    float AllocatedOutsideHeap = 0.f;

    int SampleCount() const { return samples_; }
    void OnGUI() override;

protected:
    void Awake() override;

private:
    void Sample();
    int samples_ = 0;
};

} // namespace KV
