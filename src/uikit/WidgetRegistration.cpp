/*
 * Binds the widget classes to the string names that page templates use, in one function that keeps
 * no state of its own.
 */
#include "uikit/WidgetRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "uikit/effect/GradientAlpha.h"
#include "uikit/effect/GradientColor.h"
#include "uikit/effect/SimpleUIMove.h"
#include "uikit/effect/UIAddMove.h"
#include "uikit/effect/UIGradient.h"
#include "uikit/effect/UIGradientExtension.h"
#include "uikit/effect/UIMeshReBuildingTest.h"
#include "uikit/effect/UITextGradient.h"
#include "uikit/effect/UItoWorldFilter.h"
#include "uikit/layout/ElementFilter.h"
#include "uikit/layout/LayoutHorizontalElementFilter.h"
#include "uikit/layout/LayoutVerticalElementFilter.h"
#include "uikit/layout/LayoutVerticalScrollViewHeightAutoExpand.h"
#include "uikit/layout/SelfContentSizeFitter.h"
#include "uikit/scroll/GridScroller.h"
#include "uikit/scroll/ScrollPageTool.h"
#include "uikit/scroll/ScrollRectEx.h"
#include "uikit/scroll/ScrollRectWithDragEvent.h"
#include "uikit/scroll/ScrollRectWithDragEventWithAnotherDragPanel.h"
#include "uikit/scroll/SelfScrollView.h"
#include "uikit/scroll/UUICenterOnChild.h"

namespace KV {

void RegisterUiWidgetComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    // Template argument and string are independent of each other: the compiler checks the type,
    // but a misspelt string still builds and registers the component under the wrong name.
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
    r.Register<SelfContentSizeFitter>("SelfContentSizeFitter");
    r.Register<LayoutVerticalScrollViewHeightAutoExpand>("LayoutVerticalScrollViewHeightAutoExpand");

    // UIAddMove keeps its animation state in a static, which ResetUiFrameworkState puts back.
    r.Register<UIAddMove>("UIAddMove");
    r.Register<SimpleUIMove>("SimpleUIMove");
    r.Register<UIGradient>("UIGradient");
    // UIGradientExtension looks for a UIGradient on its own object at its first update and
    // animates nothing without one, so a template naming the extension needs UIGradient as well.
    r.Register<UIGradientExtension>("UIGradientExtension");
    r.Register<UItoWorldFilter>("UItoWorldFilter");
    r.Register<UIMeshReBuildingTest>("UIMeshReBuildingTest");
    // GradientColor and GradientAlpha multiply into the existing vertex colours while
    // UITextGradient overwrites them, so a tint is lost if UITextGradient runs after it on the
    // same mesh.
    r.Register<GradientColor>("GradientColor");
    r.Register<GradientAlpha>("GradientAlpha");
    r.Register<UITextGradient>("UITextGradient");
}

} // namespace KV
