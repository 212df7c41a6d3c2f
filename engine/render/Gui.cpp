/*
 * Draws text overlays in passes: enabled drawers sit in a shared list, and DrawOverlay calls OnGUI
 * on them in enabling order while the painter is set, so Label draws only during a pass.
 */
#include "engine/render/Gui.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct State {
    std::vector<GuiDrawer*> drawers;
    std::uint64_t order = 0;
    IPainter* painter = nullptr;
    std::uint64_t passes = 0;
};
State& S() {
    static State s;
    return s;
}
} // namespace

void GuiDrawer::OnEnable() {
    order_ = ++S().order;
    auto& d = S().drawers;
    if (std::find(d.begin(), d.end(), this) == d.end()) d.push_back(this);
}

void GuiDrawer::OnDisable() {
    auto& d = S().drawers;
    d.erase(std::remove(d.begin(), d.end(), this), d.end());
}

void Gui::Label(const PixelRect& position, const std::string& text, const GUIStyle& style) {
    IPainter* p = S().painter;
    if (!p) return;
    if (style.drawBackground) p->FillRect(position, style.backgroundColor);
    p->DrawText(text, position, style.fontSize, style.textColor, style.alignment);
}

void Gui::DrawOverlay(IPainter& painter) {
    State& s = S();
    ++s.passes;
    // Works on a copy because OnGUI may change the live list; a drawer first enabled during the
    // pass waits for the next one.
    auto drawers = s.drawers;
    std::stable_sort(drawers.begin(), drawers.end(),
                     [](const GuiDrawer* a, const GuiDrawer* b) { return a->order_ < b->order_; });
    s.painter = &painter;
    for (GuiDrawer* d : drawers) {
        // A drawer may switch another off from its OnGUI.
        if (std::find(s.drawers.begin(), s.drawers.end(), d) != s.drawers.end()) d->OnGUI();
    }
    // From here on Label does nothing and InPass is false until the next pass.
    s.painter = nullptr;
}

std::uint64_t Gui::passCount() { return S().passes; }
bool Gui::InPass() { return S().painter != nullptr; }

} // namespace engine
