#include "ui/lobby/shell/UILobby.h"

#include <utility>

#include "data/model/Model.h"
#include "data/store/SaveObject.h"

// The lobby's world map: the world cards, the map container with its progress bar,
// and the Start, Restart and Continue buttons.

namespace KV {

void UILobby::FindWorldParts() {}
void UILobby::BindWorldControls() {}
void UILobby::InitWorld() {}
void UILobby::RefreshWorldInfo() {}
void UILobby::SetWorldIdx(int idx) { normalWorldId = idx + 1; }
void UILobby::SetWorldScrollViewValue(int, bool) {}
void UILobby::SetStrengthStatus() {}
void UILobby::ShowMapContainerWorld() {}
void UILobby::LeaveLobby(Action action, bool) {
    if (action) action();
}
void UILobby::OnStartClick() {}
void UILobby::OnRestartClick() {}
void UILobby::OnContinueClick() {}
void UILobby::NormalDeployAction() {}
void UILobby::NormalContinueAction() {}
void UILobby::ReEntry() {}
void UILobby::OnUnitIconClick(std::int32_t) {}
void UILobby::OnWorldInfoClick(std::int32_t) {}
void UILobby::OnWorldBeginDrag() {}
void UILobby::OnWorldDrag() {}
void UILobby::OnWorldEndDrag(engine::Vector2) {}
void UILobby::OnWorldValueChanged() {}

int UILobby::WorldProgress(std::int32_t) { return 0; }
bool UILobby::WorldLocked(std::int32_t worldId) { return worldId > Model::NormalSave().MaxMap; }

} // namespace KV
