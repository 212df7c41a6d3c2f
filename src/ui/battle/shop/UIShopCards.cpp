/*
 * Draws the shop's cards and carries out their purchases. ShowShops clones a card per slot, and
 * DrawCard and DrawContent pass it to the method for its kind of goods, which fills the card and
 * hands its purchase step to DrawBuyButton. A purchase asks Shop::CanBuy, pays through Shop::Buy,
 * delivers the goods and then has RefreshBtn check the other cards, since fewer stars are left.
 * The slot, counted from 1, ties everything together: it is the card's sibling index, the key of
 * the per-slot maps and one more than the index in the shop's list.
 */
#include <algorithm>
#include <string>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectType.h"
#include "battle/combat/effects/ParticleFlyEffect.h"
#include "battle/combat/effects/ParticleFlyEffector.h"
#include "battle/units/base/IUnitReadout.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/Combater.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/helpers/ColorHelper.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "data/model/Bag.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "progression/run/Shop.h"
#include "ui/widgets/CallPageParts.h"
#include "contracts/IUnitSheets.h"
#include "contracts/Services.h"
#include "contracts/IWealthBar.h"
#include "ui/battle/shop/UIShop.h"
#include "uikit/popup/UIPopUp.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

constexpr float FlyLife = 5.f;
constexpr const char* FirstLineColor = "#383C48";
constexpr const char* OtherLineColor = "#1E63B9";
constexpr const char* KeywordColor = "#B026C9";

// Records are kept per battle type, so reads and writes must use the same tag. Without a battle
// the tag is that of NormalBattle.
std::int32_t BattleTag() {
    const IBattleModel* battle = Model::Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

// These three read the records at each call, so a click handler sees the values at the time of the
// click and not those at drawing.
std::int32_t Stars() { return RecordCentre::CheckRecord(RecordType::BattleStar, BattleTag()); }
std::int32_t Life() { return RecordCentre::CheckRecord(RecordType::BattleCampHP, BattleTag()); }
std::int32_t MostLife() { return RecordCentre::CheckRecord(RecordType::BattleCampHPMax, BattleTag()); }

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

engine::GameObject* Find(engine::GameObject* parent, const char* path) { return CallPageParts::Find(parent, path); }

void SetShown(engine::GameObject* parent, const char* path, bool shown) {
    if (engine::GameObject* go = Find(parent, path)) go->SetActive(shown);
}

void SetFace(engine::GameObject* content, const std::string& sprite) { CallPageParts::SetSprite(content, "Face/Face", sprite); }

// The click on the card's face and on "ts"; none clears them.
void SetFaceClick(engine::GameObject* content, const std::function<void()>& open) {
    for (const char* path : {"Face", "ts"}) {
        engine::GameObject* target = Find(content, path);
        if (!target) continue;
        UIBaseTrigger* trigger = UIBaseTrigger::Get(target);
        if (open) trigger->onClick.Set([open](engine::GameObject*) { open(); });
        else trigger->onClick.Clear();
    }
}

// Changes look and click together: a disabled button gets the grey material and its trigger stops
// answering, while an enabled one goes back to the image's default material.
void SetBuyLook(engine::GameObject* content, bool enabled) {
    engine::GameObject* buy = Find(content, "buy");
    if (!buy) return;
    if (auto* image = buy->GetComponent<engine::Image>())
        image->SetMaterial(enabled ? nullptr : Source::Public::UIGrayMaterial());
    UIBaseTrigger::Get(buy)->SetEnabled(enabled);
}

// Stars equal to the price are enough: 30 stars pay for a price of 30. This only decides the look
// of the button; the purchase steps ask Shop::CanBuy again.
bool CanPay(const ShopVo& vo) { return vo.ShoppingCount > 0 && Stars() >= vo.price; }

const DropDetailVO* DetailOf(const ShopVo& vo) {
    return Singleton<DropVODictionary>::Dock().GetDropDetailVOByID(vo.dropDetailId);
}

std::string Colored(const char* color, const std::string& text) {
    return std::string("<color=") + color + ">" + text + "</color>";
}

// The clamp keeps the index inside the four colours: a quality of -1 gives the first and 7 gives
// the last.
const char* QualityColor(std::int32_t quality) {
    return UIShop::compColors[static_cast<std::size_t>(std::clamp(quality, 0, 3))];
}

// The slot record of a 1-based slot of the open shop, or none.
const ShopVo* SlotRecord(std::int32_t slot) {
    const Shop* shop = Shop::Obj();
    // Slot 0, which SlotOf gives for no card, is turned away here, as is slot 3 of a shop with two
    // records. The result points into the shop's own list, so handlers fetch it anew and do not
    // store it.
    if (!shop || slot < 1 || static_cast<std::size_t>(slot) > shop->shops.size()) return nullptr;
    return &shop->shops[slot - 1];
}

bool IsEmptySlot(const ShopVo& vo) { return vo.dropDetailId == Shop::NullDropDetailId; }

// Calls `open` before returning and keeps no copy of it, so callers may capture their locals by
// reference.
void OpenFitLink(const char* what, const std::function<void()>& open, bool linked) {
    if (!linked) {
        engine::log::Info("[UI] UIShop: the unit popup is not available yet; the {} is not shown", what);
        return;
    }
    open();
}

// Code points of a UTF-8 text.
std::size_t Length(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte "é" has
    // length 1.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first `count` code points of a UTF-8 text.
std::string Prefix(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Cuts just before the lead byte of the next character, so none is split: the first 2 of
        // "aéb" end at byte 3 and give "aé". A text with no more than `count` characters falls
        // through and is returned whole.
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

} // namespace

// Limits count characters, not bytes. An English text of 71 is cut to 60 plus "...", while one of
// 70 stays whole; in other languages 35 is cut to 32 and 34 stays whole.
UIShop::DetailLine UIShop::FormatDetail(const std::string& text, LanguageArea area) {
    const bool english = area == LanguageArea::English;
    const std::size_t longer = english ? 70 : 34;
    const std::size_t kept = english ? 60 : 32;
    const std::size_t shortLimit = english ? 16 : 8;
    DetailLine line;
    line.fontSize = english ? 20 : 18;
    line.text = Length(text) > longer ? Prefix(text, kept) + "..." : text;
    // Colours the first bracketed keyword, brackets included. This runs after the cut, so the cut
    // cannot fall inside a colour tag; if it removed the closing bracket, the line stays
    // uncoloured.
    const std::size_t open = line.text.find('[');
    if (open != std::string::npos) {
        const std::size_t close = line.text.find(']', open);
        if (close != std::string::npos)
            line.text = line.text.substr(0, open) + "<color=" + KeywordColor + ">" +
                        line.text.substr(open, close - open + 1) + "</color>" + line.text.substr(close + 1);
    }
    // The colour tags count here too. They add 23 characters, more than either limit, so a line
    // with a coloured keyword is aligned middle-left however short it is.
    line.middleLeft = Length(line.text) > shortLimit;
    return line;
}

std::string UIShop::GetUnitName(const UnitVO& vo) {
    // A FunctionType of 2 with icon 14 gives "tower_14".
    switch (vo.FunctionType) {
    case 1:
    case 2:
    case 10: return "tower_" + std::to_string(vo.Icon);
    case 100:
    case 400: return "troop_" + std::to_string(vo.Icon);
    case 1000: return "deliver_" + std::to_string(vo.Icon);
    default: return "";
    }
}

// Holds only for cards placed by ShowShops, which gives card i the sibling index i + 1. Moving a
// card among its siblings would change the slot it sells.
std::int32_t UIShop::SlotOf(const engine::GameObject* card) { return card ? card->transform().GetSiblingIndex() : 0; }

engine::GameObject* UIShop::ContentOf(engine::GameObject* card) { return Find(card, "CardContent"); }

void UIShop::ShowShops(Shop* shop) {
    // Without a shop there is nothing to sell, so the page closes and the battle goes to stand-by.
    // Active tests isActivated afterwards for this case.
    if (!shop) {
        engine::log::Info("[UI] UIShop: no shop is open for this node; back to the run map");
        WQUIPage::ClosePage(this);
        if (IBattleModel* battle = Model::Battle(); battle && battle->Manager()) battle->StandBy();
        return;
    }
    ReleaseShopUnits();
    // Shown again without closing first: the cards are built anew all the same.
    DestroyCards();
    const std::int32_t tag = BattleTag();
    IWealthBar& lobby = Services::Get<IWealthBar>();
    lobby.ShowWealthBarCount({RecordType::BattleStar}, 3, true, engine::TextAnchor::MiddleLeft, {tag});
    // ShowShopComponent keeps the first target record it finds for a slot, so old ones must go
    // before new offers are drawn.
    componentShots.clear();
    if (PanelTF) {
        PanelTF->SetActive(true);
        PanelTF->transform().SetLocalScale(engine::Vector3(0.f));
        // Kept in tweens_ so that KillTweens can stop it when the opening sequence takes over or
        // the page is hidden.
        tweens_.push_back(engine::Tweens::Scale(PanelTF->transform(), 1.f, 0.1f));
    }
    engine::GameObject* pref = cardConTFPref.get();
    if (!pref) return;
    const std::size_t count = std::min(MaxCards, shop->shops.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* card = GameObjectExtension::Clone(pref, pref->transform().parent(), true);
        card->SetActive(true);
        // Must be set before DrawCard, because the drawing methods read their slot from the
        // sibling index.
        card->transform().SetSiblingIndex(static_cast<int>(i) + 1);
        // The order matters: RefreshBtn and RefreshUnityComp take position k in this list for slot
        // k + 1.
        cardContentTFs.emplace_back(card);
        DrawCard(card, &shop->shops[i]);
    }
}

void UIShop::DrawCard(engine::GameObject* card, const ShopVo* vo) {
    engine::GameObject* content = ContentOf(card);
    // A slot without goods keeps its card but shows "CardNull" in place of the content. The hidden
    // content also makes RefreshBtn pass over it.
    const bool empty = !vo || IsEmptySlot(*vo);
    SetShown(card, "CardNull", empty);
    if (content) content->SetActive(!empty);
    if (!empty && content) DrawContent(content, *vo);
}

void UIShop::DrawContent(engine::GameObject* content, const ShopVo& vo) {
    switch (vo.shType) {
    case ShopType::ShopUnitCom:
    case ShopType::ShopHeroCom: ShowShopComponent(content, vo); break;
    case ShopType::ShopComHeal: ShowShopRestoreHp(content, vo); break;
    case ShopType::ShopMagic: ShowShopMagic(content, vo); break;
    case ShopType::ShopUnit: ShowShopUnit(content, vo); break;
    case ShopType::ShopUnitContrCom: ShowShopUnitContrCom(content, vo); break;
    default: engine::log::Info("[UI] UIShop: slot goods of kind {} have no card; left empty", static_cast<int>(vo.shType));
    }
}

// The look set here follows price and stock alone. A card with further conditions must call
// SetBuyLook again afterwards, as the component card does.
void UIShop::DrawBuyButton(engine::GameObject* content, const ShopVo& vo, Buy buy) {
    CallPageParts::SetText(content, "buy/Text", std::to_string(vo.price));
    SetBuyLook(content, CanPay(vo));
    if (engine::GameObject* button = Find(content, "buy"))
        UIBaseTrigger::Get(button)->onClick.Set([buy = std::move(buy)](engine::GameObject*) { buy(); });
}

// Purchases call this before they redraw the card, so the sprite that flies is that of the item
// just sold. A missing image or target is passed on as null, and BuyEcffer then does nothing.
void UIShop::FlyFrom(engine::GameObject* content) {
    engine::GameObject* face = Find(content, "Face/Face");
    auto* image = face ? face->GetComponent<engine::Image>() : nullptr;
    engine::GameObject* target = deployInfoButton_.get();
    BuyEcffer(image ? image->sprite() : nullptr, content ? &content->transform() : nullptr,
              target ? &target->transform() : nullptr);
}

void UIShop::ShowShopRestoreHp(engine::GameObject* content, const ShopVo& vo) {
    SetFace(content, "huifu");
    SetFaceClick(content, {});
    CallPageParts::SetText(content, "Title", Language(RestoreHpTitle));
    for (const char* path : {"ts", "CompPanel/Title2", "slotView", "buyCount"}) SetShown(content, path, false);
    SetDetail(content, static_cast<std::int32_t>(vo.shType), {Language(RestoreHpDetail)});
    // This card counts as sold out when life is full, whatever its stock.
    SetShown(content, "solded", Life() >= MostLife());
    engine::GameObject* card = content->transform().parent() ? &content->transform().parent()->gameObject() : nullptr;
    const std::int32_t slot = SlotOf(card);
    DrawBuyButton(content, vo, Guarded([content, slot](UIShop& page) {
                      // Life is tested again at the click, so that no stars are spent when it is
                      // already full.
                      if (Life() >= MostLife() || !Shop::CanBuy(slot)) return;
                      const ShopVo* bought = SlotRecord(slot);
                      // Looked up before Shop::Buy, from the slot record as it stands before the
                      // sale.
                      const DropDetailVO* detail = bought ? DetailOf(*bought) : nullptr;
                      if (!Shop::Buy(slot)) return;
                      const std::int32_t tag = BattleTag();
                      // Consuming a negative amount adds life. The sum may pass the maximum and is
                      // cut back below: a life of 3 out of 5 with a reward of 4 becomes 7 and then
                      // 5.
                      RecordCentre::ConsumeRecord(RecordType::BattleCampHP, -(detail ? detail->RewardValue : 0), tag);
                      page.FlyFrom(content);
                      if (Life() >= MostLife()) RecordCentre::SetRecord(RecordType::BattleCampHP, MostLife(), tag);
                      page.ShowHpCount();
                      SetShown(content, "solded", Life() >= MostLife());
                      page.RefreshBtn(content, nullptr);
                  }));
}

void UIShop::ShowShopMagic(engine::GameObject* content, const ShopVo& vo) {
    const DropDetailVO* detail = DetailOf(vo);
    const std::int32_t magicId = detail ? detail->RewardValue : 0;
    const MagicVODictionary& table = Singleton<MagicVODictionary>::Dock();
    std::int32_t level = 0;
    // Perks of kind 2 are offered one level above the one held: level 3 to a run that holds level
    // 2, and level 1 to a run that holds none. Other kinds are looked up at level 0.
    if (table.GetMagicKind(magicId) == 2) {
        const IBattleModel* battle = Model::Battle();
        const MagicObject* run = battle ? battle->MagicObj() : nullptr;
        const MagicVO* held = run ? run->GetMagicVoByMagicId(magicId) : nullptr;
        level = held ? held->Level + 1 : 1;
    }
    const MagicVO* record = table.GetMagicVOByMagicId(magicId, level);
    // Reached for an unknown perk or when the table has no such level, for example no next one.
    // Hiding the content leaves no buy button to press, and RefreshBtn skips the card.
    if (!record) {
        engine::log::Info("[UI] UIShop: perk {} has no level {}; its card shows nothing", magicId, level);
        content->SetActive(false);
        return;
    }
    SetFace(content, "magic_" + std::to_string(record->Icon));
    SetFaceClick(content, {});
    CallPageParts::SetText(content, "Title", Language(record->Name));
    for (const char* path : {"CompPanel/Title2", "slotView", "ts", "buyCount"}) SetShown(content, path, false);
    SetShown(content, "solded", vo.ShoppingCount <= 0);
    SetDetail(content, static_cast<std::int32_t>(vo.shType), {Language(record->Describe)});
    const std::int32_t slot = SlotOf(&content->transform().parent()->gameObject());
    DrawBuyButton(content, vo, Guarded([content, slot, magicId, level](UIShop& page) {
                      // Nothing is delivered unless Shop::Buy succeeds. The perk and level given
                      // are those captured when the card was drawn, so the player gets what the
                      // card showed.
                      if (!Shop::CanBuy(slot) || !Shop::Buy(slot)) return;
                      page.FlyFrom(content);
                      if (IBattleModel* battle = Model::Battle())
                          if (MagicObject* run = battle->MagicObj()) run->AddNewMagic(magicId, level);
                      // Comes after AddNewMagic, because the redraw works out the next level from
                      // the perk now held.
                      if (const ShopVo* updated = SlotRecord(slot)) page.ShowShopMagic(content, *updated);
                      page.RefreshBtn(content, nullptr);
                  }));
}

void UIShop::ShowShopUnit(engine::GameObject* content, const ShopVo& vo) {
    UnitVO record = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(vo.uid);
    const std::int32_t slot = SlotOf(&content->transform().parent()->gameObject());
    // One preview unit is built per slot and kept across redraws, so buying the same card again
    // does not build another. A failed build stores nothing, and the face click then finds no
    // unit.
    if (!shopUnitS.contains(slot))
        if (IBattleManager* manager = Manager(); AUnit* unit = UnitFactory::BuildUnit(manager ? &manager->Body() : nullptr, record))
            shopUnitS[slot] = unit;
    CallPageParts::SetText(content, "Title", Language(record.Name));
    SetFace(content, GetUnitName(record));
    // The record is captured by value because the local one is gone by the time of the click. The
    // unit is looked up by slot instead, since ReleaseShopUnits may have recycled it.
    SetFaceClick(content, Guarded([slot, record](UIShop& page) {
                     IUnitSheets& fit = Services::Get<IUnitSheets>();
                     if (record.isHeroCreatureUnitVO()) {
                         OpenFitLink("hero panel", [&] { fit.SetShowHeroFit(record); }, true);
                         return;
                     }
                     auto it = page.shopUnitS.find(slot);
                     AUnit* unit = it == page.shopUnitS.end() ? nullptr : it->second;
                     OpenFitLink("unit sheet", [&] { fit.OnShowUnitProperty(unit, "", false, {}, {}); },
                                 unit);
                 }));
    SetShown(content, "slotView", false);
    SetShown(content, "CompPanel/Title2", false);
    SetDetail(content, static_cast<std::int32_t>(vo.shType), {Language(record.Synopsis)});
    // "Left: {0}"; a text without its place for the number shows the number alone.
    std::string count = Language(BuyCountFormat);
    // With 2 left, "Left: {0}" becomes "Left: 2"; the 3 is the length of the placeholder.
    if (const auto at = count.find("{0}"); at != std::string::npos)
        count.replace(at, 3, std::to_string(vo.ShoppingCount));
    else
        count = std::to_string(vo.ShoppingCount);
    CallPageParts::SetText(content, "buyCount", count);
    SetShown(content, "buyCount", vo.ShoppingCount > 0);
    SetShown(content, "solded", vo.ShoppingCount <= 0);
    const std::int32_t uid = vo.uid;
    DrawBuyButton(content, vo, Guarded([content, slot, uid](UIShop& page) {
                      // The order of the tests matters: the bench is checked for a free place
                      // before Shop::Buy takes payment, so a full bench costs no stars.
                      if (!page.RequestUnitCachePermission() || !Shop::CanBuy(slot) || !Shop::Buy(slot)) {
                          if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(BenchFullTip);
                          return;
                      }
                      // The unit goes to the bench first and the bench is saved next; saving
                      // earlier would leave the new unit out of the save.
                      page.PushUnitCacheTroop(uid);
                      page.SaveUnitCache();
                      page.FlyFrom(content);
                      if (const ShopVo* updated = SlotRecord(slot)) page.ShowShopUnit(content, *updated);
                      page.RefreshBtn(content, nullptr);
                  }));
}

void UIShop::ShowShopUnitContrCom(engine::GameObject* content, const ShopVo& vo) {
    const DropDetailVO* detail = DetailOf(vo);
    const std::int32_t componentId = detail ? detail->RewardValue : 0;
    const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
    // An unknown component leaves the face, title and detail lines empty; the price and the buy
    // button are still drawn.
    SetFace(content, record ? "comp" + std::to_string(record->Icon) : "");
    SetFaceClick(content, {});
    CallPageParts::SetText(content, "Title", record ? Colored(QualityColor(record->Quality), Language(record->Name)) : "");
    for (const char* path : {"CompPanel/Title2", "slotView", "ts", "buyCount"}) SetShown(content, path, false);
    SetShown(content, "solded", vo.ShoppingCount <= 0);
    std::vector<std::string> lines;
    if (record)
        for (std::int32_t id : record->Describe) lines.push_back(Language(id));
    SetDetail(content, static_cast<std::int32_t>(vo.shType), lines);
    const std::int32_t slot = SlotOf(&content->transform().parent()->gameObject());
    DrawBuyButton(content, vo, Guarded([content, slot, componentId](UIShop& page) {
                      // As for units, a place on the bench is required before payment, because the
                      // component is stored there and not mounted at once.
                      if (!page.RequestUnitCachePermission() || !Shop::CanBuy(slot) || !Shop::Buy(slot)) {
                          if (UIPopUp* popup = WQUIPage::ShowPage<UIPopUp>()) popup->SetTips(BenchFullTip);
                          return;
                      }
                      page.PushUnitContrComCache(componentId);
                      page.SaveUnitCache();
                      page.FlyFrom(content);
                      if (const ShopVo* updated = SlotRecord(slot)) page.ShowShopUnitContrCom(content, *updated);
                      page.RefreshBtn(content, nullptr);
                  }));
}

void UIShop::ShowShopComponent(engine::GameObject* content, const ShopVo& vo) {
    const DropDetailVO* detail = DetailOf(vo);
    const ComponentVO* record =
        Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(detail ? detail->RewardValue : 0);
    const std::int32_t slot = SlotOf(&content->transform().parent()->gameObject());
    // A redraw builds a new component for the slot, so the old one is recycled first. Otherwise
    // the map entry would be overwritten and the old component never returned to its factory.
    if (auto old = shopComponents_.find(slot); old != shopComponents_.end()) {
        UnitComponentFactory::Recycle(old->second);
        shopComponents_.erase(old);
    }
    AUnitComponent* component = record ? UnitComponentFactory::BuildCannonComponent(*record) : nullptr;
    if (component) {
        // BuyComponent later reads the receiving unit from the component itself, through
        // ToSetUnit.
        component->PlanToSetUnit(vo.uid);
        shopComponents_[slot] = component;
    }
    // try_emplace keeps the record already stored for the slot, so redraws show the same target
    // until ShowShops clears the map. References into a std::map stay valid when other slots are
    // added.
    const UnitVO& target = componentShots.try_emplace(slot, Singleton<UnitVODictionary>::Dock().GetUnitVOByID(vo.uid))
                               .first->second;
    CallPageParts::SetText(content, "Title", Language(target.Name));
    SetFace(content, GetUnitName(target));
    const std::int32_t uid = vo.uid;
    // Captures ids and not pointers: the line-up previews and the slot's component may both be
    // replaced between drawing and click.
    SetFaceClick(content, Guarded([slot, uid](UIShop& page) {
                     auto unit = page.allTemps.find(uid);
                     auto part = page.shopComponents_.find(slot);
                     if (unit == page.allTemps.end() || part == page.shopComponents_.end()) {
                         engine::log::Info("[UI] UIShop: unit {} is not in the line-up; its mounting is not shown", uid);
                         return;
                     }
                     AUnit* preview = unit->second;
                     const IUnitReadout& read = *IUnitReadout::Of(preview);
                     // True when no slot is free: 2 preset components in 2 slots ask for a
                     // replacement, 1 in 2 for a plain mounting.
                     const bool taken = read.ReadPresetComponentCount() >= read.ReadComponentSlots();
                     OpenFitLink("component mounting", [&] {
                         Services::Get<IUnitSheets>().MountOrReplace(taken, IUnitReadout::UnitOf(preview), part->second,
                                                                     "", false, {}, {});
                     }, true);
                 }));
    SetShown(content, "CompPanel/Title2", true);
    CallPageParts::SetText(content, "CompPanel/Title2",
                           component ? Colored(QualityColor(component->Quality()), component->CompName) : "");
    // A target outside the line-up has no preview unit. Its card is still drawn, with an empty
    // strip of marks and a disabled buy button.
    auto temp = allTemps.find(uid);
    ShowSlotMarks(content, temp == allTemps.end() ? nullptr : IUnitReadout::Of(temp->second));
    std::vector<std::string> lines;
    if (component)
        for (std::int32_t id : component->Descriptions) lines.push_back(Language(id));
    SetDetail(content, static_cast<std::int32_t>(vo.shType), lines);
    SetShown(content, "buyCount", false);
    SetShown(content, "solded", vo.ShoppingCount < 1);
    DrawBuyButton(content, vo, Guarded([content, slot, uid](UIShop& page) {
                      auto unit = page.allTemps.find(uid);
                      auto part = page.shopComponents_.find(slot);
                      if (unit == page.allTemps.end() || part == page.shopComponents_.end()) {
                          engine::log::Info("[UI] UIShop: unit {} is not in the line-up; its component is not sold",
                                            uid);
                          return;
                      }
                      AUnit* preview = unit->second;
                      const IUnitReadout& read = *IUnitReadout::Of(preview);
                      // With a free slot the purchase goes through at once. Otherwise the unit
                      // sheet is asked for a replacement first, and BuyComponent runs only if its
                      // callback comes back; until then nothing is paid.
                      if (read.ReadPresetComponentCount() < read.ReadComponentSlots()) {
                          page.BuyComponent(content, slot);
                          return;
                      }
                      engine::log::Info("[UI] UIShop: unit {} has no free component slot; its component is not "
                                        "bought",
                                        uid);
                      IUnitSheets& fit = Services::Get<IUnitSheets>();
                      AUnitComponent* component = part->second;
                      OpenFitLink("replacement request",
                                  [&] {
                                      fit.OnReplaceComp(preview, component, "", true,
                                                        page.Guarded([content, slot](UIShop& self) {
                                                            self.BuyComponent(content, slot);
                                                        }),
                                                        {});
                                  },
                                  true);
                  }));
    // Must follow DrawBuyButton, which looks only at price and stock. The card also needs its
    // target in the line-up with at least one component slot, the same rule RefreshBtn applies.
    SetBuyLook(content, CanPay(vo) && temp != allTemps.end() && IUnitReadout::Of(temp->second)->ReadComponentSlots() > 0);
}

void UIShop::BuyComponent(engine::GameObject* content, std::int32_t slot) {
    auto part = shopComponents_.find(slot);
    // Tested here again, because this may run from the replacement callback, some time after the
    // click that asked for it.
    if (part == shopComponents_.end() || !Shop::CanBuy(slot) || !Shop::Buy(slot)) return;
    // Copied now, since the redraw below recycles this component and builds another in its place.
    const std::int32_t unitId = part->second->ToSetUnit;
    if (IBattleManager* manager = Manager()) manager->PushComponentToUnitPreSet(unitId, part->second->ID());
    FlyFrom(content);
    Model::BagObj().Save();
    // Held by value, so the two refresh calls at the end do not depend on the map entry.
    const UnitVO target = componentShots.contains(slot) ? componentShots.at(slot)
                                                      : Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    const ShopVo* updated = SlotRecord(slot);
    if (updated) ShowShopComponent(content, *updated);
    // Reloads the preview units after the mounting, so that the slot marks, and then the buttons
    // in RefreshBtn, are worked out from the new state.
    RefreshUnityComp(updated ? static_cast<std::int32_t>(updated->shType) : 0, target);
    RefreshBtn(content, &target);
}

void UIShop::ShowSlotMarks(engine::GameObject* content, const IUnitReadout* unit) {
    engine::GameObject* strip = Find(content, "slotView/slotView");
    // The first child serves as the template for the marks, so an empty strip cannot be drawn.
    if (!strip || strip->transform().childCount() == 0) return;
    engine::Transform& marks = strip->transform();
    // Goes from the last child down, so that each removal leaves the remaining indices as they
    // were, and stops at 1 to keep the template.
    for (int i = marks.childCount() - 1; i >= 1; --i) engine::Object::DestroyImmediate(&marks.GetChild(i)->gameObject());
    engine::GameObject* sign = &marks.GetChild(0)->gameObject();
    auto addMark = [&](const char* sprite) {
        engine::GameObject* mark = GameObjectExtension::Clone(sign, &marks, true);
        mark->SetActive(true);
        CallPageParts::SetSprite(mark, ".", sprite);
    };
    std::int32_t preset = 0;
    if (unit) {
        const ComponentVODictionary& table = Singleton<ComponentVODictionary>::Dock();
        if (const std::vector<std::int32_t>* ids = unit->ReadPresetComponentIds())
            for (std::int32_t id : *ids) {
                const ComponentVO* vo = table.GetComponentInfoByID(id);
                // Index 0 is the empty mark, so qualities are shifted by one: quality 2 uses entry
                // 3, "comp_purple". An id missing from the table also gets the empty mark.
                addMark(compQualitySpriteNames[vo ? static_cast<std::size_t>(std::clamp(vo->Quality, 0, 3)) + 1 : 0]);
                ++preset;
            }
        const std::int32_t slots = unit->ReadComponentSlots();
        // Fills up the free slots: 3 slots with 1 preset component give one quality mark and two
        // empty ones. With no free slot this adds nothing.
        for (std::int32_t i = preset; i < slots; ++i) addMark(compQualitySpriteNames[0]);
    }
    sign->SetActive(false);
    SetShown(content, "slotView", true);
}

void UIShop::SetDetail(engine::GameObject* content, std::int32_t sT, const std::vector<std::string>& details) {
    engine::GameObject* plain = Find(content, "CompPanel/Detail/DetailItem");
    engine::GameObject* special = Find(content, "CompPanel/Detail/SpecialDetailItem");
    if (plain) plain->SetActive(false);
    if (special) special->SetActive(false);
    // Bench components use the template with a tag image in front of the line; all other goods use
    // the plain one.
    engine::GameObject* pref = sT == static_cast<std::int32_t>(ShopType::ShopUnitContrCom) ? special : plain;
    const std::int32_t slot = SlotOf(content->transform().parent() ? &content->transform().parent()->gameObject() : nullptr);
    // Lines are kept per slot and reused by redraws. They come from the template of the slot's
    // first drawing, which holds because DestroyCards drops them before other goods are shown.
    std::vector<engine::Ref<engine::GameObject>>& stored = describeGoes[slot];
    const LanguageArea area = LanguageVODictionary::Area;
    for (std::size_t i = 0; i < details.size(); ++i) {
        // A new line is cloned only when the stored ones run out, so a redraw with the same number
        // of details creates nothing.
        if (i >= stored.size()) {
            if (!pref) break;
            stored.emplace_back(GameObjectExtension::Clone(pref, pref->transform().parent(), true));
        }
        engine::GameObject* line = stored[i].get();
        if (!line) continue;
        line->SetActive(true);
        engine::Text* label = line->GetComponent<engine::Text>();
        // The text may sit on the line itself or on an object inside it.
        if (!label) label = line->GetComponentInChildren<engine::Text>(true);
        if (pref == special) {
            // The first line gets its own tag and colour, which sets it apart from those that
            // follow.
            CallPageParts::SetSprite(line, "Image", i == 0 ? "tag01" : "tag02");
            if (label) label->SetColor(ColorHelper::GetColor(i == 0 ? FirstLineColor : OtherLineColor));
        }
        const DetailLine shown = FormatDetail(details[i], area);
        if (!label) continue;
        label->SetFontSize(shown.fontSize);
        label->SetText(shown.text);
        if (shown.middleLeft) label->SetAlignment(engine::TextAnchor::MiddleLeft);
    }
    for (std::size_t i = details.size(); i < stored.size(); ++i)
        if (stored[i]) stored[i]->SetActive(false);
}

void UIShop::RefreshBtn(engine::GameObject* content, const UnitVO* /*unit*/) {
    const Shop* shop = Shop::Obj();
    for (std::size_t position = 0; position < cardContentTFs.size(); ++position) {
        engine::GameObject* other = ContentOf(cardContentTFs[position].get());
        // Passes over the card just bought and over hidden contents, which belong to empty slots
        // or to perks without a record.
        if (!other || other == content || !other->activeSelf()) continue;
        if (!shop || position >= shop->shops.size()) continue;
        const ShopVo& vo = shop->shops[position];
        bool enabled = CanPay(vo);
        switch (vo.shType) {
        // Healing has a condition of its own besides the price: it cannot be bought at full life.
        case ShopType::ShopComHeal: enabled = enabled && Life() < MostLife(); break;
        case ShopType::ShopUnitCom:
        case ShopType::ShopHeroCom: {
            // A component card sells to its own target, which must be in the line-up
            // and take components.
            auto target = allTemps.find(vo.uid);
            enabled = enabled && target != allTemps.end() && IUnitReadout::Of(target->second)->ReadComponentSlots() > 0;
            break;
        }
        default: break;
        }
        SetBuyLook(other, enabled);
    }
}

void UIShop::RefreshUnityComp(std::int32_t shType, const UnitVO& unit) {
    // Done for every kind of goods, before the kind is tested, so that allTemps is up to date for
    // the RefreshBtn that follows.
    GetAllTempUnits();
    if (shType != static_cast<std::int32_t>(ShopType::ShopUnitCom) &&
        shType != static_cast<std::int32_t>(ShopType::ShopHeroCom))
        return;
    auto temp = allTemps.find(unit.ID);
    for (std::size_t position = 0; position < cardContentTFs.size(); ++position) {
        auto shot = componentShots.find(static_cast<std::int32_t>(position) + 1);
        // Cards are matched by target unit and not by slot. If slots 1 and 3 both sell to the
        // bought unit, both strips are redrawn, as they show the same mounted components.
        if (shot == componentShots.end() || shot->second.ID != unit.ID) continue;
        ShowSlotMarks(ContentOf(cardContentTFs[position].get()),
                      temp == allTemps.end() ? nullptr : IUnitReadout::Of(temp->second));
    }
}

void UIShop::BuyEcffer(const std::shared_ptr<engine::Sprite>& sprite, engine::Transform* from, engine::Transform* to) {
    // The flight is only for show, so a missing sprite or end point skips it and the purchase goes
    // on.
    if (!sprite || !from || !to) return;
    // The cast gives null both when no effect was built and when it is of another type; the next
    // test covers the two together.
    auto* effect = dynamic_cast<ParticleFlyEffect*>(
        EffectFactory::BuildEffect(EffectType::ObjFlyEffect, from->position(), FlyLife));
    ParticleFlyEffector* flyer = effect ? effect->Effector() : nullptr;
    if (!flyer) return;
    float ratio = 1.f;
    flyer->ShowSprite(sprite);
    // Divides the fourth value of the sprite's rect by the third: 96 over 64 gives 1.5. A third
    // value of zero keeps the ratio at 1 and avoids a division by zero.
    if (sprite->rect.z > 0.f) ratio = sprite->rect.w / sprite->rect.z;
    flyer->Set(*from, *to, glm::vec3(0.f), glm::vec3(0.f), 1, ratio, {}, 1.f);
}

void UIShop::HideShopItem(engine::GameObject* content) {
    SetShown(content, "Title", false);
    SetShown(content, "solded", true);
}

// Switches the listed parts of each card on again, among them the title that HideShopItem turns
// off. Paths a card does not have are skipped by SetShown, and the "solded" mark is left as it is.
void UIShop::RepityItem() {
    for (auto& card : cardContentTFs) {
        engine::GameObject* content = ContentOf(card.get());
        for (const char* path : {"Title", "Face_BG", "Face_BG_on", "Face", "ts", "CannonPanel", "CannonPanel/Conten01",
                                 "CannonPanel/Conten02", "CompPanel", "buy"})
            SetShown(content, path, true);
    }
}

} // namespace KV
