/*
 * Fills the deploy page's hero sheet for one hero. FillHeroSheet binds the widgets only when it is
 * handed a different sheet object, then replaces the callbacks and writes head, weapons and buffs
 * on every call. The callbacks look the page up again when they run, since it may have closed in
 * the meantime.
 */
#include "ui/units/hero/DeployHeroSheet.h"

#include <memory>
#include <type_traits>

#include "battle/units/base/UnitFactory.h"
#include "contracts/Combater.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/battle/deploy/UIDeploy.h"
#include "ui/units/hero/HeroSheet.h"

namespace KV {

// boundTo remembers the object the widgets were taken from; comparing it with the incoming one
// decides whether to bind again.
struct DeployHeroSheet::Bound {
    HeroSheet sheet{HeroSheet::Host::Deploy};
    engine::Ref<engine::GameObject> boundTo;
};

namespace {

engine::GameObject* At(engine::GameObject& sheet, const char* path) {
    engine::Transform* t = sheet.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Gives the game object behind a reference, whether it refers to the object itself or to a
// component on it; null stays null.
template <typename T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
    T* t = ref.get();
    if constexpr (std::is_same_v<T, engine::GameObject>) return t;
    else return t ? &t->gameObject() : nullptr;
}

void BindTo(DeployHeroSheet::Bound& holder, engine::GameObject& sheetGo, UIDeploy* page) {
    HeroSheet::Parts parts;
    if (page) {
        parts.head = ObjectOf(page->HeadTF);
        parts.weapons = ObjectOf(page->weaponTF);
        parts.buffers = ObjectOf(page->heroStrengthenBuffersTF);
        parts.skillTemplate = ObjectOf(page->heroSkillPref);
        parts.info = ObjectOf(page->infoTF);
        // Hands over pointers to members of the page, so this binding is good only as long as that
        // page object lives.
        holder.sheet.Bind(parts, &page->CloseInfoPanelEvent, &page->showInfoHandle);
    } else {
        // Without the page the widgets are found by path under the sheet, and no info panel is
        // bound.
        parts.head = At(sheetGo, "Head");
        parts.weapons = At(sheetGo, "weaponry");
        parts.buffers = At(sheetGo, "strengthen/Buffer/Buffers");
        parts.skillTemplate = At(sheetGo, "strengthen/heroSkill/Skills/item");
        holder.sheet.Bind(parts);
    }
    holder.boundTo = &sheetGo;
}

} // namespace

DeployHeroSheet::DeployHeroSheet() : bound_(std::make_shared<Bound>()) {}

DeployHeroSheet::~DeployHeroSheet() = default;

void DeployHeroSheet::FillHeroSheet(engine::GameObject& sheetGo, const UnitVO& hero) {
    const std::shared_ptr<Bound>& holder = bound_;
    UIDeploy* page = WQUIPage::GetPage<UIDeploy>();
    if (holder->boundTo.get() != &sheetGo) BindTo(*holder, sheetGo, page);
    HeroSheet& sheet = holder->sheet;
    // Copied because the callbacks outlive the reference passed in.
    const UnitVO record = hero;
    sheet.OnSign = [record] {
        if (UIDeploy* deploy = WQUIPage::GetPage<UIDeploy>()) deploy->ShowUnitPrefInfo(record.ID);
    };
    // The bag gets the page's preview unit, built anew from the record.
    sheet.BagHero = [record]() -> AUnit* {
        UIDeploy* deploy = WQUIPage::GetPage<UIDeploy>();
        if (!deploy) return nullptr;
        // The page holds one preview unit, so the old one is recycled before its pointer is
        // overwritten.
        if (deploy->selectHero) UnitFactory::Recycle(deploy->selectHero);
        UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(record.ID);
        vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
        deploy->selectHero = UnitFactory::BuildUnit(vo);
        return deploy->selectHero;
    };
    // The sheet lives inside Bound, so a shared pointer in its own callback would keep both alive
    // for good.
    std::weak_ptr<Bound> weak = holder;
    const auto weapons = [weak, record] {
        if (std::shared_ptr<Bound> h = weak.lock()) h->sheet.SetHeroWeapons(record);
    };
    sheet.AfterEquip = weapons;
    sheet.AfterReplace = weapons;
    sheet.SetHeadInfo(record);
    sheet.SetHeroWeapons(record);
    sheet.SetHeroBufferGroup(record);
}

} // namespace KV
