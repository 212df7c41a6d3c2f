#include "ui/units/weapon/UIEquipInfo.h"

#include "data/store/RecordType.h"
#include "progression/levels/EquipObj.h"

namespace KV {

UIEquipInfo::UIEquipInfo()
    : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

UIEquipInfo::~UIEquipInfo() = default;

UIEquipInfo* UIEquipInfo::OpenView(const Item&, PageCallback) { return nullptr; }
UIEquipInfo* UIEquipInfo::OpenReplaceFrom(std::int32_t, const Item&, std::function<void()>) { return nullptr; }
UIEquipInfo* UIEquipInfo::OpenReplaceTo(std::int32_t, const Item&, const Item&, PageCallback) { return nullptr; }

void UIEquipInfo::Awake(engine::GameObject* go) { WQUIPage::Awake(go); }
void UIEquipInfo::Active() { WQUIPage::Active(); }
void UIEquipInfo::Hide() { WQUIPage::Hide(); }
void UIEquipInfo::ShowWeapon(const Item&, std::int32_t, bool) {}
void UIEquipInfo::SetTitle(const EquipObj&, bool) {}
void UIEquipInfo::SetAttributes(const EquipObj&, bool) {}
void UIEquipInfo::SetExpendView(const EquipObj&) {}
void UIEquipInfo::UpLevelEquipment(engine::GameObject*) {}
void UIEquipInfo::ReplaceFrom(engine::GameObject*) {}
void UIEquipInfo::ReplaceTo(engine::GameObject*) {}
void UIEquipInfo::ClearTempGos() {}
RecordType UIEquipInfo::ConvertRecordTypeFromConfig(std::int32_t) { return RecordType::None; }
void UIEquipInfo::KillTweens() {}

} // namespace KV
