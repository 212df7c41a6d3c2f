#include "battle/units/base/AUnitComponent.h"

#include "battle/units/base/IUnitHud.h"

#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

void AUnitComponent::Init(const ComponentVO& vo) {
    vo_ = &vo;
    CompName = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(vo.Name);
    CompMicroDis.clear();
    Discriptions = vo.Describe;
    unitComponentType_ = static_cast<KV::UnitComponentType>(vo.IdentifyType);
    quality_ = vo.Quality;
    id_ = vo.ID;
    Unique = vo.Unique;
    Icon = vo.Icon;
    SellPrice = vo.StarPrice;
}

void AUnitComponent::OnUpdate() {
    if (!VeiwHudTF_) return;
    if (IUnitHud* hud = IUnitHud::Installed()) hud->PlaceComponentIcon(UniqueID(), VeiwHudTF_->position());
}

void AUnitComponent::ShowView(engine::Transform* tf) {
    if (!tf) return;
    VeiwHudTF_ = tf;
    // Without the views, or without their icon view, the component shows none.
    if (IUnitHud* hud = IUnitHud::Installed()) hud->ShowComponentIcon(UniqueID(), Icon, tf->position());
}

void AUnitComponent::DisShowView() {
    if (VeiwHudTF_)
        if (IUnitHud* hud = IUnitHud::Installed()) hud->HideComponentIcon(UniqueID());
    VeiwHudTF_ = nullptr;
}

void AUnitComponent::OnDormancy() {
    DisShowView();
    vo_ = nullptr;
    CompMicroDis.clear();
    Discriptions.clear();
    CompName.clear();
}

} // namespace KV
