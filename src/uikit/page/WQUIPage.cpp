/*
 * Keeps a process-wide table of pages and a stack of those a close can return to, both driven by
 * static show and close calls. A show finds or adds the page in the table, builds its object from
 * a template if it has none, activates and refreshes it, and stacks it if its settings ask for
 * that; a HideOther page then hides those below. Closing the top page shows the one beneath again.
 * The table owns pages while the stack holds weak references, so expired entries are pruned before
 * the stack is walked.
 */
#include "uikit/page/WQUIPage.h"

#include <algorithm>

#include "core/helpers/TimeHelper.h"
#include "core/hub/YielderSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "uikit/root/WQUIBind.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {
namespace {

// The optional separates a stack that was never used from an empty one: currentPageNodes gives
// nullopt for the first and an empty vector for the second.
struct PageState {
    std::optional<std::vector<std::weak_ptr<WQUIPage>>> stack;
    std::unordered_map<std::string, std::shared_ptr<WQUIPage>> pages;
    WQUIPage::SyncLoader syncLoader;
    WQUIPage::AsyncLoader asyncLoader;
};

PageState& State() {
    static PageState state;
    return state;
}

// Brings the stack into being on demand. Code that only reads goes through State().stack instead,
// so that looking does not create it.
std::vector<std::weak_ptr<WQUIPage>>& Stack() {
    auto& s = State().stack;
    if (!s) s.emplace();
    return *s;
}

bool Is(const std::weak_ptr<WQUIPage>& entry, const WQUIPage* page) { return entry.lock().get() == page; }

// Removes the first stack entry of the page; true when there was one.
bool RemoveFirst(const WQUIPage* page) {
    auto& s = State().stack;
    if (!s) return false;
    auto it = std::find_if(s->begin(), s->end(), [page](const auto& e) { return Is(e, page); });
    if (it == s->end()) return false;
    s->erase(it);
    return true;
}

// Drops entries of pages that no longer exist.
void PruneStack() {
    auto& s = State().stack;
    if (s) std::erase_if(*s, [](const auto& e) { return e.expired(); });
}

engine::Image* MaskImage() {
    WQUIRoot* root = WQUIRoot::Instance();
    return root ? root->Mask.get() : nullptr;
}

// The second half of a fade: to transparent, then the out action and the mask off.
void FadeOut(engine::Image& mask, float outTime, std::function<void()> outAction) {
    // The completion runs only when the tween ends, so it keeps a Ref and asks again for the mask
    // instead of trusting the pointer. The out action runs even if the mask is gone by then.
    engine::Ref<engine::Image> ref(&mask);
    auto tween = engine::Tweens::Fade(mask, 0.f, outTime);
    tween->SetEase(engine::Ease::OutQuart);
    tween->OnComplete([ref, outAction = std::move(outAction)] {
        if (outAction) outAction();
        if (engine::Image* m = ref.get()) {
            m->SetRaycastTarget(false);
            m->gameObject().SetActive(false);
        }
    });
}

// Parameters are taken by value because they must live in the coroutine frame across the awaits.
// Without a wait the routine ends at once and the tweens chain the rest. With one, the routine
// itself sleeps and polls: for an inTime of 0.5, a wait that lets go after 0.2 seconds still fades
// out no earlier than 0.5, and one that holds for 2 seconds delays it until then.
engine::Routine FadeRoutine(float inTime, float outTime, engine::Vector4 color, bool rayCast,
                            std::function<void()> inAction, std::function<void()> midAction,
                            std::function<void()> outAction, std::shared_ptr<IWait> iWait) {
    engine::Image* mask = MaskImage();
    if (!mask) {
        engine::log::Error("[UI] fade transition without a mask image.");
        co_return;
    }
    engine::Ref<engine::Image> ref(mask);
    // The caller's alpha is dropped so that the fade starts from transparent whatever colour was
    // passed.
    color.a = 0.f;
    mask->SetColor(color);
    mask->SetRaycastTarget(rayCast);
    mask->gameObject().SetActive(true);
    if (inAction) inAction();
    auto fadeIn = engine::Tweens::Fade(*mask, 1.f, inTime);
    fadeIn->SetEase(engine::Ease::InQuart);
    if (!iWait) {
        fadeIn->OnComplete([ref, outTime, midAction = std::move(midAction), outAction = std::move(outAction)] {
            if (midAction) midAction();
            if (engine::Image* m = ref.get()) FadeOut(*m, outTime, outAction);
        });
        co_return;
    }
    // Counting starts before the fade-in sleep, so the logged time covers the fade-in as well as
    // the wait.
    TimeHelper::StartCount();
    co_await engine::WaitForSeconds(inTime);
    while (iWait->IsHolding()) co_await engine::NextFrame{};
    engine::log::Debug("Page load time: {}", std::to_string(TimeHelper::EndCount()));
    if (midAction) midAction();
    if (engine::Image* m = ref.get()) FadeOut(*m, outTime, std::move(outAction));
}

} // namespace

WQUIPage::WQUIPage() = default;

WQUIPage::WQUIPage(std::string className, UIType type_, UIMode mod, UICollider col, UISType uiSType,
                   UIExceptable exceptable)
    : name(std::move(className)), type(type_), mode(mod), collider(col), sisbType(uiSType), uIExceptable(exceptable) {
    WQUIBind::Bind();
}

WQUIPage::~WQUIPage() = default;

UIBaseTrigger* WQUIPage::Trigger(E_UITrigger triggerName) const {
    auto it = triggers_.find(triggerName);
    return it == triggers_.end() ? nullptr : it->second.get();
}

// A page with an empty path has nothing to build and goes straight to the show steps. A failed
// build returns before them, so the page is neither marked active nor stacked, and the next show
// tries again.
void WQUIPage::Show() {
    if (!gameObject() && !uiPath.empty()) {
        // The suffix is written back into uiPath: "UIPrefab/Shop" becomes "UIPrefab/Shop.prefab"
        // once, and a repeated attempt finds it there and adds nothing.
        if (uiPath.find(".prefab") == std::string::npos) uiPath += ".prefab";
        const SyncLoader& load = delegateSyncLoadUI();
        std::shared_ptr<engine::GameObject> prefab = load ? load(uiPath) : nullptr;
        engine::GameObject* ui = prefab ? Build(*prefab) : nullptr;
        if (!ui) {
            engine::log::Error("[UI] Cant sync load your ui prefab. Page \"{}\": {} \"{}\"", name,
                               !load ? "no loader for its template" : !prefab ? "no template at" : "cannot make its template",
                               uiPath);
            return;
        }
        // Anchoring must come first, as it sets gameObject_, which Awake reads to find the
        // triggers.
        AnchorUIGameObject(ui);
        Awake(ui);
        isAsyncUI = false;
    }
    ShowSteps();
}

// Activation comes first, so a start callback runs before Refresh. The stack entry comes last, so
// pages below are hidden only once this one is up.
void WQUIPage::ShowSteps() {
    Active();
    Refresh();
    PopNode(this);
}

void WQUIPage::Show(PageCallback callback) {
    engine::RoutineHost* host = WQUIRoot::Instance();
    if (!host) {
        engine::log::Error("[UI] no UI root to show {} on.", name);
        return;
    }
    // The routine gets a weak reference, so a pending show does not keep the page alive. A page
    // that no shared pointer owns gives an empty one, and the routine then ends without showing
    // it.
    host->StartCoroutine(AsyncShow(weak_from_this(), std::move(callback)));
}

engine::Routine WQUIPage::AsyncShow(std::weak_ptr<WQUIPage> self, PageCallback callback) {
    std::shared_ptr<WQUIPage> page = self.lock();
    if (!page) co_return;
    if (page->gameObject() || page->uiPath.empty()) {
        page->ShowSteps();
        if (callback) callback(*page);
        co_return;
    }
    // A load already under way builds the page once; this show waits for it.
    if (page->asyncLoad_) {
        // Callbacks that join a running load are run in the order they were added, after a single
        // pass of the show steps in CompleteAsyncLoad.
        page->asyncLoad_->callbacks.push_back(std::move(callback));
        co_return;
    }
    auto load = std::make_shared<AsyncLoad>();
    load->callbacks.push_back(std::move(callback));
    // Set before the loader is called, since a loader may call back at once and CompleteAsyncLoad
    // compares against this field.
    page->asyncLoad_ = load;
    const double started = engine::Time::realtimeSinceStartup();
    const AsyncLoader& loader = delegateAsyncLoadUI();
    std::string path = page->uiPath;
    // Lets go of the strong reference before waiting. From here on the page is reached through the
    // weak one, and the path was copied for the same reason.
    page.reset();
    if (loader) {
        loader(path, [self, load](std::shared_ptr<engine::GameObject> prefab) {
            if (auto p = self.lock()) p->CompleteAsyncLoad(load, std::move(prefab));
        });
    }
    while (load->running) {
        co_await engine::NextFrame{};
        if (!load->running) break;
        if (engine::Time::realtimeSinceStartup() - started >= AsyncLoadTimeout) {
            engine::log::Error("[UI] WTF async load your ui prefab timeout!");
            // With a loader the load stays registered after the time-out, so a late template still
            // shows the page and later shows join it. Without a loader nothing can ever complete
            // it, so it is cleared to let the next show start afresh.
            if (auto p = self.lock(); p && p->asyncLoad_ == load && !loader) p->asyncLoad_.reset();
            co_return;
        }
    }
}

void WQUIPage::CompleteAsyncLoad(const std::shared_ptr<AsyncLoad>& load, std::shared_ptr<engine::GameObject> prefab) {
    if (asyncLoad_ == load) asyncLoad_.reset();
    if (!load->running) return;
    if (!prefab) return;  // nothing is shown; the show routine ends with its time-out
    // A synchronous show may have built the page while the load was running. The loaded template
    // is then left unused and isAsyncUI keeps its value, but the steps and callbacks below still
    // run.
    if (!gameObject()) {
        engine::GameObject* ui = Build(*prefab);
        if (!ui) return;
        AnchorUIGameObject(ui);
        Awake(ui);
        isAsyncUI = true;
    }
    // Ends the loop in AsyncShow, which otherwise goes on to report a time-out.
    load->running = false;
    std::vector<PageCallback> callbacks = std::move(load->callbacks);
    ShowSteps();
    for (auto& cb : callbacks)
        if (cb) cb(*this);
}

// Null can mean no UI root, an unset layer root or UIType::None, so AnchorUIGameObject checks the
// type before it treats null as an error.
engine::Transform* WQUIPage::LayerRoot() const {
    WQUIRoot* root = WQUIRoot::Instance();
    if (!root) return nullptr;
    switch (type) {
        case UIType::Normal: return root->normalRoot.get();
        case UIType::PopUp: return root->popupRoot.get();
        case UIType::Fixed: return root->fixedRoot.get();
        case UIType::None: break;
    }
    return nullptr;
}

engine::GameObject* WQUIPage::Build(const engine::GameObject& prefab) const {
    // Made under its layer root from the start: a canvas inside the template never is
    // a root canvas for a moment, which would stretch it over the screen for good.
    return engine::Object::Instantiate(prefab, LayerRoot());
}

// Reads the layout values before the object is put under its layer root and writes them back
// afterwards, so that reparenting cannot change them. A rect transform is restored by anchored
// position and size, any other by local position. Without a UI root the object is not adopted and
// gameObject() stays as it was.
void WQUIPage::AnchorUIGameObject(engine::GameObject* ui) {
    WQUIRoot* root = WQUIRoot::Instance();
    if (!root || !ui) return;
    gameObject_ = ui;
    engine::Transform& t = ui->transform();
    transform_ = &t;
    auto* rt = dynamic_cast<engine::RectTransform*>(&t);
    engine::Vector2 anchored{0.f}, size{0.f};
    engine::Vector3 local{0.f};
    if (rt) {
        anchored = rt->anchoredPosition();
        size = rt->sizeDelta();
    } else {
        local = t.localPosition();
    }
    const engine::Vector3 scale = t.localScale();
    engine::Transform* parent = LayerRoot();
    if (type != UIType::None) {
        if (!parent) {
            engine::log::Error("[UI] the UI root has no layer root for {} pages.", UITypeName(type));
            return;
        }
        t.SetParent(parent, false);
    }
    if (rt) {
        rt->SetAnchoredPosition(anchored);
        rt->SetSizeDelta(size);
    } else {
        t.SetLocalPosition(local);
    }
    t.SetLocalScale(scale);
}

std::string WQUIPage::ToString() const {
    return ">Name:" + name + ",ID:" + std::to_string(id) + ",Type:" + UITypeName(type) +
           ",ShowMode:" + UIModeName(mode) + ",Collider:" + UIColliderName(collider);
}

// An override has to call this base or InitTriggers itself, otherwise Trigger finds nothing for
// the page.
void WQUIPage::Awake(engine::GameObject*) { InitTriggers(*this); }

void WQUIPage::InitTriggers(WQUIPage& page) {
    engine::GameObject* go = page.gameObject();
    if (!go) return;
    for (UIBaseTrigger* trigger : go->GetComponentsInChildren<UIBaseTrigger>(false)) {
        if (auto value = E_UITriggerFromName(trigger->gameObject().name()))
            page.triggers_.emplace(*value, engine::Ref<UIBaseTrigger>(trigger));
    }
}

void WQUIPage::Active() {
    if (engine::GameObject* go = gameObject(); go && !go->activeSelf()) go->SetActive(true);
    MarkActive();
}

void WQUIPage::MarkActive() {
    isActivated = true;
    if (StartCallback) {
        // The callback is moved out and the member cleared before the call, so it runs once. The
        // explicit null is needed because a moved-from std::function has an unspecified state.
        PageCallback cb = std::move(StartCallback);
        StartCallback = nullptr;
        cb(*this);
    }
}

// State is reset before the close callback runs, so the callback sees an inactive page with no
// data. It may register a new OnClose for the next hide, because the member is already empty.
void WQUIPage::Hide() {
    if (engine::GameObject* go = gameObject()) go->SetActive(false);
    isActivated = false;
    m_data.reset();
    if (CloseCallback) {
        PageCallback cb = std::move(CloseCallback);
        CloseCallback = nullptr;
        cb(*this);
    }
}

// On an active page the callback runs at once and is not stored. Otherwise it waits for the next
// activation and replaces any callback set earlier.
WQUIPage& WQUIPage::OnStart(PageCallback callback) {
    if (isActivated) {
        if (callback) callback(*this);
    } else {
        StartCallback = std::move(callback);
    }
    return *this;
}

WQUIPage& WQUIPage::OnClose(PageCallback callback) {
    CloseCallback = std::move(callback);
    return *this;
}

// Either sign is enough: a page without an object counts by its flag, and an object switched on
// without MarkActive counts too.
bool WQUIPage::isActive() const {
    engine::GameObject* go = gameObject();
    return (go && go->activeSelf()) || isActivated;
}

// Accepts the same pages as PopNode lets onto the stack, so the two conditions have to change
// together.
bool WQUIPage::CheckIfNeedBack(const WQUIPage* page) {
    return page && page->type == UIType::Normal && (page->mode == UIMode::HideOther || page->mode == UIMode::NeedBack);
}

void WQUIPage::SetFront() {
    if (engine::Transform* t = transform()) t->SetAsLastSibling();
}

void WQUIPage::SetBackGround() {
    if (engine::Transform* t = transform()) t->SetAsFirstSibling();
}

void WQUIPage::ApplySiblingRule() {
    if (!gameObject()) return;
    if (sisbType == UISType::Last) SetFront();
    else if (sisbType == UISType::First) SetBackGround();
}

// ---- The static front ----

std::shared_ptr<WQUIPage> WQUIPage::TablePage(const std::string& pageName) {
    auto& pages = State().pages;
    auto it = pages.find(pageName);
    return it == pages.end() ? nullptr : it->second;
}

// A newly made page is only returned here. The core ShowPage is what puts it in the table.
std::shared_ptr<WQUIPage> WQUIPage::TablePageOrMake(const std::string& pageName,
                                                    const std::function<std::shared_ptr<WQUIPage>()>& make) {
    if (auto page = TablePage(pageName)) return page;
    return make ? make() : nullptr;
}

WQUIPage* WQUIPage::ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance,
                             PageCallback callback, PageData pageData, bool isAsync) {
    if (!pageInstance || pageName.empty()) {
        engine::log::ErrorText("[UI] show page error with :" + pageName + " maybe null instance.");
        return nullptr;
    }
    auto& pages = State().pages;
    // try_emplace leaves an existing entry alone: if the name is taken, the table's page is shown
    // and the passed instance is ignored.
    std::shared_ptr<WQUIPage> page = pages.try_emplace(pageName, std::move(pageInstance)).first->second;
    // Stored before the show so that Refresh can already read it.
    page->m_data = std::move(pageData);
    if (isAsync) {
        // The sibling rule needs the page's object, which may not exist until the load completes,
        // so it runs inside the callback. The pointer returned below can therefore be to a page
        // not yet shown.
        page->Show(PageCallback([callback = std::move(callback)](WQUIPage& p) {
            p.ApplySiblingRule();
            if (callback) callback(p);
        }));
        return page.get();
    }
    page->Show();
    page->ApplySiblingRule();
    if (callback) callback(*page);
    return page.get();
}

void WQUIPage::ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance) {
    ShowPage(pageName, std::move(pageInstance), PageCallback{}, PageData{}, false);
}

void WQUIPage::ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance, PageData pageData) {
    ShowPage(pageName, std::move(pageInstance), PageCallback{}, std::move(pageData), false);
}

WQUIPage* WQUIPage::ShowPage(std::type_index pageType, PageCallback callback, PageData pageData, bool isAsync) {
    const WQUIPageRegistry::Entry* entry = WQUIPageRegistry::Find(pageType);
    if (!entry) return nullptr;
    std::string key = entry->name;
    auto page = TablePageOrMake(key, entry->make);
    return ShowPage(key, std::move(page), std::move(callback), std::move(pageData), isAsync);
}

WQUIPage* WQUIPage::ShowPage(std::type_index pageType, PageCallback callback, bool isAsync) {
    return ShowPage(pageType, std::move(callback), PageData{}, isAsync);
}

// Resolves the name to a registered type and continues by type. An unknown name is logged here,
// while an unknown type returns null silently.
WQUIPage* WQUIPage::ShowPageByName(const std::string& className, PageCallback callback, bool isAsync) {
    const WQUIPageRegistry::Entry* entry = WQUIPageRegistry::Find(className);
    if (!entry) {
        engine::log::ErrorText("[UI] no page class is named " + className + ".");
        return nullptr;
    }
    return ShowPage(entry->type, std::move(callback), PageData{}, isAsync);
}

void WQUIPage::ClosePage(const std::string& pageName) {
    if (auto page = TablePage(pageName)) ClosePage(page.get());
}

// The lower page is shown before the closed one hides, so there is no moment with neither. For an
// asynchronously built page the hide waits in the callback. The lower page is shown with empty
// data, so its Refresh cannot count on what an earlier show passed.
void WQUIPage::ReshowBelow(WQUIPage& below, WQUIPage& closed) {
    std::weak_ptr<WQUIPage> closedRef = closed.weak_from_this();
    std::shared_ptr<WQUIPage> belowPage = below.shared_from_this();
    if (below.isAsyncUI) {
        ShowPage(below.name, belowPage, PageCallback([closedRef](WQUIPage&) {
                     if (auto c = closedRef.lock()) c->Hide();
                 }),
                 PageData{}, true);
        return;
    }
    ShowPage(below.name, belowPage, PageCallback{}, PageData{}, false);
    closed.Hide();
}

// For a stack of pages 1, 2, 3 with all active, closing 3 pops it, shows 2 again and hides 3.
// Closing 2 takes it out of the middle and hides it, leaving 3 untouched. An inactive page only
// loses its stack entry, without a Hide or a close callback.
void WQUIPage::ClosePage(WQUIPage* target) {
    if (!target) return;
    PruneStack();
    auto& stack = State().stack;
    if (!target->isActive() && stack) {
        RemoveFirst(target);
        return;
    }
    if (stack && !stack->empty() && Is(stack->back(), target)) {
        stack->pop_back();
        if (!stack->empty()) {
            if (auto below = stack->back().lock()) {
                ReshowBelow(*below, *target);
                return;
            }
        }
        target->Hide();
        return;
    }
    if (CheckIfNeedBack(target)) RemoveFirst(target);
    target->Hide();
}

void WQUIPage::ClosePage() {
    PruneStack();
    auto& stack = State().stack;
    if (!stack || stack->empty()) return;
    std::shared_ptr<WQUIPage> top = stack->back().lock();
    stack->pop_back();
    if (stack->empty() || !top) return;
    if (auto below = stack->back().lock()) ReshowBelow(*below, *top);
}

// Each round takes one entry off: from 1, 2, 3 it pops 3, and showing 2 again moves its entry
// without adding one. Lower pages are thus refreshed on the way down. The stack is fetched anew
// each round because callbacks may change it.
void WQUIPage::ClosePages() {
    for (;;) {
        PruneStack();
        auto& stack = State().stack;
        if (!stack || stack->empty()) return;
        ClosePage();
    }
}

void WQUIPage::CloseAllPages() {
    std::vector<std::string> names;
    // Names are copied first because closing a page can show others and run callbacks that change
    // the table. Sorting gives a fixed closing order, which an unordered map does not, and each
    // name is looked up again before use.
    for (const auto& [key, page] : State().pages) names.push_back(key);
    std::sort(names.begin(), names.end());
    for (const std::string& key : names) {
        auto page = TablePage(key);
        if (page && page->uIExceptable != UIExceptable::True) ClosePage(page.get());
    }
}

void WQUIPage::PopNode(WQUIPage* page) {
    auto& stack = Stack();
    if (!page) {
        engine::log::Error("[UI] page popup is null.");
        return;
    }
    if (page->type != UIType::Normal || page->mode == UIMode::DoNothing || page->mode == UIMode::NoNeedBack) return;
    std::weak_ptr<WQUIPage> entry = page->weak_from_this();
    if (entry.expired()) {
        engine::log::Error("[UI] page {} is not held by the page table and cannot enter the page stack.", page->name);
        return;
    }
    // Removing the old entry keeps a page on the stack at most once: showing page 1 again on 1, 2,
    // 3 gives 2, 3, 1.
    RemoveFirst(page);
    stack.push_back(std::move(entry));
    HideOldNodes();
}

void WQUIPage::HideOldNodes() {
    PruneStack();
    auto& stack = State().stack;
    if (!stack || stack->empty()) return;
    auto top = stack->back().lock();
    if (!top || top->mode != UIMode::HideOther) return;
    // Strong references are collected first, since Hide runs close callbacks that may alter the
    // stack during the walk. Hidden pages keep their entries, which lets a later close bring them
    // back.
    std::vector<std::shared_ptr<WQUIPage>> below;
    // Walks from just under the top to the bottom: with three entries it takes index 1, then 0,
    // and with one entry the body never runs.
    for (std::size_t i = stack->size() - 1; i-- > 0;) below.push_back((*stack)[i].lock());
    for (auto& page : below)
        if (page && page->isActive()) page->Hide();
}

// Empties the stack without hiding its pages, and does not create one that was never used.
void WQUIPage::ClearNodes() {
    if (auto& stack = State().stack) stack->clear();
}

void WQUIPage::ShowMask(const engine::Vector4& color) {
    if (engine::Image* mask = MaskImage()) {
        mask->SetColor(color);
        mask->gameObject().SetActive(true);
    }
}

void WQUIPage::CloseMask() {
    if (engine::Image* mask = MaskImage()) mask->gameObject().SetActive(false);
}

void WQUIPage::FadeTransmit(float inTime, float outTime, engine::Vector4 color, bool rayCast,
                            std::function<void()> inAction, std::function<void()> midAction,
                            std::function<void()> outAction, std::shared_ptr<IWait> iWait) {
    YielderSystem::Start(FadeRoutine(inTime, outTime, color, rayCast, std::move(inAction), std::move(midAction),
                                     std::move(outAction), std::move(iWait)));
}

const std::unordered_map<std::string, std::shared_ptr<WQUIPage>>& WQUIPage::allPages() { return State().pages; }

std::optional<std::vector<WQUIPage*>> WQUIPage::currentPageNodes() {
    const auto& stack = State().stack;
    if (!stack) return std::nullopt;
    std::vector<WQUIPage*> out;
    for (const auto& e : *stack)
        if (auto p = e.lock()) out.push_back(p.get());
    return out;
}

const WQUIPage::SyncLoader& WQUIPage::delegateSyncLoadUI() { return State().syncLoader; }
const WQUIPage::AsyncLoader& WQUIPage::delegateAsyncLoadUI() { return State().asyncLoader; }

void WQUIPage::SetLoaders(SyncLoader syncLoader, AsyncLoader asyncLoader) {
    State().syncLoader = std::move(syncLoader);
    State().asyncLoader = std::move(asyncLoader);
}

void WQUIPage::ResetAll() {
    PageState& s = State();
    s.stack.reset();
    // The table is moved to a local and the member emptied before the pages are released, so a
    // page destructor that looks at the table finds it empty.
    auto pages = std::move(s.pages);
    s.pages.clear();
    pages.clear();
    s.syncLoader = nullptr;
    s.asyncLoader = nullptr;
    WQUIBind::Reset();
}

} // namespace KV
