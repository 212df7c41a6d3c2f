#include "battle/units/base/AUnitComponent.h"

#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVO.h"
#include "core/media/SpriteDictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/framework/hud/HUD.h"
#include "ui/framework/hud/UIHud.h"
#include "ui/framework/page/WQUIPage.h"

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

namespace {
constexpr const char* ViewTag = "ComponentView";
} // namespace

void AUnitComponent::OnUpdate() {
    if (VeiwHudTF_) HUD::SetTo3DPos<engine::Image>(this, VeiwHudTF_->position(), ViewTag);
}

void AUnitComponent::ShowView(engine::Transform* tf) {
    if (!tf) return;
    VeiwHudTF_ = tf;
    // A missing HUD page or template leaves the component without its icon.
    if (UIHud* hud = WQUIPage::GetPage<UIHud>())
        HUD::Register<engine::Image>(this, hud->ComponentView.get(), ViewTag, UIHud::Self);
    HUD::SetTo3DPos<engine::Image>(this, tf->position(), ViewTag);
    const std::string sprite = "comp" + std::to_string(Icon);
    HUD::SetValue<engine::Image>(
        this,
        [&sprite](engine::Image* image) {
            engine::Transform* face = image->transform().Find("Face");
            engine::Image* icon = face ? face->gameObject().GetComponent<engine::Image>() : nullptr;
            if (icon) icon->SetSprite(SpriteDictionary::GetUISprite(sprite));
        },
        ViewTag);
}

void AUnitComponent::DisShowView() {
    if (VeiwHudTF_) HUD::Recycle<engine::Image>(this, ViewTag);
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
