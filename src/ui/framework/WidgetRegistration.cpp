/*
 * Enters the scroll, layout and effect widgets into the engine's shared component registry, each
 * under a string name. RegisterUiFrameworkComponents fills the same registry, so the names of both
 * functions live side by side and none is repeated between them.
 */
#include "ui/framework/WidgetRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/framework/effect/GradientAlpha.h"
#include "ui/framework/effect/GradientColor.h"
#include "ui/framework/effect/SimpleUIMove.h"
#include "ui/framework/effect/UIAddMove.h"
#include "ui/framework/effect/UIGradient.h"
#include "ui/framework/effect/UIGradientExtension.h"
#include "ui/framework/effect/UIMeshReBuildingTest.h"
#include "ui/framework/effect/UITextGradient.h"
#include "ui/framework/effect/UItoWorldFilter.h"
#include "ui/framework/layout/ElementFilter.h"
#include "ui/framework/layout/LayoutHorizontalElementFilter.h"
#include "ui/framework/layout/LayoutVerticalElementFilter.h"
#include "ui/framework/layout/LayoutVerticalScrollViewHeightAutoExpand.h"
#include "ui/framework/layout/SelfContentSizeFitter.h"
#include "ui/framework/scroll/GridScroller.h"
#include "ui/framework/scroll/ScrollPageTool.h"
#include "ui/framework/scroll/ScrollRectEx.h"
#include "ui/framework/scroll/ScrollRectWithDragEvent.h"
#include "ui/framework/scroll/ScrollRectWithDragEventWithAnotherDragPanel.h"
#include "ui/framework/scroll/SelfScrollView.h"
#include "ui/framework/scroll/UUICenterOnChild.h"

namespace KV {

void RegisterUiWidgetComponents() {
    // Bound by reference so that the entries land in the shared instance and not in a copy.
    auto& r = engine::ComponentRegistry::Instance();
    // Each string repeats the spelling of its type. The compiler does not compare the two, so a
    // typing slip would still build.
    r.Register<ScrollRectEx>("ScrollRectEx");
    r.Register<ScrollRectWithDragEvent>("ScrollRectWithDragEvent");
    r.Register<ScrollRectWithDragEventWithAnotherDragPanel>("ScrollRectWithDragEventWithAnotherDragPanel");
    r.Register<SelfScrollView>("SelfScrollView");
    r.Register<UUICenterOnChild>("UUICenterOnChild");
    r.Register<GridScroller>("GridScroller");
    r.Register<ScrollPageTool>("ScrollPageTool");

    r.Register<LayoutHorizontalElementFilter>("LayoutHorizontalElementFilter");
    r.Register<LayoutVerticalElementFilter>("LayoutVerticalElementFilter");
    r.Register<ElementFilter>("ElementFilter");
    // Acts beyond its own object: with a height of 300 and an offiex of 20, its parent becomes 320
    // high.
    r.Register<SelfContentSizeFitter>("SelfContentSizeFitter");
    r.Register<LayoutVerticalScrollViewHeightAutoExpand>("LayoutVerticalScrollViewHeightAutoExpand");

    // Has shared state besides its instances, which ResetUiFrameworkState resets through
    // ResetShared.
    r.Register<UIAddMove>("UIAddMove");
    r.Register<SimpleUIMove>("SimpleUIMove");
    r.Register<UIGradient>("UIGradient");
    r.Register<UIGradientExtension>("UIGradientExtension");
    r.Register<UItoWorldFilter>("UItoWorldFilter");
    r.Register<UIMeshReBuildingTest>("UIMeshReBuildingTest");
    r.Register<GradientColor>("GradientColor");
    r.Register<GradientAlpha>("GradientAlpha");
    r.Register<UITextGradient>("UITextGradient");
}

} // namespace KV
