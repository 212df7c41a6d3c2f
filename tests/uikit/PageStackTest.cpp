/*
 * Checks how pages are shown, stacked, closed, loaded and faded. Test pages append their hook
 * calls to one shared list, so a test can compare the exact order of calls as well as the end
 * state. The fixture supplies the loaders: the synchronous one answers at once or with null, while
 * the asynchronous one only queues its callback until the test calls Complete. That lets a test
 * look at a page in the middle of a load. Timeouts, delays and fades are checked by stepping time
 * to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "uikit/UiFrameworkFixture.h"
#include "uikit/root/WQUIRoot.h"
#include "uikit/trigger/UIBaseTrigger.h"

using namespace KV;
using ui_framework_test::UiFrameworkTest;

namespace {

// Shared by the page classes and the tests. SetUp empties it for each test, and some tests empty
// it again midway so that a comparison covers one step only.
std::vector<std::string> events;

// A page that notes each call it gets; without a template path unless given one.
class TestPage : public WQUIPage {
public:
    TestPage(std::string pageName, UIType t, UIMode m, UIExceptable e = UIExceptable::False)
        : WQUIPage(std::move(pageName), t, m, UICollider::None, UISType::Normal, e) {}
    // The base hook runs first and the note is added after it, so an entry means that the hook has
    // finished. Active and Hide keep the same order.
    void Awake(engine::GameObject* go) override {
        WQUIPage::Awake(go);
        events.push_back(name + ".Awake");
    }
    void Active() override {
        WQUIPage::Active();
        events.push_back(name + ".Active");
    }
    void Refresh() override { events.push_back(name + ".Refresh"); }
    void Hide() override {
        WQUIPage::Hide();
        events.push_back(name + ".Hide");
    }
};

std::shared_ptr<TestPage> Make(const std::string& n, UIType t, UIMode m, UIExceptable e = UIExceptable::False) {
    return std::make_shared<TestPage>(n, t, m, e);
}

// The final false asks for a synchronous show, so a test can check the page on the next line. The
// named ShowPage goes the asynchronous way when that argument is left out, whereas the typed
// ShowPage<UIShop>() loads synchronously by default.
WQUIPage* Show(const std::shared_ptr<TestPage>& page, PageData data = {}) {
    return WQUIPage::ShowPage(page->name, page, PageCallback{}, std::move(data), false);
}

// Lists the stack from bottom to top, so the last name is the page on top. A null node list gives
// an empty result, the same as an empty stack.
std::vector<std::string> StackNames() {
    std::vector<std::string> out;
    if (auto nodes = WQUIPage::currentPageNodes())
        for (WQUIPage* p : *nodes) out.push_back(p->name);
    return out;
}

// The game's page classes are named after their class and load "UIPrefab/<class>".
class UIShop : public TWQUIPage<UIShop> {
public:
    // Only Refresh is overridden to leave a note, so this page never adds Awake, Active or Hide
    // entries to the list.
    UIShop() : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False) {}
    void Refresh() override { events.push_back("UIShop.Refresh"); }
};

class PageStackTest : public UiFrameworkTest {
protected:
    void SetUp() override {
        UiFrameworkTest::SetUp();
        events.clear();
        WQUIBind::Bind();
        // Templates come from here unless a test installs other loaders.
        WQUIPage::SetLoaders([this](const std::string& path) {
                                 syncPaths.push_back(path);
                                 return missing ? nullptr : ui_framework_test::RectTemplate("Page", {"Option01_PopFrame_UIPopUp"});
                             },
                             [this](const std::string& path, std::function<void(std::shared_ptr<engine::GameObject>)> done) {
                                 asyncPaths.push_back(path);
                                 pending.push_back(std::move(done));
                             });
    }
    // Finishes the oldest queued load; one must be queued, since front() on an empty vector is
    // undefined. The callback is moved out and erased before it runs, so a new load it might queue
    // cannot disturb the entry being handled. With false it delivers null, as a load that found
    // nothing.
    void Complete(bool withTemplate = true) {
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(withTemplate ? ui_framework_test::RectTemplate("Page") : nullptr);
    }
    std::vector<std::string> syncPaths, asyncPaths;
    std::vector<std::function<void(std::shared_ptr<engine::GameObject>)>> pending;
    bool missing = false;
};

TEST_F(PageStackTest, OnlyNormalPagesThatNeedBackEnterTheStack) {
    // The first three pairs stay out of the stack because of their type, although their modes
    // would qualify on a Normal page. The last two have the right type but a mode that does not
    // enter the stack.
    const std::pair<UIType, UIMode> outside[] = {{UIType::PopUp, UIMode::NeedBack},   {UIType::Fixed, UIMode::HideOther},
                                                 {UIType::None, UIMode::NeedBack},    {UIType::Normal, UIMode::DoNothing},
                                                 {UIType::Normal, UIMode::NoNeedBack}};
    int i = 0;
    for (auto [t, m] : outside) {
        auto page = Make("P" + std::to_string(i++), t, m);
        Show(page);
        EXPECT_TRUE(page->isActivated);
        EXPECT_TRUE(StackNames().empty()) << page->name;
        WQUIPage::ClosePage(page.get());
        EXPECT_FALSE(page->isActivated);
    }
    // HideOther qualifies as well as NeedBack. The check reads the page's type and mode alone, so
    // the page need not have been shown, and null counts as no.
    EXPECT_TRUE(WQUIPage::CheckIfNeedBack(Make("H", UIType::Normal, UIMode::HideOther).get()));
    EXPECT_FALSE(WQUIPage::CheckIfNeedBack(nullptr));
}

TEST_F(PageStackTest, ClosingTheTopShowsThePageBelowAgainWithoutItsData) {
    auto a = Make("A", UIType::Normal, UIMode::NeedBack);
    auto b = Make("B", UIType::Normal, UIMode::NeedBack);
    Show(a, std::string("data of A"));
    Show(b);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(a->isActivated);  // NeedBack hides nothing
    events.clear();
    WQUIPage::ClosePage(b.get());
    // The page below is activated and refreshed before the closed one is hidden, so there is no
    // moment with neither on screen.
    EXPECT_EQ(events, (std::vector<std::string>{"A.Active", "A.Refresh", "B.Hide"}));
    // The string given to the first show is gone: coming back from the stack refreshes the page
    // without data, so a Refresh must cope with an empty value.
    EXPECT_FALSE(a->data().has_value());
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    // Naming the page hides it even when it is the last in the stack, unlike the ClosePage call
    // without an argument at the end of the next test.
    WQUIPage::ClosePage(a.get());
    EXPECT_FALSE(a->isActivated);
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(PageStackTest, HideOtherHidesTheStackBelowAndReshowMovesToTheTop) {
    auto a = Make("A", UIType::Normal, UIMode::NeedBack);
    auto b = Make("B", UIType::Normal, UIMode::NeedBack);
    auto c = Make("C", UIType::Normal, UIMode::HideOther);
    Show(a);
    Show(b);
    Show(c);
    EXPECT_FALSE(a->isActivated);
    EXPECT_FALSE(b->isActivated);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B", "C"}));

    // Closing the HideOther page shows the one below it; the one under that stays hidden.
    WQUIPage::ClosePage(c.get());
    EXPECT_TRUE(b->isActivated);
    EXPECT_FALSE(a->isActivated);
    EXPECT_FALSE(c->isActivated);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A", "B"}));

    // Showing a page already in the stack moves it to the top.
    Show(a);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"B", "A"}));

    // A hidden stack page that is closed only leaves the stack; its close hook waits.
    bool closed = false;
    WQUIPage::ClosePage(b.get());  // B is not on top: hidden and removed
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"A"}));
    Show(c);  // hides A
    // Both hooks set the same flag, so false below means that neither ran. B has already left the
    // stack, and A is in it but hidden by C.
    b->OnClose([&](WQUIPage&) { closed = true; });
    a->OnClose([&](WQUIPage&) { closed = true; });
    WQUIPage::ClosePage(a.get());
    EXPECT_FALSE(closed);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"C"}));

    // Closing the top of a one-page stack leaves that page on screen.
    WQUIPage::ClosePage();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_TRUE(c->isActivated);
}

TEST_F(PageStackTest, CloseAllPagesSkipsTheExceptedPages) {
    auto kept = Make("Kept", UIType::PopUp, UIMode::DoNothing, UIExceptable::True);
    auto gone = Make("Gone", UIType::Normal, UIMode::DoNothing);
    auto popup = Make("Popup", UIType::PopUp, UIMode::DoNothing);
    for (auto& p : {kept, gone, popup}) Show(p);
    WQUIPage::CloseAllPages();
    EXPECT_TRUE(kept->isActivated);
    EXPECT_FALSE(gone->isActivated);
    EXPECT_FALSE(popup->isActivated);
    // Closing hides a page but keeps it registered, so all three are still listed, not just the
    // excepted one.
    EXPECT_EQ(WQUIPage::allPages().size(), 3u);
}

TEST_F(PageStackTest, StartAndCloseHooksFireOnce) {
    auto page = Make("P", UIType::PopUp, UIMode::DoNothing);
    int starts = 0, closes = 0;
    page->OnStart([&](WQUIPage&) { ++starts; });
    EXPECT_EQ(starts, 0);
    Show(page);
    // A second show of a visible page must not run the start hook again, because the hook is used
    // up by the first show.
    Show(page);
    EXPECT_EQ(starts, 1);
    page->OnStart([&](WQUIPage&) { ++starts; });  // already shown: at once
    EXPECT_EQ(starts, 2);
    page->OnClose([&](WQUIPage&) { ++closes; });
    WQUIPage::ClosePage(page.get());
    // The page is already hidden here, so the second close has nothing to report and the count
    // stays at 1.
    WQUIPage::ClosePage(page.get());
    EXPECT_EQ(closes, 1);
}

TEST_F(PageStackTest, TypedFrontFindsPagesByClassName) {
    EXPECT_EQ(WQUIPage::GetPage<UIShop>(), nullptr);
    EXPECT_FALSE(WQUIPage::GetPageStatus<UIShop>());
    WQUIPage::ClosePage<UIShop>();  // never shown: nothing happens
    UIShop* shop = WQUIPage::ShowPage<UIShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->name, "UIShop");
    // The path is built from the class name: "UIPrefab/", then "UIShop", then ".prefab". Renaming
    // the class would therefore change which template is requested.
    EXPECT_EQ(shop->uiPath, "UIPrefab/UIShop.prefab");
    EXPECT_EQ(syncPaths, (std::vector<std::string>{"UIPrefab/UIShop.prefab"}));
    EXPECT_EQ(shop->ToString(), ">Name:UIShop,ID:-1,Type:Normal,ShowMode:DoNothing,Collider:Normal");
    // The Last sibling rule puts the page above its siblings under the normal root.
    engine::Transform* layer = WQUIRoot::Instance()->normalRoot.get();
    EXPECT_EQ(shop->transform()->parent(), layer);
    // Sibling indexes start at 0, so the topmost of n children has index n - 1.
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), layer->childCount() - 1);
    EXPECT_TRUE(WQUIPage::GetPageStatus<UIShop>());

    WQUIPage::ClosePage<UIShop>();
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    events.clear();
    EXPECT_EQ(WQUIPage::GetOrShow<UIShop>(), shop);  // hidden: shown again
    EXPECT_EQ(events, (std::vector<std::string>{"UIShop.Refresh"}));
    EXPECT_EQ(WQUIPage::ShowPageByName("UIShop"), shop);
    // A type that was never registered as a page yields null instead of a new page, and so does an
    // empty name without a page object in the line after.
    EXPECT_EQ(WQUIPage::ShowPage(std::type_index(typeid(int)), PageCallback{}, false), nullptr);
    EXPECT_EQ(WQUIPage::ShowPage("", nullptr, PageCallback{}, PageData{}, false), nullptr);
}

TEST_F(PageStackTest, AMissingTemplateIsLoggedAndTriedAgainOnTheNextShow) {
    missing = true;
    engine::log::Capture log;
    bool called = false;
    UIShop* shop = WQUIPage::ShowPage<UIShop>([&](UIShop&) { called = true; }, PageData{}, false);
    EXPECT_TRUE(log.Contains("[UI] Cant sync load your ui prefab. Page \"UIShop\": no template at \"UIPrefab/UIShop.prefab\""));
    // The callback runs even though the load failed, so it must not take a game object for
    // granted. The page object itself exists, but stays inactive and without a game object.
    EXPECT_TRUE(called);
    EXPECT_FALSE(shop->isActivated);
    EXPECT_EQ(shop->gameObject(), nullptr);
    missing = false;
    // A failed load is not remembered as done: the same page object asks the loader again, which
    // makes two requests in all.
    WQUIPage::ShowPage<UIShop>();
    EXPECT_NE(shop->gameObject(), nullptr);
    EXPECT_EQ(syncPaths.size(), 2u);
}

TEST_F(PageStackTest, AsyncShowCallsBackAfterActivationRefreshAndTheSiblingRule) {
    auto page = Make("Async", UIType::PopUp, UIMode::DoNothing);
    page->uiPath = "UIPrefab/Async";
    page->sisbType = UISType::First;
    std::vector<std::string> order;
    WQUIPage::ShowPage(page->name, page, [&](WQUIPage& p) {
        events.push_back("callback");
        // Reading the index inside the callback shows that the sibling rule has been applied by
        // then; a check after Complete could not tell the order.
        order.push_back(std::to_string(p.transform()->GetSiblingIndex()));
    });
    EXPECT_EQ(asyncPaths, (std::vector<std::string>{"UIPrefab/Async"}));  // no suffix on this path
    EXPECT_FALSE(page->isActivated);
    Frames(1);
    Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"Async.Awake", "Async.Active", "Async.Refresh", "callback"}));
    EXPECT_EQ(order, (std::vector<std::string>{"0"}));
    EXPECT_TRUE(page->isAsyncUI);
}

TEST_F(PageStackTest, ASecondAsyncShowDuringTheLoadBuildsThePageOnce) {
    auto page = Make("Async", UIType::PopUp, UIMode::DoNothing);
    page->uiPath = "UIPrefab/Async";
    int calls = 0;
    WQUIPage::ShowPage(page->name, page, [&](WQUIPage&) { ++calls; });
    // This show joins the load already running. One path is requested and one object is built
    // under the popup root, yet both callbacks are kept and run when the template arrives.
    WQUIPage::ShowPage(page->name, page, [&](WQUIPage&) { ++calls; });
    EXPECT_EQ(asyncPaths.size(), 1u);
    EXPECT_TRUE(page->IsLoadingAsync());
    Complete();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Async.Awake"), 1);
    EXPECT_EQ(WQUIRoot::Instance()->popupRoot->childCount(), 1);
}

TEST_F(PageStackTest, ASlowAsyncLoadTimesOutButStillShowsThePageWhenItArrives) {
    auto page = Make("Async", UIType::PopUp, UIMode::DoNothing);
    page->uiPath = "UIPrefab/Async";
    engine::log::Capture log;
    bool shown = false;
    WQUIPage::ShowPage(page->name, page, [&](WQUIPage&) { shown = true; });
    Seconds(9.9f);
    EXPECT_FALSE(log.Contains("[UI] WTF async load your ui prefab timeout!"));
    // 9.9 s plus 0.2 s makes 10.1 s, so the limit lies between the two checks. Passing it logs the
    // message once but does not drop the load, and the late template below is still used.
    Seconds(0.2f);
    EXPECT_EQ(log.Count("[UI] WTF async load your ui prefab timeout!"), 1);
    Complete();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(page->isActivated);

    // A load that comes back empty shows nothing; the next show loads again.
    auto other = Make("Other", UIType::PopUp, UIMode::DoNothing);
    other->uiPath = "UIPrefab/Other";
    WQUIPage::ShowPage(other->name, other, [&](WQUIPage&) { shown = false; });
    Complete(false);
    EXPECT_FALSE(other->isActivated);
    WQUIPage::ShowPage(other->name, other, [&](WQUIPage&) { shown = false; });
    // Complete erased the failed request, so the single entry left is the new one made by the
    // second show.
    EXPECT_EQ(pending.size(), 1u);
    Complete();
    EXPECT_FALSE(shown);
}

// A template holding a box on a canvas of its own (a hint drawn above the page): the
// page is made under its layer root, so the box never is a root canvas, which would
// stretch it over the screen, and keeps the place and size it was authored with.
TEST_F(PageStackTest, ABoxOnItsOwnCanvasKeepsItsAuthoredPlaceAndSizeOnTheFirstShow) {
    // Builds a new template on each call, so the two shows below cannot share state. The pivot is
    // off centre and the size and position are uneven, so a reset or a mix-up of axes would show
    // in the checks.
    auto boxed = [] {
        auto root = ui_framework_test::RectTemplate("Page");
        auto box = engine::GameObject::CreateTemplate("Box");
        auto* rect = box->AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.5f), engine::Vector2(0.5f));
        rect->SetPivot({0.2f, 0.f});
        rect->SetSizeDelta({420.f, 120.f});
        rect->SetAnchoredPosition({30.f, -40.f});
        auto* canvas = box->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 15;
        root->AddTemplateChild(std::move(box));
        return root;
    };
    WQUIPage::SetLoaders([&](const std::string&) { return boxed(); },
                         [&](const std::string&, std::function<void(std::shared_ptr<engine::GameObject>)> done) {
                             // Delivers the template inside the request itself, which covers a
                             // load that is finished before the loader returns.
                             done(boxed());
                         });
    // Runs both ways of loading with a different page name each, so the second round builds a page
    // of its own instead of showing the first one again. The streamed flag tells which round
    // failed.
    for (const bool async : {false, true}) {
        auto page = Make(async ? "Later" : "AtOnce", UIType::PopUp, UIMode::DoNothing);
        page->uiPath = "UIPrefab/Boxed";
        WQUIPage::ShowPage(page->name, page, PageCallback{}, PageData{}, async);
        Frames(2);
        ASSERT_TRUE(page->isActivated) << async;
        EXPECT_EQ(page->transform()->parent(), WQUIRoot::Instance()->popupRoot.get()) << async;
        auto* box = dynamic_cast<engine::RectTransform*>(page->transform()->Find("Box"));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->gameObject().GetComponent<engine::Canvas>()->isRootCanvas()) << async;
        // Anchors that meet in one point keep the box at its own size; a box stretched over its
        // parent would have them at 0 and 1.
        EXPECT_EQ(box->anchorMin(), engine::Vector2(0.5f)) << async;
        EXPECT_EQ(box->anchorMax(), engine::Vector2(0.5f)) << async;
        EXPECT_EQ(box->pivot(), engine::Vector2(0.2f, 0.f)) << async;
        EXPECT_EQ(box->sizeDelta(), engine::Vector2(420.f, 120.f)) << async;
        EXPECT_EQ(box->anchoredPosition(), engine::Vector2(30.f, -40.f)) << async;
    }
}

TEST_F(PageStackTest, OnlyActiveTriggersWithTriggerNamesAreBound) {
    WQUIPage::SetLoaders([](const std::string&) {
                             auto tpl = ui_framework_test::RectTemplate(
                                 "Page", {"Option01_PopFrame_UIPopUp", "Option02_PopFrame_UIPopUp", "option01_popframe_uipopup"});
                             for (int i = 0; i < tpl->transform().childCount(); ++i)
                                 tpl->transform().GetChild(i)->gameObject().AddComponent<UIBaseTrigger>();
                             tpl->transform().GetChild(1)->gameObject().SetActive(false);
                             return tpl;
                         },
                         {});
    UIShop* shop = WQUIPage::ShowPage<UIShop>();
    EXPECT_EQ(shop->Triggers().size(), 1u);
    EXPECT_NE(shop->Trigger(E_UITrigger::Option01_PopFrame_UIPopUp), nullptr);
    EXPECT_EQ(shop->Trigger(E_UITrigger::Option02_PopFrame_UIPopUp), nullptr);
    EXPECT_EQ(E_UITriggerName(E_UITrigger::ContinueChallenge_Container_UILobby), "ContinueChallenge_Container_UILobby");
    // Pins the number as well as the name: adding or removing an entry ahead of this one would
    // shift it away from 88 and fail here.
    EXPECT_EQ(static_cast<int>(*E_UITriggerFromName("ContinueChallenge_Container_UILobby")), 88);
}

TEST_F(PageStackTest, DelayedShowKeepsTheBlackMaskUpUntilThePageShows) {
    WQUIPage::ShowPage<UIShop>(1.f);
    engine::Image* mask = WQUIRoot::Instance()->Mask.get();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->gameObject().activeSelf());
    EXPECT_EQ(mask->color(), engine::Vector4(0.f, 0.f, 0.f, 1.f));
    Seconds(0.9f);
    // The page is not even created during the delay, so code that looks it up in that time must
    // expect null. At 1.1 s it is up and the mask is gone.
    EXPECT_EQ(WQUIPage::GetPage<UIShop>(), nullptr);
    EXPECT_TRUE(mask->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(WQUIPage::GetPageStatus<UIShop>());
    EXPECT_FALSE(mask->gameObject().activeSelf());
}

// A wait that the test ends by hand: it holds until the flag is cleared, and the fade sees the
// change through the shared pointer.
struct Holding : IWait {
    bool holding = true;
    bool IsHolding() const override { return holding; }
};

TEST_F(PageStackTest, FadeTransitionsRunTheirActionsAroundTheMask) {
    engine::Image* mask = WQUIRoot::Instance()->Mask.get();
    std::vector<std::string> steps;
    // Each action keeps a reference to steps and a copy of the text pointer. The list must outlive
    // the fade, so the test steps time until the last action has run.
    auto note = [&](const char* s) { return [&steps, s] { steps.push_back(s); }; };
    WQUIPage::FadeTransmit(0.5f, 0.5f, engine::Vector4(1.f), true, note("in"), note("mid"), note("out"));
    // The first action runs within the call, before any time has passed, while the mask is already
    // active but still fully transparent.
    EXPECT_EQ(steps, (std::vector<std::string>{"in"}));
    EXPECT_TRUE(mask->gameObject().activeSelf());
    EXPECT_EQ(mask->alpha(), 0.f);
    EXPECT_TRUE(mask->raycastTarget());
    Seconds(0.45f);
    EXPECT_EQ(steps, (std::vector<std::string>{"in"}));
    // 0.45 s of a 0.5 s fade is a progress of 0.9, and 0.9 to the fourth power is 0.6561.
    EXPECT_NEAR(mask->alpha(), 0.6561f, 1e-3f);  // quartic ease-in at 0.9
    Seconds(0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"in", "mid"}));
    // 1.05 s in total, just past the two halves of 0.5 s. The last action has run, and the mask is
    // off and no longer catches input.
    Seconds(0.5f);
    EXPECT_EQ(steps, (std::vector<std::string>{"in", "mid", "out"}));
    EXPECT_FALSE(mask->gameObject().activeSelf());
    EXPECT_FALSE(mask->raycastTarget());

    // With a wait the mask stays up until the wait lets go.
    auto wait = std::make_shared<Holding>();
    steps.clear();
    WQUIPage::FadeTransmit(0.2f, 0.2f, engine::Vector4(0.f, 0.f, 0.f, 1.f), false, {}, note("mid"), note("out"), wait);
    // Far longer than both 0.2 s fades together, so only the wait can be holding back the middle
    // action. The empty first action is accepted and leaves no entry.
    Seconds(1.f);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(mask->gameObject().activeSelf());
    wait->holding = false;
    Seconds(0.1f);
    EXPECT_EQ(steps, (std::vector<std::string>{"mid"}));
    // The fade out starts only after the release, so its 0.2 s are counted from there and fit into
    // this step.
    Seconds(0.3f);
    EXPECT_EQ(steps, (std::vector<std::string>{"mid", "out"}));
    EXPECT_FALSE(mask->gameObject().activeSelf());
}

} // namespace
