#include "ui/lobby/top/TopPagesRegistration.h"

#include "core/hub/SingletonHub.h"
#include "ui/battle/links/LobbyLinks.h"
#include "data/store/RecordCentre.h"
#include "engine/scene/Transform.h"
#include "ui/framework/page/WQUIPageRegistry.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UIShortcut.h"
#include "ui/lobby/top/UITop.h"

namespace KV {
namespace {

// The bar, shown when it is not yet.
UITop* Bar() { return WQUIPage::GetOrShow<UITop>(); }

} // namespace

void RegisterTopPages() {
    WQUIPageRegistry::Register<UITop>();
    WQUIPageRegistry::Register<UIShortcut>();

    LobbyLinks& links = Singleton<LobbyLinks>::Dock();
    links.ShowWealthBar = [](const LobbyLinks::Types& types, bool isBGOn, engine::TextAnchor anchor,
                             const LobbyLinks::Tags& tags) {
        if (UITop* bar = Bar()) bar->OnShow(types, isBGOn, anchor, tags);
    };
    links.ShowWealthBarCount = [](const LobbyLinks::Types& types, std::int32_t count, bool isBGOn,
                                  engine::TextAnchor anchor, const LobbyLinks::Tags& tags) {
        if (UITop* bar = Bar()) bar->OnShow(types, count, isBGOn, anchor, tags);
    };
    links.CloseWealthBar = [] {
        if (UITop* bar = WQUIPage::GetPage<UITop>()) bar->CloseBanner();
    };
    links.HideWealthBar = [] { WQUIPage::ClosePage<UITop>(); };
    links.WealthCell = [](RecordType type, std::int32_t tag) -> engine::Transform* {
        UITop* bar = WQUIPage::GetPage<UITop>();
        if (!bar || !bar->gameObject()) {
            // The bar is built on its first showing; a target asked for before that
            // builds it without leaving it on screen.
            bar = WQUIPage::ShowPage<UITop>();
            if (bar) WQUIPage::ClosePage(bar);
        }
        return bar ? bar->GetWealthTopUITF(type, tag) : nullptr;
    };
    links.OpenShortcut = [](RecordType type, bool showTip) { UIShortcut::Open(type, showTip); };
    links.FlyEffect = [](RecordType type, std::int32_t value, engine::Transform* from) {
        UILobby* lobby = WQUIPage::GetPage<UILobby>();
        if (lobby && lobby->gameObject()) lobby->FlyEffect(type, value, from ? &from->gameObject() : nullptr);
        else RecordCentre::GetRecord(type, value, 0);
    };
}

} // namespace KV
