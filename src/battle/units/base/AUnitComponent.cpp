#include "battle/units/base/AUnitComponent.h"

#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/language/LanguageVODictionary.h"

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

void AUnitComponent::OnUpdate() {}

void AUnitComponent::ShowView(engine::Transform* tf) {
    if (!tf) return;
    VeiwHudTF_ = tf;
}

void AUnitComponent::DisShowView() { VeiwHudTF_ = nullptr; }

void AUnitComponent::OnDormancy() {
    DisShowView();
    vo_ = nullptr;
    CompMicroDis.clear();
    Discriptions.clear();
    CompName.clear();
}

} // namespace KV
