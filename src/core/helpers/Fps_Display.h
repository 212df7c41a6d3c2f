#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Gui.h"

namespace KV {

// Shows the frame rate in a screen corner: frames counted over at least
// `m_UpdateShowDeltaTime` seconds of real time, divided by the time they took.
class Fps_Display : public engine::ComponentOf<Fps_Display, engine::GuiDrawer> {
public:
    Fps_Display();
    Fps_Display(const Fps_Display& other);

    bool bOpenFPSDisplay = true;
    float m_UpdateShowDeltaTime = 0.1f;
    float m_LastUpdateShowTime = 0.f;
    int m_FrameUpdate = 0;
    float m_FPS = 0.f;
    int fontSize = 40;
    engine::Vector4 fontColor{0.f, 0.f, 0.f, 1.f};
    engine::GUIStyle bb;
    std::string FPS_display;
    std::int64_t fireTime = 0;
    float UpdateTime = 1.f;

    // "FPS：" and the rate.
    std::string Label() const;
    void OnGUI() override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool started_ = false;
};

// A number as its shortest decimal text ("60", "59.88024").
std::string DecimalText(float value);

} // namespace KV
