#include <memory>

#include "ui/lobby/mall/LobbyMall.h"
#include "ui/lobby/shell/UILobby.h"

// The lobby page's mall operations: the shop panel (LobbyMall) is made on first use.

namespace KV {
namespace {

LobbyMall& MallOf(UILobby& page) {
    if (!page.mall) page.mall = std::make_shared<LobbyMall>(page);
    return *page.mall;
}

} // namespace

void UILobby::InitMall() { MallOf(*this).InitMall(); }
void UILobby::RefreshGiftClocks() { MallOf(*this).RefreshGiftClocks(); }
void UILobby::RefreshTreasureBox() { MallOf(*this).RefreshTreasureBox(); }
void UILobby::RefreshLevelBoxBtn() { MallOf(*this).RefreshLevelBoxBtn(); }
void UILobby::SetDailySellCounting() { MallOf(*this).SetDailySellCounting(); }

} // namespace KV
