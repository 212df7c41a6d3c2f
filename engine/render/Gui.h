#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

// How an overlay label looks.
struct GUIStyle {
    int fontSize = 14;
    Vector4 textColor{0.f, 0.f, 0.f, 1.f};
    bool drawBackground = false;
    Vector4 backgroundColor{0.f, 0.f, 0.f, 0.5f};
    TextAlign alignment = TextAlign::UpperLeft;
};

// Base of components that draw an immediate-mode overlay: while enabled, OnGUI is
// called during every overlay pass and may call the Gui drawing functions.
class GuiDrawer : public Component {
public:
    virtual void OnGUI() = 0;

protected:
    GuiDrawer() = default;
    GuiDrawer(const GuiDrawer&) = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Gui;
    std::uint64_t order_ = 0;
};

// The immediate-mode overlay: rectangles in screen pixels from the top left. Drawing
// calls do nothing outside an overlay pass.
class Gui {
public:
    static void Label(const PixelRect& position, const std::string& text, const GUIStyle& style = {});
    // Runs OnGUI of every enabled drawer, in enabling order, drawing with `painter`
    // (the window adds this as the overlay pass of the render pipeline).
    static void DrawOverlay(IPainter& painter);
    // Overlay passes run so far.
    static std::uint64_t passCount();
    static bool InPass();
};

} // namespace engine
