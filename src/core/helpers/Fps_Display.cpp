/*
 * Counts frames against real time and draws the resulting rate as a GUI label. Awake builds the
 * style from the font fields, Update refreshes m_FPS once per interval, and OnGUI only draws the
 * last result.
 */
#include "core/helpers/Fps_Display.h"

#include <charconv>

#include "engine/core/Time.h"

namespace KV {

std::string DecimalText(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

Fps_Display::Fps_Display() { WantUpdate(); }

// Only the settings are copied; counters, start time and style begin fresh, so a copy measures for
// itself.
Fps_Display::Fps_Display(const Fps_Display& o)
    : engine::ComponentOf<Fps_Display, engine::GuiDrawer>(o),
      bOpenFPSDisplay(o.bOpenFPSDisplay),
      m_UpdateShowDeltaTime(o.m_UpdateShowDeltaTime),
      fontSize(o.fontSize),
      fontColor(o.fontColor),
      UpdateTime(o.UpdateTime) {}

void Fps_Display::Awake() {
    bb = engine::GUIStyle{};
    bb.drawBackground = false;
    bb.textColor = fontColor;
    bb.fontSize = fontSize;
}

void Fps_Display::Update() {
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // The first update sets the time base, so time before it is not counted.
    if (!started_) {
        started_ = true;
        m_LastUpdateShowTime = now;
    }
    if (!bOpenFPSDisplay) return;
    ++m_FrameUpdate;
    float elapsed = now - m_LastUpdateShowTime;
    // The second test prevents a division by zero when the interval is 0. Six frames in 0.1 s give
    // 60.
    if (elapsed >= m_UpdateShowDeltaTime && elapsed > 0.f) {
        m_FPS = static_cast<float>(m_FrameUpdate) / elapsed;
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = now;
    }
}

std::string Fps_Display::Label() const { return "FPS：" + DecimalText(m_FPS); }

void Fps_Display::OnGUI() { engine::Gui::Label({0.f, 120.f, 200.f, 200.f}, Label(), bb); }

} // namespace KV
