/*
 * Draws three lines of memory figures and refreshes them on a wall-clock interval. OnGUI runs the
 * interval check on each pass and calls Sample when it has expired; in between it redraws the
 * stored figures. Awake prepares the text style, and Sample renews it, so a changed colour or size
 * reaches the style with the next sample.
 */
#include "core/helpers/Ram_Display.h"

#include "core/helpers/Fps_Display.h"
#include "engine/core/WallClock.h"
#include "engine/render/MemoryStats.h"

namespace KV {
namespace {
float Mb(std::int64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / 1000000.0); }
} // namespace

// Copies the settings alone: fireTime, the figures and the sample count start afresh, so a copy
// samples on its first pass.
Ram_Display::Ram_Display(const Ram_Display& o)
    : engine::ComponentOf<Ram_Display, engine::GuiDrawer>(o),
      UpdateTime(o.UpdateTime),
      fontSize(o.fontSize),
      fontColor(o.fontColor) {}

void Ram_Display::Awake() {
    bb = engine::GUIStyle{};
    bb.drawBackground = false;
    bb.textColor = fontColor;
    bb.fontSize = fontSize;
}

void Ram_Display::Sample() {
    ++samples_;
    TotalReservedMemory = Mb(engine::MemoryStats::TotalReserved());
    TotalAllocatedMemory = Mb(engine::MemoryStats::TotalAllocated());
    TotalUnusedReservedMemory = Mb(engine::MemoryStats::TotalUnusedReserved());
    ManagedHeapSize = Mb(engine::MemoryStats::ManagedHeapSize());
    ManagedHeapUse = Mb(engine::MemoryStats::ManagedHeapUsed());
    // Both operands must already be refreshed, or the difference would mix two samples.
    AllocatedOutsideHeap = TotalAllocatedMemory - ManagedHeapUse;
    bb.textColor = fontColor;
    bb.fontSize = fontSize;
}

void Ram_Display::OnGUI() {
    std::int64_t now = engine::WallClock::Get().UtcMilliseconds();
    if (static_cast<double>(now - fireTime) > static_cast<double>(UpdateTime) * 1000.0) {
        fireTime = now;
        Sample();
    }
    const float f = static_cast<float>(fontSize);
    engine::Gui::Label({0.f, 0.f, 100.f, 40.f}, "总内存：" + DecimalText(TotalReservedMemory) + "MB", bb);
    engine::Gui::Label({0.f, f, 100.f, 40.f}, "已占用内存：" + DecimalText(TotalAllocatedMemory) + "MB", bb);
    engine::Gui::Label({0.f, 2.f * f, 100.f, 40.f}, "空闲中内存：" + DecimalText(TotalUnusedReservedMemory) + "MB", bb);
}

} // namespace KV
