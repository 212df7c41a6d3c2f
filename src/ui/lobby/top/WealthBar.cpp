/*
 * Passes wealth bar requests from other pages on to the one UITop page. The two show calls create
 * or show that page on demand, while the close calls only look for an existing one, so closing a
 * bar that was never made does nothing.
 */
#include "ui/lobby/top/WealthBar.h"

#include "data/store/RecordCentre.h"
#include "engine/scene/Transform.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/UITop.h"

namespace KV {
namespace {

// The bar, shown when it is not yet.
UITop* Bar() { return WQUIPage::GetOrShow<UITop>(); }

} // namespace

void WealthBar::ShowWealthBar(const Types& types, bool isBGOn, engine::TextAnchor anchor, const Tags& tags) {
    if (UITop* bar = Bar()) bar->OnShow(types, isBGOn, anchor, tags);
}

void WealthBar::ShowWealthBarCount(const Types& types, std::int32_t count, bool isBGOn, engine::TextAnchor anchor,
                                   const Tags& tags) {
    if (UITop* bar = Bar()) bar->OnShow(types, count, isBGOn, anchor, tags);
}

// Closes through UITop's slide-out; HideWealthBar closes the page directly, without the slide.
void WealthBar::CloseWealthBar() {
    if (UITop* bar = WQUIPage::GetPage<UITop>()) bar->CloseBanner();
}

void WealthBar::HideWealthBar() { WQUIPage::ClosePage<UITop>(); }

engine::Transform* WealthBar::WealthCell(RecordType type, std::int32_t tag) {
    UITop* bar = WQUIPage::GetPage<UITop>();
    if (!bar || !bar->gameObject()) {
        // The bar is built on its first showing; a target asked for before that
        // builds it without leaving it on screen.
        bar = WQUIPage::ShowPage<UITop>();
        // Closing the page keeps its cells, so the node returned below stays usable as a target
        // while the bar is hidden.
        if (bar) WQUIPage::ClosePage(bar);
    }
    return bar ? bar->GetWealthTopUITF(type, tag) : nullptr;
}

void WealthBar::OpenShortcut(RecordType type, bool showTip) { UIShortcut::Open(type, showTip); }

// Without a built lobby page there is nothing to fly across, so the value goes straight to the
// record under tag 0.
void WealthBar::FlyEffect(RecordType type, std::int32_t value, engine::Transform* from) {
    UILobby* lobby = WQUIPage::GetPage<UILobby>();
    if (lobby && lobby->gameObject()) lobby->FlyEffect(type, value, from ? &from->gameObject() : nullptr);
    else RecordCentre::GetRecord(type, value, 0);
}

} // namespace KV
