/*
 * Draws one frame of the UI: it passes the painter's size to the UiSystem, updates the canvases,
 * and then draws the collected items in list order.
 */
#include "engine/ui/UIRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

void UIRenderer::Draw(IPainter& painter) {
    UiSystem& ui = UiSystem::Instance();
    ui.SetScreenSize(painter.Size());
    // Without a measurer of its own (the window's), the UI measures with this painter
    // while it draws.
    bool borrowed = !ui.hasTextMeasurer();
    if (borrowed) ui.SetTextMeasurer(&painter);
    ui.UpdateCanvases();
    float height = ui.screenSize().y;
    for (const UiDrawItem& item : CollectDrawList()) {
        if (!item.drawn || item.alpha <= 0.f) continue;
        UiPaint paint{painter, item.alpha, height, item.root};
        if (item.clip) {
            // Skipped before the clip is pushed, so each push keeps its matching pop.
            if (item.clip->width <= 0.f || item.clip->height <= 0.f) continue;
            painter.PushClip(paint.ToPixels(*item.clip));
        }
        item.graphic->Draw(paint);
        if (item.clip) painter.PopClip();
    }
    // The borrowed painter is given back, so the UiSystem does not hold on to it after the draw.
    if (borrowed) ui.SetTextMeasurer(nullptr);
}

int UIRenderer::AddToPipeline() {
    return RenderPipeline::Instance().AddPass(RenderPipeline::UiOrder, [](IPainter& p) { Draw(p); });
}

} // namespace engine
