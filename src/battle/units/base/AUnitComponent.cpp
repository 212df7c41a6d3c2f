/*
 * Fills a pooled component from its record, keeps its icon over an anchor transform, and empties
 * it again on dormancy. ViewHudTF_ doubles as the shown flag: OnUpdate moves the icon only while
 * it is set.
 */
#include "battle/units/base/AUnitComponent.h"

#include "contracts/IBattlePresentation.h"
#include "contracts/Services.h"

#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVO.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

void AUnitComponent::Init(const ComponentVO& vo) {
    // Only the address is kept, so the record must outlive the component's use, up to OnDormancy.
    vo_ = &vo;
    CompName = Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(vo.Name);
    CompMicroDis.clear();
    Descriptions = vo.Describe;
    unitComponentType_ = static_cast<KV::UnitComponentType>(vo.IdentifyType);
    quality_ = vo.Quality;
    id_ = vo.ID;
    Unique = vo.Unique;
    Icon = vo.Icon;
    SellPrice = vo.StarPrice;
}

void AUnitComponent::OnUpdate() {
    if (!ViewHudTF_) return;
    Services::Get<IBattlePresentation>().PlaceComponentIcon(UniqueID(), ViewHudTF_->position());
}

void AUnitComponent::ShowView(engine::Transform* tf) {
    if (!tf) return;
    // The anchor is read again on each update, so DisShowView must run before the transform is
    // destroyed.
    ViewHudTF_ = tf;
    // Without the views, or without their icon view, the component shows none.
    Services::Get<IBattlePresentation>().ShowComponentIcon(UniqueID(), Icon, tf->position());
}

void AUnitComponent::DisShowView() {
    if (ViewHudTF_) Services::Get<IBattlePresentation>().HideComponentIcon(UniqueID());
    ViewHudTF_ = nullptr;
}

void AUnitComponent::OnDormancy() {
    // The icon is hidden first, since a pooled component must not keep an anchor from its last
    // use.
    DisShowView();
    vo_ = nullptr;
    CompMicroDis.clear();
    Descriptions.clear();
    CompName.clear();
}

} // namespace KV
