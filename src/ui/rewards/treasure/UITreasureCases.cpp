// The chest's cases: one per tap, each popping the chest and flying out a card.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/combat/effects/EffectType.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/GOPool.h"
#include "core/media/SpriteDictionary.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/store/RecordCentre.h"
#include "data/tables/drop/DropDetailVO.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVO.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVO.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVO.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UITop.h"
#include "engine/core/Log.h"
#include "ui/rewards/received/UIDailyGiftGet.h"
#include "ui/rewards/treasure/UITreasure.h"

namespace KV {
namespace {

// Accepts a null object and returns null for it, so lookups can be chained without a test at each
// step.
engine::Transform* At(engine::GameObject* go, const char* path) { return go ? go->transform().Find(path) : nullptr; }

void SetShown(engine::Transform* t, bool shown) {
    if (t) t->gameObject().SetActive(shown);
}

void SetText(engine::Transform* t, const std::string& text) {
    if (auto* label = t ? t->gameObject().GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

engine::Image* ImageAt(engine::GameObject* go, const char* path) {
    engine::Transform* t = At(go, path);
    return t ? t->gameObject().GetComponent<engine::Image>() : nullptr;
}

void SetPicture(engine::GameObject* go, const char* path, const std::string& sprite) {
    if (engine::Image* image = ImageAt(go, path)) image->SetSprite(SpriteDictionary::GetUISprite(sprite));
}

std::string Language(std::int32_t id) { return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(id); }

// The result is null for an unknown id, and the callers test for that.
const DropDetailVO* Detail(std::int32_t id) { return Singleton<DropVODictionary>::Dock().GetDropDetailVOByID(id); }

// The card's progress bar: filled to `fill`, its head at the fill's end.
void SetBar(engine::GameObject* content, float fill) {
    fill = std::clamp(fill, 0.f, 1.f);
    engine::Image* face = ImageAt(content, "Unlock/Card/slider/face");
    if (face) face->SetFillAmount(fill);
    auto* bar = dynamic_cast<engine::RectTransform*>(At(content, "Unlock/Card/slider/face"));
    auto* head = dynamic_cast<engine::RectTransform*>(At(content, "Unlock/Card/slider/tou"));
    // The head is placed by the bar's full width, which the fill amount does not change. With a
    // width of 200 and a fill of 0.75, it sits at x = 150.
    if (bar && head) head->SetAnchoredPosition({bar->rect().width * fill, 0.f});
}

} // namespace

// Takes the front case off the list and plays it. A negative key marks a drop whose detail id is
// in the value; any other key is a unit id with the value as its count.
void UITreasure::OpenCase() {
    // The list is already empty while the last case plays, so a tap at that time ends here and the
    // timeline runs on to AfterCase.
    if (!TreasureInCase || TreasureInCase->empty()) return;
    // A tap while a case still plays lets that case finish at once; one while the chest
    // settles cuts the settling short.
    if (caseTimeline_ && caseTimeline_->IsActive()) caseTimeline_->Complete();
    // If the previous case's card has not been shown yet, it is shown now, before the next case
    // replaces it. The member is cleared explicitly because a moved-from function has no
    // guaranteed state.
    if (Action card = std::move(pendingCard_)) {
        pendingCard_ = nullptr;
        card();
    }
    if (boxTween_ && boxTween_->IsActive()) boxTween_->Kill();
    // This is a copy of the pair, so it stays valid after the erase on the next line.
    const auto [key, value] = TreasureInCase->front();
    TreasureInCase->erase(TreasureInCase->begin());
    std::vector<std::int32_t> details;
    if (key < 0) {
        details.push_back(value);
        const DropDetailVO* first = Detail(value);
        // Gathers the remaining drops of the same kind onto this card. If drops 101 and 102 are of
        // one kind, the cases {-1, 101}, {5, 3}, {-1, 102} give details {101, 102} and leave {5,
        // 3} for the next tap. When the first id is unknown, nothing is merged.
        for (auto it = TreasureInCase->begin(); first && it != TreasureInCase->end();) {
            const DropDetailVO* other = it->first < 0 ? Detail(it->second) : nullptr;
            if (other && UIDailyGiftGet::SameKind(*first, *other)) {
                details.push_back(it->second);
                // Erasing returns the next element, so the iterator advances only in the other
                // branch.
                it = TreasureInCase->erase(it);
            } else {
                ++it;
            }
        }
    }
    OnCloseTreasureEffect();
    SetBoxPicture(false);
    engine::RectTransform* box = Box();
    // Without a chest to animate, the card is shown directly, and AfterCase must be called here
    // because no timeline will do it.
    if (!box) {
        ShowCard(key, value, details);
        AfterCase();
        return;
    }
    // Stays off for the remaining cases; ReadyOpenTreasure turns it on again.
    if (auto* image = box->gameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    // A settling cut short leaves the chest somewhere between 1.3 and 1. The tweens below change
    // the y scale alone, so x would keep that size without this reset.
    box->SetLocalScale(engine::Vector3(1.f));
    const float rest = OrinCasePose.y;
    auto moveY = [ref = engine::Ref<engine::RectTransform>(box)](float from, float to, float time, engine::Ease ease) {
        auto tween = engine::Tweens::Float(from, to, time, [ref](float y) {
            if (ref) ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
        });
        tween->SetEase(ease);
        return tween;
    };
    std::weak_ptr<char> alive = life_;
    // With a rest pose of -120, the chest is squashed to half height while sinking to -170 (0 to
    // 0.1 s), springs up to -20 (until 0.17 s) and bounces back to -120 (until 0.37 s).
    auto timeline = engine::Tweens::Sequence();
    auto squash = engine::Tweens::ScaleY(*box, 0.5f, 0.1f);
    squash->SetEase(engine::Ease::OutCirc);
    timeline->Insert(0.f, squash);
    timeline->Insert(0.f, moveY(box->anchoredPosition().y, rest - 50.f, 0.1f, engine::Ease::OutCirc));
    auto stretch = engine::Tweens::ScaleY(*box, 1.f, 0.05f);
    stretch->SetEase(engine::Ease::InCirc);
    timeline->Insert(0.1f, stretch);
    timeline->Insert(0.1f, moveY(rest - 50.f, rest + 100.f, 0.07f, engine::Ease::OutCirc));
    // Holds copies of the case, which has already left the list. The timeline or an early tap
    // takes it, whichever comes first, so the card appears once.
    pendingCard_ = [this, key = key, value = value, details] { ShowCard(key, value, details); };
    // Fires at the top of the jump, so the lid opens and the card flies out there.
    timeline->InsertCallback(0.17f, [this, alive] {
        if (alive.expired()) return;
        if (Action card = std::move(pendingCard_)) {
            pendingCard_ = nullptr;
            card();
        }
    });
    timeline->Insert(0.17f, moveY(rest + 100.f, rest, 0.2f, engine::Ease::OutBounce));
    // Waits for the bounce to end, so after the last case the buttons return once the chest is at
    // rest.
    timeline->OnComplete([this, alive] {
        if (!alive.expired()) AfterCase();
    });
    caseTimeline_ = timeline;
}

// Opens the lid, takes a card from the pool, fills it by the kind of case and animates it if there
// was something to show. A missing template still leaves the chest open.
void UITreasure::ShowCard(std::int32_t key, std::int32_t value, const std::vector<std::int32_t>& details) {
    SetBoxPicture(true);
    if (!cardPre) return;
    engine::GameObject* card = GOPool::Create(cardPre.get(), true);
    if (!card) return;
    engine::GameObject* content = At(card, "Content") ? &At(card, "Content")->gameObject() : nullptr;
    // A pooled card may carry the look of its last use, so the icon background and tag are turned
    // off here; the equipment case turns them on again.
    if (engine::Image* icon = ImageAt(content, "Icon")) icon->SetEnabled(false);
    SetShown(At(content, "Icon/Tag"), false);
    const bool filled = key < 0 ? FillDropCard(card, details) : FillUnitCard(card, key, value);
    if (filled) PlayCard(card);
}

// Fills a card for one or more drops of the same kind. The first decides the picture and name,
// while the amounts of all are added up. It returns false when the first drop is unknown or its
// type has no card.
bool UITreasure::FillDropCard(engine::GameObject* card, const std::vector<std::int32_t>& details) {
    engine::GameObject* content = At(card, "Content") ? &At(card, "Content")->gameObject() : nullptr;
    const DropDetailVO* first = details.empty() ? nullptr : Detail(details.front());
    if (!first) return false;
    card->SetActive(true);
    std::int64_t count = 0;
    for (std::int32_t id : details) {
        const DropDetailVO* d = Detail(id);
        if (!d) continue;
        // The amount is in a different place for each type: type 17 has it in RewardValue2, type
        // 18 counts one per drop, and the others use RewardValue. Two type 17 drops with 5 and 10
        // in RewardValue2 show "X15".
        count += d->RewardType == 17 ? d->RewardValue2 : d->RewardType == 18 ? 1 : d->RewardValue;
    }
    SetShown(At(content, "Unlock/UpArrow"), false);
    std::string face;
    std::int32_t name = 0;
    std::string nameText;
    switch (first->RewardType) {
    case 12:
    case 13:
    case 14:
    case 17:
        face = UIDailyGiftGet::DropPicture(*first);
        // Types 12 to 14 map to entries 0 to 2, so type 13 takes 920106. Type 17 needs its own
        // name, since 17 - 12 = 5 lies past the end of the array.
        name = first->RewardType == 17 ? UnitFragmentName : FragmentNames[first->RewardType - 12];
        SetShown(At(content, "Unlock"), true);
        SetText(At(content, "Unlock/Num"), fmt::format("X{}", count));
        SetShown(At(content, "Unlock/Card"), false);
        SetShown(At(content, "Num"), false);
        break;
    case 15: {
        face = UIDailyGiftGet::DropPicture(*first);
        name = HeroFragmentName;
        // Read when the card is shown, which is after the grant. The card compares this balance
        // with the cost at the hero's current level: 30 held against a cost of 20 reads "30/20"
        // with the arrow shown.
        const std::int32_t held = RecordCentre::CheckRecord(RecordType::HeroFrag, 0);
        const UnitVO hero = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(Define::Setting::DefaultLevelUpHero);
        const std::int32_t level = Singleton<LevelSystem>::Dock().GetLevel(Define::Setting::DefaultLevelUpHero, 0);
        const std::int32_t cost =
            Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(hero.LevelGroup, level).Card;
        SetShown(At(content, "Unlock"), true);
        SetShown(At(content, "Unlock/UpArrow"), cost > 0 && held >= cost);
        SetText(At(content, "Unlock/Num"), fmt::format("{}/{}", held, cost));
        SetText(At(content, "Num"), fmt::format("X{}", count));
        SetShown(At(content, "Unlock/Card"), true);
        SetShown(At(content, "Num"), true);
        // A cost of 0 shows a full bar and avoids dividing by zero; the arrow stays hidden in that
        // case. SetBar clamps a balance above the cost to a full bar.
        SetBar(content, cost > 0 ? static_cast<float>(held) / static_cast<float>(cost) : 1.f);
        break;
    }
    case 18: {
        const EquipVO* equip =
            Singleton<EquipVODictionary>::Dock().GetBuffInfoByWeaponIDQuality(first->RewardValue, first->RewardValue2);
        face = UIDailyGiftGet::DropPicture(*first);
        // Equipment without a table entry still gets its picture and background, but an empty name
        // and no new tag picture.
        if (equip) nameText = Language(equip->Name);
        SetShown(At(content, "Unlock"), false);
        SetShown(At(content, "Num"), false);
        if (engine::Image* icon = ImageAt(content, "Icon")) {
            icon->SetEnabled(true);
            // The background number is one above RewardValue2, so a value of 0 uses "equitBg_01".
            icon->SetSprite(SpriteDictionary::GetUISprite(fmt::format("equitBg_0{}", first->RewardValue2 + 1)));
        }
        SetShown(At(content, "Icon/Tag"), true);
        if (equip) SetPicture(content, "Icon/Tag", fmt::format("heroTag_{}", equip->EquipType));
        break;
    }
    // Returning false makes ShowCard skip the animation for this card.
    default: return false;
    }
    SetPicture(content, "Icon/Face", face);
    SetShown(At(content, "Lock"), false);
    // Type 18 leaves the name id at 0 and supplies its text directly.
    SetText(At(content, "Name"), name ? Language(name) : nameText);
    return true;
}

// Fills a card for a unit: the count won, then either the world that unlocks it or its progress
// towards the next level.
bool UITreasure::FillUnitCard(engine::GameObject* card, std::int32_t unitId, std::int32_t count) {
    engine::GameObject* content = At(card, "Content") ? &At(card, "Content")->gameObject() : nullptr;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    LevelStruct* entry = Singleton<LevelSystem>::Dock().GetLevelUpByID(unitId, LevelStruct::UnitLevel);
    // Tested before the records are read, because the level entry is dereferenced below and the
    // unit must exist in the table.
    if (!units.m_MapUnitVO.count(unitId) || !entry) {
        engine::log::Warning("[UI] UITreasure: unit {} has no record or level entry; its card shows nothing", unitId);
        return false;
    }
    const UnitVO unit = units.GetUnitVOByID(unitId);
    const LevelUpVO* levelUp = Singleton<LevelUpVODictionary>::Dock().GetLevelUpByUidTid(unitId, LevelStruct::UnitLevel);
    const std::int32_t cost =
        Singleton<LevelVODictionary>::Dock().GetLevelVOByGroupIdAndLevel(unit.LevelGroup, entry->Level).Card;
    card->SetActive(true);
    SetText(At(content, "Name"), Language(unit.Name));
    SetPicture(content, "Icon/Face", GetUnitSpriteName(unit));
    SetText(At(content, "Num"), fmt::format("X{}", count));
    SetShown(At(content, "Num"), true);
    // Without a level-up row the threshold is 0, so the unit counts as unlocked from the start.
    const std::int32_t unlockAt = levelUp ? levelUp->UnLockValue : 0;
    // A threshold of 4 with a highest map of 3 keeps the unit locked, and its card reads "World
    // 4".
    const bool locked = Model::SaveObject().MaxMap < unlockAt;
    // The null material restores the normal look on a pooled card that was grey for an earlier
    // unit.
    if (engine::Image* icon = ImageAt(content, "Icon")) icon->SetMaterial(locked ? Source::Public::UIGrayMaterial() : nullptr);
    SetShown(At(content, "Lock"), locked);
    SetShown(At(content, "Unlock"), !locked);
    if (locked) {
        SetText(At(content, "Lock/Text"), fmt::format("World {}", unlockAt));
        // The progress fields sit under "Unlock", which is hidden for a locked unit, so they need
        // no filling.
        return true;
    }
    // A pooled card may have had these hidden by FillDropCard, so they are shown explicitly.
    SetShown(At(content, "Unlock/Num"), true);
    SetShown(At(content, "Unlock/Card"), true);
    if (cost > 0) {
        SetText(At(content, "Unlock/Num"), fmt::format("{}/{}", entry->Card, cost));
        SetBar(content, static_cast<float>(entry->Card) / static_cast<float>(cost));
    } else {
        // A cost of 0 gives nothing to count towards, so 7 cards read "7/--" beside a full bar,
        // and the arrow below stays hidden.
        SetText(At(content, "Unlock/Num"), fmt::format("{}/--", entry->Card));
        SetBar(content, 1.f);
    }
    SetShown(At(content, "Unlock/UpArrow"), cost > 0 && entry->Card >= cost);
    return true;
}

// Grows the card from 0 to 1.3, shrinks it to 1 and ends with a short shake. The steps are chained
// through completion callbacks, each starting the next.
void UITreasure::PlayCard(engine::GameObject* card) {
    engine::Transform* face = At(card, "Content");
    if (!face) return;
    face->SetLocalScale(engine::Vector3(0.f));
    if (engine::Transform* box = Part("Box")) StartBurst(static_cast<std::int32_t>(EffectType::StarExplosion), box->position(), nullptr);
    std::weak_ptr<char> alive = life_;
    auto grow = engine::Tweens::Scale(*face, 1.3f, CardGrowTime);
    grow->SetEase(engine::Ease::OutCirc);
    // OnOk is blocked from here until the shrinking ends, 0.4 seconds later if nothing interrupts
    // it.
    cardAnimComplete = false;
    // The card and its content are held as Refs, since they may be destroyed before the tween
    // completes.
    grow->OnComplete([this, alive, ref = engine::Ref<engine::Transform>(face), cardRef = engine::Ref<engine::GameObject>(card)] {
        if (alive.expired() || !ref) return;
        if (cardTween) cardTween->Kill();
        cardTween = engine::Tweens::Scale(*ref, 1.f, CardGrowTime);
        cardTween->SetEase(engine::Ease::InCubic);
        cardTween->OnComplete([this, alive, ref, cardRef] {
            if (alive.expired() || !ref) return;
            if (cardRef)
                StartBurst(static_cast<std::int32_t>(EffectType::RespawnExplosion), cardRef->transform().position(),
                           &cardRef->transform());
            // Set before the shake, so OnOk is accepted while the card still trembles.
            cardAnimComplete = true;
            Keep(engine::Tweens::ShakeScale(*ref, 0.1f, engine::Vector3(0.2f), 2, 90.f, true));
        });
    });
    Keep(grow);
    // The light belongs to the open chest; the next OpenCase ends it before closing the lid.
    OnOpenTreasureEffect();
}

// Runs after each case but acts only when the list has become empty. It then ends the tapping
// phase and offers another opening or the way out.
void UITreasure::AfterCase() {
    if (!TreasureInCase || !TreasureInCase->empty()) return;
    // Taps on the panel no longer have a case to open until OpenTreasure sets the handler again.
    if (treasureT) UIBaseTrigger::Get(&treasureT->gameObject())->onClick.Clear();
    if (!tmpItem) return;
    if (tmpItem->Type == static_cast<std::int32_t>(RechargeType::StageTreasure)) {
        // Another opening is offered only if the silver left covers the price. Starting with 12
        // silver at a price of 10, 2 remain, so Open stays hidden and the chest stays open.
        if (RecordCentre::CheckRecord(RecordType::Silver, 0) >= recordCostValue) {
            SetShown(Part("Open"), true);
            ShowStagePrice();
            SetBoxPicture(false);
            OnCloseTreasureEffect();
        }
    } else {
        const std::int32_t bits = tmpItem->CostType.empty() ? 0 : tmpItem->CostType[0];
        // A chest paid by an ad cannot be opened again from this page, so just the way back is
        // shown.
        SetShown(Part("Open"), (bits & CostAD) == 0);
        SetShown(Part("Open/Custome/ownCount"), false);
        // The payment may have used up the last key or coins, so the currency is chosen afresh.
        // The same offer can change from keys to diamonds here.
        if ((bits & (CostAD | CostMoney)) == 0) ChooseCurrency(true);
    }
    SetShown(Part("Back"), true);
    // Restores the banner that InOpenTreasureTween closed, provided it was showing when the page
    // became active.
    if (isBannerShow) {
        if (UITop* top = WQUIPage::GetOrShow<UITop>())
            top->OnShow({RecordType::Physical, RecordType::Coin, RecordType::Diamond}, true, engine::TextAnchor::MiddleCenter);
    }
    if (UILobby* lobby = WQUIPage::GetPage<UILobby>(); lobby && lobby->isActivated) lobby->RefreshHeroLevelView();
}

} // namespace KV
