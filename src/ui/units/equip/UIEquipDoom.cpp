#include "ui/units/equip/UIEquipDoom.h"

#include "progression/levels/EquipSystem.h"

namespace KV {

UIEquipDoom::UIEquipDoom()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

UIEquipDoom::~UIEquipDoom() { ComposeResultHandle.Cancel(); }

UIEquipDoom* UIEquipDoom::OpenShow() { return nullptr; }
UIEquipDoom* UIEquipDoom::OpenEquip(AUnit*, std::int32_t, std::function<void()>) { return nullptr; }
UIEquipDoom* UIEquipDoom::OpenReplace(std::int32_t, const Item&) { return nullptr; }

void UIEquipDoom::Awake(engine::GameObject* go) { WQUIPage::Awake(go); }
void UIEquipDoom::Active() { WQUIPage::Active(); }
void UIEquipDoom::Hide() { WQUIPage::Hide(); }
void UIEquipDoom::SetState(EquipDoomState, bool) {}
void UIEquipDoom::Back() {}
BagController::ClickDelegate UIEquipDoom::GetClickEvent(EquipDoomState) { return {}; }
bool UIEquipDoom::ActiveFitForShow(const EquipObj&) { return true; }
bool UIEquipDoom::ActiveFitForEquip(const EquipObj&) { return false; }
bool UIEquipDoom::ActiveFitForReplace(const EquipObj&) { return false; }
bool UIEquipDoom::ActiveFitForCompose(const EquipObj&) { return false; }
bool UIEquipDoom::ActiveFitForDecompose(const EquipObj&) { return false; }
void UIEquipDoom::UpdateBagController(EquipDoomState, Filter) {}
void UIEquipDoom::RefreshViewCell(BagEquipCellData*, engine::GameObject*) {}
void UIEquipDoom::ClearTempData() {}
void UIEquipDoom::RefreshStateAndSwapOperateWeapons() {}
RecordType UIEquipDoom::ConvertRecordTypeFromConfig(std::int32_t type) { return EquipSystem::ConvertRecordTypeFromConfig(type); }
void UIEquipDoom::ActiveFitEquipUIGO(engine::GameObject*, bool) {}
void UIEquipDoom::ClickToShowInfoDataClick(BagEquipCellData*, engine::GameObject*) {}
void UIEquipDoom::ClickToEquipDataClick(BagEquipCellData*, engine::GameObject*) {}
void UIEquipDoom::ClickToReplaceDataClick(BagEquipCellData*, engine::GameObject*) {}
void UIEquipDoom::ClickToSelectToComposeDataClick(BagEquipCellData*, engine::GameObject*) {}
void UIEquipDoom::ClickToSelectToDecomposeDataClick(BagEquipCellData*, engine::GameObject*) {}
void UIEquipDoom::RefreshComposeView() {}
void UIEquipDoom::ComposeEquipment(engine::GameObject*) {}
void UIEquipDoom::ShowComposeEffect(const Item&, const Item&) {}
void UIEquipDoom::HideComposeEffect() {}
void UIEquipDoom::DecomposeEquipment(engine::GameObject*) {}
void UIEquipDoom::OpenDecomposeEquipmentConfirmPanel() {}
void UIEquipDoom::CloseDecomposeEquipmentConfirmPanel(engine::GameObject*) {}
void UIEquipDoom::ConfirmDecompose(engine::GameObject*) {}
bool UIEquipDoom::EquipPageData(AUnit*&, std::int32_t&) const { return false; }
void UIEquipDoom::SelectCell(BagEquipCellData*, bool) {}

} // namespace KV
