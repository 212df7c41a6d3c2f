/*
 * Runs the wealth bar, a row of cells cloned from one template and kept by record type and tag in
 * wealthViews. BindCell ties each new cell to RecordCentre, so amounts change without the page
 * being shown again; OnShow only picks which cells appear, in what order and how wide. The stamina
 * cell also drives the recovery countdown, which grants one point when it runs out and is started
 * again through the stamina binding. CloseBanner slides the bar up before closing the page, and
 * closing_ lets a new OnShow call that off. Awake must have found the panel and the template
 * before cells can be made.
 */
#include "ui/lobby/top/UITop.h"

#include <fmt/format.h>

#include "core/define/Define.h"
#include "core/helpers/TimeHelper.h"
#include "core/helpers/Utils.h"
#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "core/media/SpriteDictionary.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/level/PlayerLevelVODictionary.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "uikit/trigger/UIBaseTrigger.h"
#include "ui/lobby/shell/UILobby.h"
#include "ui/lobby/top/UIShortcut.h"

namespace KV {
namespace {

engine::GameObject* Child(engine::GameObject& cell, const char* path) {
    engine::Transform* t = cell.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

void ShowChild(engine::GameObject& cell, const char* path, bool on) {
    if (engine::GameObject* go = Child(cell, path)) go->SetActive(on);
}

// Gives an empty Ref when the child is missing. SetText and SetFill skip an empty Ref, so cells
// may lack parts without checks at each use.
engine::Ref<engine::Text> TextOf(engine::GameObject& cell, const char* path) {
    engine::GameObject* go = Child(cell, path);
    return go ? engine::Ref<engine::Text>(go->GetComponent<engine::Text>()) : engine::Ref<engine::Text>();
}

engine::Ref<engine::Image> ImageOf(engine::GameObject& cell, const char* path) {
    engine::GameObject* go = Child(cell, path);
    return go ? engine::Ref<engine::Image>(go->GetComponent<engine::Image>()) : engine::Ref<engine::Image>();
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.get()) t->SetText(std::move(value));
}

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (engine::Image* i = image.get()) i->SetFillAmount(fill);
}

std::string Short(std::int32_t value) { return Utils::GetNumFormWithUnit(static_cast<float>(value)); }

// Evaluated at each call, so the mall opens for the bar as soon as MaxMap reaches the setting.
bool MallOpen() { return Model::SaveObject().MaxMap >= Define::Setting::DefaultUnlockMallStage; }

// The tag of the running battle's camp records.
// The lobby page when it is built, or none.
UILobby* Lobby() {
    UILobby* lobby = WQUIPage::GetPage<UILobby>();
    return lobby && lobby->gameObject() ? lobby : nullptr;
}

std::int32_t BattleTag() {
    IBattleModel* battle = Model::Battle();
    // Without a battle the tag is that of the normal battle.
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

} // namespace

UITop::UITop() : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::Last, UIExceptable::False) {}

// The slide's completion and both timers use the bare page pointer, so all three are stopped
// before the page goes.
UITop::~UITop() {
    if (slide_) slide_->Kill();
    PhyCountHandle.Cancel();
    closeHandle_.Cancel();
}

void UITop::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* panel = transform()->Find("TopWealthPanel");
    if (!panel) {
        engine::log::Error("[UI] UITop: the template has no \"TopWealthPanel\".");
        return;
    }
    TopWealthPanel = &panel->gameObject();
    TopWealthBG = panel->gameObject().GetComponent<engine::Image>();
    // The panel's own position is noted before the first slide moves it; RestPosition is worked
    // out from this value later.
    if (engine::RectTransform* rect = PanelRect()) TopWealthPanelOActorPos = rect->anchoredPosition();
    if (engine::Transform* item = panel->Find("WealthItem")) {
        wealtfPrf = &item->gameObject();
        // The template itself stays hidden; the bar shows its clones. It must be stored before
        // InitRecordBinding below, which clones it.
        item->gameObject().SetActive(false);
    } else {
        engine::log::Error("[UI] UITop: the template has no \"TopWealthPanel/WealthItem\".");
    }
    InitRecordBinding();
}

// Places the bar SlideDistance above its rest position and slides it down. A close still pending
// from before is cancelled first, or it would shut the page just shown.
void UITop::Active() {
    WQUIPage::Active();
    closing_ = false;
    engine::RectTransform* rect = PanelRect();
    if (!rect) return;
    if (slide_) slide_->Kill();
    closeHandle_.Cancel();
    const engine::Vector2 rest = RestPosition();
    rect->SetAnchoredPosition(rest + engine::Vector2(0.f, SlideDistance));
    slide_ = engine::Tweens::AnchorPos(*rect, rest, SlideTime);
}

void UITop::Hide() {
    HidePhyCountProcess();
    closeHandle_.Cancel();
    closing_ = false;
    WQUIPage::Hide();
}

void UITop::InitRecordBinding() {
    const auto& records = Singleton<RecordCentre>::Dock().Records;
    // The pairs are copied out first, so the walk over Records is finished before binding cells
    // touches RecordCentre.
    std::vector<std::pair<RecordType, std::int32_t>> pairs;
    for (const auto& [type, tags] : records)
        for (const auto& [tag, amount] : tags) pairs.emplace_back(type, tag);
    for (const auto& [type, tag] : pairs)
        if (!Cell(type, tag)) InitRecordBinding(type, tag);
}

void UITop::InitRecordBinding(RecordType recordType, std::int32_t tag) {
    // These types get no cell of their own: the maximum camp health is drawn in the BattleCampHP
    // cell and the player level in the Exp cell.
    if (recordType == RecordType::None || recordType == RecordType::BattleCampHPMax ||
        recordType == RecordType::PlayerLevel)
        return;
    engine::GameObject* cell = GameObjectExtension::Clone(wealtfPrf.get(), true);
    if (!cell) return;
    const std::string name = RecordTypes::Name(recordType);
    cell->SetName(name);
    if (engine::Image* icon = ImageOf(*cell, "Icon").get()) {
        icon->SetSprite(SpriteDictionary::GetUISprite("icon_" + name));
        // The battle star keeps the template's icon size; other icons take the size of their
        // sprite, if one was found.
        if (recordType != RecordType::BattleStar && icon->sprite()) icon->SetNativeSize();
    }
    BindCell(*cell, recordType, tag);
    wealthViews[recordType][tag] = cell;
}

// Sets up a cell's parts for its type and binds its text to the record. The bindings live on after
// this call, so they hold Refs by value and a weak page pointer; the helpers that take the cell by
// reference are used only during the call.
void UITop::BindCell(engine::GameObject& cell, RecordType recordType, std::int32_t tag) {
    const engine::Ref<engine::Text> content = TextOf(cell, "Content");
    const engine::Ref<engine::Image> progress = ImageOf(cell, "BG/Progress");
    auto shortAmount = [content](std::int32_t value) { SetText(content, Short(value)); };
    auto plain = [&cell](bool add) {
        ShowChild(cell, "Add", add);
        ShowChild(cell, "Sign", false);
        ShowChild(cell, "BG/Progress", false);
    };
    auto clickOpens = [&cell](RecordType board, bool needsMall) {
        if (engine::Image* image = cell.GetComponent<engine::Image>()) image->SetRaycastTarget(true);
        UIBaseTrigger::Get(&cell)->onClick.Set([board, needsMall](engine::GameObject*) {
            // Checked at the click, not when the cell is made, so a mall unlocked later works
            // without rebinding.
            if (needsMall && !MallOpen()) return;
            UIShortcut::Open(board, false);
        });
    };
    // The short amount, followed by a refresh of the lobby page when it is built.
    auto bindShort = [&](void (UILobby::*refresh)()) {
        RecordCentre::Bind(
            recordType,
            [shortAmount, refresh](std::int32_t value) {
                shortAmount(value);
                if (UILobby* lobby = refresh ? Lobby() : nullptr) (lobby->*refresh)();
            },
            tag);
    };
    const std::weak_ptr<WQUIPage> self = weak_from_this();

    switch (recordType) {
    case RecordType::Physical: {
        ShowChild(cell, "Add", true);
        ShowChild(cell, "Sign", false);
        ShowChild(cell, "BG/Progress", true);
        PhyCountText = TextOf(cell, "Countdown");
        ShowChild(cell, "Countdown", false);
        clickOpens(RecordType::Physical, false);
        RecordCentre::Bind(
            recordType,
            [content, progress, self](std::int32_t value) {
                const std::int32_t full = Define::Setting::DefaultPhysicalNum;
                SetText(content, Short(value) + fmt::format("/{}", full));
                // With 15 stamina and a full value of 20 the bar fills to 0.75. A full value of 0
                // counts as full, which avoids dividing by zero.
                SetFill(progress, full > 0 ? static_cast<float>(value) / static_cast<float>(full) : 1.f);
                // The page starts or stops the recovery countdown on each stamina change.
                if (auto page = self.lock()) static_cast<UITop&>(*page).OnStamina(value);
            },
            tag);
        break;
    }
    case RecordType::Coin:
    case RecordType::Diamond:
        plain(true);
        clickOpens(recordType, true);
        // Coins decide which level-up buttons the lobby offers.
        bindShort(recordType == RecordType::Coin ? &UILobby::RefreshLevelUp : nullptr);
        break;
    case RecordType::Key:
    case RecordType::BattleKey:
        plain(false);
        if (engine::GameObject* icon = Child(cell, "Icon")) icon->transform().SetLocalScale(engine::Vector3(0.7f));
        bindShort(recordType == RecordType::Key ? &UILobby::RefreshTreasureBox : nullptr);
        break;
    case RecordType::BattleCampHP: {
        ShowChild(cell, "Add", true);
        ShowChild(cell, "Sign", false);
        ShowChild(cell, "BG/Progress", true);
        // Ignores the value it is given and reads both records, because it is bound to both and
        // either may have changed. Health 30 of 120 gives a fill of 0.25; a maximum of 0 shows a
        // full bar.
        auto refresh = [content, progress](std::int32_t) {
            const std::int32_t battleTag = BattleTag();
            const std::int32_t hp = RecordCentre::CheckRecord(RecordType::BattleCampHP, battleTag);
            const std::int32_t max = RecordCentre::CheckRecord(RecordType::BattleCampHPMax, battleTag);
            SetText(content, fmt::format("{}/{}", hp, max));
            SetFill(progress, max == 0 ? 1.f : static_cast<float>(hp) / static_cast<float>(max));
        };
        RecordCentre::Bind(RecordType::BattleCampHP, refresh, tag);
        RecordCentre::Bind(RecordType::BattleCampHPMax, refresh, tag);
        break;
    }
    case RecordType::BattleStar:
    case RecordType::BattleCoin:
    case RecordType::BattleBox:
    case RecordType::BattleMilitaryPermission:
    case RecordType::Silver:
        plain(false);
        bindShort(nullptr);
        break;
    // The level stands in the Sign and the progress bar shows the way to the next one: 150 of 200
    // needed gives 0.75. Where the table asks for nothing more, the bar is full.
    case RecordType::Exp: {
        ShowChild(cell, "Add", false);
        ShowChild(cell, "Sign", true);
        ShowChild(cell, "Content", false);
        const engine::Ref<engine::Text> sign = TextOf(cell, "Sign");
        RecordCentre::Bind(
            RecordType::PlayerLevel, [sign](std::int32_t level) { SetText(sign, fmt::format("{}", level)); }, tag);
        RecordCentre::Bind(recordType, [content, progress](std::int32_t exp) {
            SetText(content, fmt::format("{}", exp));
            const std::int32_t level = RecordCentre::CheckRecord(RecordType::PlayerLevel, 0);
            const std::int32_t need = Singleton<PlayerLevelVODictionary>::Dock().GetPlayerUpExp(level);
            SetFill(progress, need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.f);
        }, tag);
        break;
    }
    default:
        break;
    }
}

// A centred bar shares BarWidth equally, so four types get a quarter each; other alignments use
// the default width.
void UITop::OnShow(const Types& recordTypes, bool isBGOn, engine::TextAnchor textAnchor, const Tags& recordTags) {
    const float width = textAnchor == engine::TextAnchor::MiddleCenter && !recordTypes.empty()
                            ? BarWidth / static_cast<float>(recordTypes.size())
                            : DefaultCellWidth;
    ShowCells(recordTypes, width, isBGOn, textAnchor, recordTags);
}

// Here `count` sets the width as if that many cells were shown, so two cells with a count of 4
// each take a quarter of BarWidth. A centred bar ignores it and divides by the number of types.
void UITop::OnShow(const Types& recordTypes, std::int32_t count, bool isBGOn, engine::TextAnchor textAnchor,
                   const Tags& recordTags) {
    float width = DefaultCellWidth;
    if (textAnchor == engine::TextAnchor::MiddleCenter && !recordTypes.empty())
        width = BarWidth / static_cast<float>(recordTypes.size());
    else if (count > 0)
        width = BarWidth / static_cast<float>(count);
    ShowCells(recordTypes, width, isBGOn, textAnchor, recordTags);
}

// Hides all cells, then shows the requested ones in the order of the list, making those that do
// not exist yet.
void UITop::ShowCells(const Types& recordTypes, float width, bool isBGOn, engine::TextAnchor textAnchor,
                      const Tags& recordTags) {
    if (!TopWealthPanel) return;
    if (closing_) {
        // Asked for while it slides away, or left slid away: it comes back instead.
        closing_ = false;
        closeHandle_.Cancel();
        if (engine::RectTransform* rect = PanelRect()) {
            if (slide_) slide_->Kill();
            slide_ = engine::Tweens::AnchorPos(*rect, RestPosition(), SlideTime);
        }
    }
    if (engine::Image* bg = TopWealthBG.get()) bg->SetEnabled(isBGOn);
    if (auto* grid = TopWealthPanel->GetComponent<engine::GridLayoutGroup>()) {
        grid->cellSize = engine::Vector2(width, CellHeight);
        grid->childAlignment = textAnchor;
    }
    for (auto& [type, tags] : wealthViews)
        for (auto& [tag, cell] : tags)
            if (engine::GameObject* go = cell.get()) go->SetActive(false);
    if (!recordTags.empty() && recordTags.size() != recordTypes.size())
        engine::log::Warning("[UI] UITop: {} tags for {} record types; the missing tags are 0", recordTags.size(),
                             recordTypes.size());
    for (std::size_t i = 0; i < recordTypes.size(); ++i) {
        const RecordType type = recordTypes[i];
        // Tags are matched by position: one tag of 3 for three types gives 3, 0, 0.
        const std::int32_t tag = i < recordTags.size() ? recordTags[i] : 0;
        if (!Cell(type, tag)) InitRecordBinding(type, tag);
        engine::GameObject* cell = Cell(type, tag);
        if (!cell) continue;
        // Moving each cell to the end in turn makes the layout follow the list. A type listed
        // twice with the same tag has one cell, which ends at its later place: Coin, Diamond, Coin
        // shows Diamond, then Coin.
        cell->transform().SetAsLastSibling();
        cell->SetActive(true);
        if (type == RecordType::Physical) ShowPhyCountProcess();
        // BindCell turned the sign on when the cell was made; here it is matched to whether the
        // mall is open now.
        if (type == RecordType::Coin || type == RecordType::Diamond) ShowChild(*cell, "Add", MallOpen());
    }
    // The layout is rebuilt at once, so cell positions read right after this call are already the
    // new ones.
    if (engine::RectTransform* rect = PanelRect()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Makes the cell if needed but keeps a new one hidden, so asking for its place does not add it to
// the bar. Returns null for a type without a cell.
engine::Transform* UITop::GetWealthTopUITF(RecordType recordType, std::int32_t tag) {
    if (!Cell(recordType, tag)) {
        InitRecordBinding(recordType, tag);
        if (engine::GameObject* made = Cell(recordType, tag)) made->SetActive(false);
    }
    engine::GameObject* cell = Cell(recordType, tag);
    return cell ? &cell->transform() : nullptr;
}

// Uses find instead of the index operator, so a lookup adds no empty entries to wealthViews.
engine::GameObject* UITop::Cell(RecordType recordType, std::int32_t tag) const {
    auto t = wealthViews.find(recordType);
    if (t == wealthViews.end()) return nullptr;
    auto c = t->second.find(tag);
    return c == t->second.end() ? nullptr : c->second.get();
}

void UITop::OnStamina(std::int32_t amount) {
    if (amount < Define::Setting::DefaultPhysicalNum) {
        // The recovery is started even while the bar is hidden; the countdown text and timer need
        // the page to be active.
        if (Model::StartPhysRecoverCount(0) && isActivated) ShowPhyCountProcess();
    } else {
        Model::EndPhysRecoverCount();
        // A countdown left running at full stamina would grant one point too many.
        HidePhyCountProcess();
    }
}

// Starts the countdown to the next stamina point from the saved start time. With an interval of
// 300, a start at 1000 and now at 1120, 180 seconds are left. At 1400 the result is -100, and with
// the clock set back to 900 it is 400; both lead to the settling below.
void UITop::ShowPhyCountProcess() {
    const std::int64_t start = Model::SaveObject().PhysicalTime;
    // A start time of 0 means that no recovery is running.
    if (start == 0) return;
    HidePhyCountProcess();
    const std::int64_t interval = Define::Setting::PhysicalRecoverInterval;
    std::int64_t left = interval + start - TimeHelper::ClientNowSeconds();
    if (left <= 0 || left > interval) {
        // Away for a whole interval or more (or the device clock was set back): the
        // stamina earned meanwhile is settled now and the countdown shows what is left
        // of the interval that runs, never an empty or an overlong one.
        if (settling_) return;
        settling_ = true;
        Model::PhysTimeSubmit();
        settling_ = false;
        const std::int64_t restarted = Model::SaveObject().PhysicalTime;
        if (restarted == 0) return;
        // At least 1, so the timer below has a tick to run.
        left = std::max<std::int64_t>(1, interval + restarted - TimeHelper::ClientNowSeconds());
        // The settling may already have started a countdown through OnStamina; that one is kept.
        if (PhyCountHandle.Active()) return;
    }
    PhyCountTime_ = static_cast<std::int32_t>(left);
    if (engine::Text* label = PhyCountText.get()) label->gameObject().SetActive(true);
    qo_Timer::In(0.f, [this] { PhyCountTick(); }, PhyCountTime_, 1.f, &PhyCountHandle);
}

// Counts down before it writes, so 75 becomes 74 and shows 01:14.
void UITop::PhyCountTick() {
    --PhyCountTime_;
    const std::int32_t shown = std::max(0, PhyCountTime_);
    SetText(PhyCountText, fmt::format("{:02}:{:02}", shown / 60, shown % 60));
    if (PhyCountTime_ > 0) return;
    HidePhyCountProcess();
    // The finished recovery is ended before the point is granted. The grant reaches OnStamina
    // through the binding, which starts the next interval while stamina is below full; ending it
    // afterwards would stop that new interval.
    Model::EndPhysRecoverCount();
    RecordCentre::GetRecord(RecordType::Physical, 1, 0);
}

// Stops the timer and hides its text; the new handle leaves nothing of the old countdown for the
// next start.
void UITop::HidePhyCountProcess() {
    PhyCountHandle.Cancel();
    PhyCountHandle = qo_Timer::Handle();
    if (engine::Text* label = PhyCountText.get()) label->gameObject().SetActive(false);
}

void UITop::CloseBanner() {
    if (!isActivated) return;
    closeHandle_.Cancel();
    engine::RectTransform* rect = PanelRect();
    if (!rect) {
        // Without a panel to slide, the page still closes after the same time.
        qo_Timer::In(SlideTime, [this] { WQUIPage::ClosePage(this); }, &closeHandle_);
        return;
    }
    closing_ = true;
    if (slide_) slide_->Kill();
    // Closed in the frame the bar is out of sight: it never stands shown off the screen.
    slide_ = engine::Tweens::AnchorPos(*rect, RestPosition() + engine::Vector2(0.f, SlideDistance), SlideTime);
    slide_->OnComplete([this] {
        // ShowCells clears closing_ when the bar is wanted again, and then the page stays open.
        if (closing_) WQUIPage::ClosePage(this);
    });
}

// Null when the panel is missing or its transform is not a RectTransform; the callers then skip
// the sliding.
engine::RectTransform* UITop::PanelRect() const {
    engine::GameObject* panel = TopWealthPanel.get();
    return panel ? dynamic_cast<engine::RectTransform*>(&panel->transform()) : nullptr;
}

// Worked out at each call from the current screen fix: a noted y of 0 and a fix of 40 give -40.
engine::Vector2 UITop::RestPosition() const {
    return TopWealthPanelOActorPos - engine::Vector2(0.f, Model::FullScreenUpFix());
}

} // namespace KV
