/*
 * Draws what a battle shows over its units: numbers, signs, stars, plug slots, component icons and
 * bars. Lasting views follow one path: registered with HUD under an owner id and a tag, then moved
 * or changed through the same pair, and finally recycled. The templates come from the UIHud page,
 * so a view cannot be registered while that page is absent. Numbers and signs need no owner; they
 * are shown once with a set life.
 */
#include "presentation/BattlePresentation.h"

#include <string>

#include "contracts/IUnitProgression.h"
#include "contracts/Services.h"
#include "core/define/Define.h"
#include "core/helpers/CosmeticRandom.h"
#include "core/media/SpriteDictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/HpBarFill.h"
#include "uikit/hud/HUD.h"
#include "uikit/hud/UIHud.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/popup/UIPopUp.h"

namespace KV {

namespace {

// These tags pair up the register, change, place and recycle calls of a view, so one owner can
// have all three views at once. Bars get their tag from the caller instead.
constexpr const char* StarTag = "UnitStarView";
constexpr const char* PlugSlotTag = "CompSlotView";
constexpr const char* ComponentTag = "ComponentView";
constexpr float NumberLife = 0.5f;
const glm::vec3 NumberRise{0.f, 2.f, 0.f};
// Hit numbers start above the unit's head and at a little over half the template's
// size, so that they never hide the unit they are on.
const glm::vec3 NumberLift{0.f, 0.8f, 0.f};
constexpr float NumberScale = 0.55f;

// Passes a null frame through as a null badge, so callers need just one check.
engine::Transform* BadgeOf(engine::Transform* frame) { return frame ? frame->Find("level") : nullptr; }

// Null in, null out, which lets a child lookup that may fail be passed straight in.
template <typename T>
T* ComponentOf(engine::Transform* tf) {
    return tf ? tf->gameObject().GetComponent<T>() : nullptr;
}

// The level badge beside a creature's bar: the star level's sprite and number, or the
// side's colour in a challenge battle.
void SetUpLevelBadge(engine::Transform* frame, const IBattlePresentation::Badge& look, bool active) {
    engine::Transform* badge = BadgeOf(frame);
    if (!badge) return;
    // Sprites count stars from zero but the label counts from one: star 2 outside a challenge uses
    // StarLevel_2 and shows 3. In a challenge every side other than Player gets "re", and the
    // label still shows the star number.
    const std::string sprite =
        look.challenge ? (look.side == Combater::Player ? "bl" : "re") : "StarLevel_" + std::to_string(look.star);
    if (auto* image = ComponentOf<engine::Image>(badge)) {
        image->SetSprite(SpriteDictionary::GetUISprite(sprite));
        // The native size is taken from the sprite, so the step is skipped when none was found.
        if (image->sprite()) image->SetNativeSize();
    }
    if (auto* label = ComponentOf<engine::Text>(badge->Find("Text"))) label->SetText(std::to_string(look.star + 1));
    // The badge is dressed even when it is to stay hidden; its visibility is set last.
    badge->gameObject().SetActive(active);
}

} // namespace

// --- floating numbers, signs and tips -------------------------------------------------

void BattlePresentation::ShowNumber(const std::string& text, const glm::vec3& at, engine::Ease moveEase,
                                    engine::Ease flexEase, const char* tag) {
    using Setting = Define::Setting;
    const glm::vec3 start(Setting::DamageHUDFlxStart * NumberScale);
    // One random draw is added to both x and y, so the two shift equally and z is left alone. The
    // scale applies after the draw: a spread of 0.2 moves x and y by 0.2 * 0.55 = 0.11.
    const float spread =
        CosmeticRandom::Stream().Range(Setting::DamageHUDFlxRandomLeft, Setting::DamageHUDFlxRandomRight);
    const glm::vec3 end = (glm::vec3(Setting::DamageHuDFlxEnd) + glm::vec3(spread, spread, 0.f)) * NumberScale;
    HUD::ShowPublicHud3D<engine::Text>(text, at + NumberLift, NumberRise, moveEase, start, end, flexEase, NumberLife,
                                       UIHud::Self, tag);
}

void BattlePresentation::ShowSign(const glm::vec3& at, float life, const char* tag) {
    // A zero rise and equal start and end values keep the sign still and unchanged for its whole
    // life. It is an image, so the text is empty.
    HUD::ShowPublicHud3D<engine::Image>("", at, glm::vec3(0.f), engine::Ease::Linear, glm::vec3(1.f), glm::vec3(1.f),
                                        engine::Ease::Linear, life, UIHud::Self, tag);
}

void BattlePresentation::ShowTips(std::int32_t textId) {
    // If the popup cannot be had, the tip is dropped.
    if (UIPopUp* popup = WQUIPage::GetOrShow<UIPopUp>()) popup->SetTips(textId);
}

// --- the star view --------------------------------------------------------------------

bool BattlePresentation::ShowStar(std::uint64_t owner, std::int32_t star) {
    UIHud* hud = WQUIPage::GetPage<UIHud>();
    // Both the page and its template are needed; false tells the caller that nothing was
    // registered.
    if (!hud || !hud->StarView.get()) return false;
    HUD::Register<engine::Transform>(owner, hud->StarView.get(), StarTag, UIHud::Self);
    HUD::SetValue<engine::Transform>(
        owner,
        [star](engine::Transform* view) {
            // Without a first child there is no list of stars to switch, and GetChild(0) would
            // have nothing to return.
            if (view->childCount() == 0) return;
            engine::Transform* stars = view->GetChild(0);
            for (int i = 0; i < stars->childCount(); ++i) {
                engine::GameObject& child = stars->GetChild(i)->gameObject();
                // Exactly one child is shown, the one whose index equals the star: star 2 turns on
                // the third child, and its texts read 3. A star outside the range turns every
                // child off.
                child.SetActive(i == star);
                for (engine::Text* text : child.GetComponentsInChildren<engine::Text>(true))
                    text->SetText(std::to_string(star + 1));
            }
        },
        StarTag);
    return true;
}

void BattlePresentation::PlaceStar(std::uint64_t owner, const glm::vec3& at) {
    HUD::SetTo3DPos<engine::Transform>(owner, at, StarTag);
}

void BattlePresentation::HideStar(std::uint64_t owner) { HUD::Recycle<engine::Transform>(owner, StarTag); }

// --- the plug slots ---------------------------------------------------------------------

void BattlePresentation::ShowPlugSlots(std::uint64_t owner) {
    // Without the page nothing is registered and the caller is not told, unlike ShowStar.
    if (UIHud* hud = WQUIPage::GetPage<UIHud>())
        HUD::Register<engine::Transform>(owner, hud->CompSlotView.get(), PlugSlotTag, UIHud::Self);
}

void BattlePresentation::LightPlugSlots(std::uint64_t owner, std::int32_t lit, std::int32_t slots) {
    HUD::SetValue<engine::Transform>(
        owner,
        [lit, slots](engine::Transform* view) {
            // The loop stops at the smaller of slots and the view's children. With lit 2, slots 3
            // and five children, the first two go on, the third goes off and the last two keep
            // their state.
            for (int i = 0; i < slots && i < view->childCount(); ++i)
                view->GetChild(i)->gameObject().SetActive(i < lit);
        },
        PlugSlotTag);
}

void BattlePresentation::PlacePlugSlots(std::uint64_t owner, const glm::vec3& at) {
    HUD::SetTo3DPos<engine::Transform>(owner, at, PlugSlotTag);
}

void BattlePresentation::HidePlugSlots(std::uint64_t owner) { HUD::Recycle<engine::Transform>(owner, PlugSlotTag); }

// --- a component's icon -------------------------------------------------------------------

void BattlePresentation::ShowComponentIcon(std::uint64_t owner, std::int32_t icon, const glm::vec3& at) {
    if (UIHud* hud = WQUIPage::GetPage<UIHud>())
        HUD::Register<engine::Image>(owner, hud->ComponentView.get(), ComponentTag, UIHud::Self);
    // Placing and dressing are requested even when the page was absent, so they then reach a view
    // only if this owner registered one earlier.
    HUD::SetTo3DPos<engine::Image>(owner, at, ComponentTag);
    const std::string sprite = "comp" + std::to_string(icon);
    // The lambda holds the sprite name by reference, so it has to run before this method returns;
    // icon 7 gives "comp7". The other lambdas here capture by value.
    HUD::SetValue<engine::Image>(
        owner,
        [&sprite](engine::Image* image) {
            // The icon belongs on the child named Face, not on the registered image. If that child
            // or its image is missing, nothing changes.
            engine::Transform* face = image->transform().Find("Face");
            engine::Image* iconImage = face ? face->gameObject().GetComponent<engine::Image>() : nullptr;
            if (iconImage) iconImage->SetSprite(SpriteDictionary::GetUISprite(sprite));
        },
        ComponentTag);
}

void BattlePresentation::PlaceComponentIcon(std::uint64_t owner, const glm::vec3& at) {
    HUD::SetTo3DPos<engine::Image>(owner, at, ComponentTag);
}

void BattlePresentation::HideComponentIcon(std::uint64_t owner) { HUD::Recycle<engine::Image>(owner, ComponentTag); }

// --- bars -------------------------------------------------------------------------------

bool BattlePresentation::AttachBar(std::uint64_t owner, const char* tag, const char* part, bool clock) {
    UIHud* hud = WQUIPage::GetPage<UIHud>();
    // A clock bar uses the camp clock template and any other bar the ordinary one; a missing page
    // or template ends in false with nothing registered.
    engine::GameObject* prefab = !hud ? nullptr : clock ? hud->CampClock.get() : hud->HudHp.get();
    if (!prefab) return false;
    // The part takes the place where the other views pass UIHud::Self. The bar methods below treat
    // the registered image as the face and its parent as the frame.
    HUD::Register<engine::Image>(owner, prefab, tag, part);
    return true;
}

void BattlePresentation::PlaceBar(std::uint64_t owner, const char* tag, const glm::vec3& at) {
    HUD::SetTo3DPos<engine::Image>(owner, at, tag);
}

void BattlePresentation::FillBar(std::uint64_t owner, const char* tag, float ratio) {
    // The ratio goes through HpBarFill, whereas SetBarFill writes the amount straight to the
    // image.
    HpBarFill::Set(owner, tag, ratio);
}

void BattlePresentation::SetBarFill(std::uint64_t owner, const char* tag, float fill) {
    HUD::SetValue<engine::Image>(
        owner, [fill](engine::Image* bar) { bar->SetFillAmount(fill); }, tag);
}

void BattlePresentation::RaiseBar(std::uint64_t owner, const char* tag) {
    HUD::SetValue<engine::Image>(
        owner,
        [](engine::Image* face) {
            // The frame is moved rather than the face, so the badge under it comes along.
            if (engine::Transform* frame = face->transform().parent()) frame->SetAsLastSibling();
        },
        tag);
}

void BattlePresentation::RecycleBar(std::uint64_t owner, const char* tag) { HUD::Recycle<engine::Image>(owner, tag); }

void BattlePresentation::DressCreatureBar(std::uint64_t owner, const char* tag, const glm::vec2& size,
                                          const Badge& badge, bool badgeActive) {
    HUD::SetValue<engine::Image>(
        owner,
        [size, badge, badgeActive](engine::Image* face) {
            // DressLevelHead switches the face and frame images off, so a view that served as a
            // level head must have both switched on again.
            face->SetEnabled(true);
            const Combater side = badge.side;
            // A side outside these three gets no sprite, and the assignment below then clears
            // whatever an earlier use left behind.
            const char* sprite = side == Combater::Enemy    ? "hp_red"
                                 : side == Combater::Player ? "hp_blue"
                                 : side == Combater::Third  ? "hp_yellow"
                                                            : nullptr;
            face->SetSprite(sprite ? SpriteDictionary::GetUISprite(sprite) : nullptr);
            face->SetFillAmount(1.f);
            engine::Transform* frame = face->transform().parent();
            // The frame's size and badge need a parent; without one only the face is dressed.
            if (!frame) return;
            if (auto* image = ComponentOf<engine::Image>(frame)) image->SetEnabled(true);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(frame)) rect->SetSizeDelta(size);
            // This must come before the offset below, because fitting the badge to its sprite can
            // change the width read there.
            SetUpLevelBadge(frame, badge, badgeActive);
            auto* badgeRect = dynamic_cast<engine::RectTransform*>(BadgeOf(frame));
            // Half of each width is added so that the badge sits beside the bar: a badge 20 wide
            // and a bar 100 wide give x = -(10 + 50) = -60.
            if (badgeRect) badgeRect->SetAnchoredPosition({-(badgeRect->sizeDelta().x / 2.f + size.x / 2.f), 0.f});
        },
        tag);
}

// Shows the badge alone, without a bar. The images are disabled but their objects stay active,
// since the badge is a child of the frame and would vanish with it.
void BattlePresentation::DressLevelHead(std::uint64_t owner, const char* tag, const Badge& badge, bool badgeActive) {
    HUD::SetValue<engine::Image>(
        owner,
        [badge, badgeActive](engine::Image* face) {
            face->SetEnabled(false);
            engine::Transform* frame = face->transform().parent();
            if (!frame) return;
            if (auto* image = ComponentOf<engine::Image>(frame)) image->SetEnabled(false);
            SetUpLevelBadge(frame, badge, badgeActive);
            // Clears the sideways offset that DressCreatureBar gives the badge, leaving it at its
            // anchor.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(BadgeOf(frame)))
                rect->SetAnchoredPosition({0.f, 0.f});
        },
        tag);
}

void BattlePresentation::DressBuildingBar(std::uint64_t owner, const char* tag, Combater side, bool levelBadge,
                                          std::int32_t recordId) {
    HUD::SetValue<engine::Image>(
        owner,
        [side, levelBadge, recordId](engine::Image* face) {
            // Any side other than Enemy and Player gets yellow here, where a creature's bar would
            // get no sprite.
            const char* sprite = side == Combater::Enemy    ? "hp_red"
                                 : side == Combater::Player ? "hp_blue"
                                                            : "hp_yellow";
            // A sprite that is not found leaves the present one in place.
            if (auto s = SpriteDictionary::GetUISprite(sprite)) face->SetSprite(s);
            face->SetFillAmount(1.f);
            engine::Transform* parent = face->transform().parent();
            engine::Transform* level = parent ? parent->Find("level") : nullptr;
            if (!level) return;
            // The third side never shows a level, so its badge is hidden whatever levelBadge says.
            if (side == Combater::Third) {
                level->gameObject().SetActive(false);
                return;
            }
            // With levelBadge false the badge is left exactly as it was, neither hidden nor
            // redrawn.
            if (!levelBadge) return;
            if (auto* image = level->gameObject().GetComponent<engine::Image>())
                if (auto s = SpriteDictionary::GetUISprite(side == Combater::Player ? "bl" : "re")) image->SetSprite(s);
            // The label takes the level from the progression service for this record as it is,
            // with no one added as for stars. The service is asked only when there is a label to
            // fill.
            if (engine::Transform* text = level->Find("Text"))
                if (auto* label = text->gameObject().GetComponent<engine::Text>())
                    label->SetText(std::to_string(Services::Get<IUnitProgression>().UnitLevel(recordId)));
        },
        tag);
}

// Releases by tag alone, so no owner is needed. Component icons and bars have other tags and must
// be recycled by their owners.
void BattlePresentation::ReleaseUnitViews() {
    HUD::ReleaseTag<engine::Transform>(StarTag);
    HUD::ReleaseTag<engine::Transform>(PlugSlotTag);
}

} // namespace KV
