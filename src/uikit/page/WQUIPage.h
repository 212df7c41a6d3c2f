#pragma once
#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/hub/TypeName.h"
#include "core/hub/qo_Timer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "uikit/page/E_UITrigger.h"
#include "uikit/page/IWait.h"
#include "uikit/page/UISettings.h"
#include "uikit/page/WQUIPageRegistry.h"

namespace KV {

class UIBaseTrigger;
class WQUIPage;

// What a show hands to a page; kept by the page until it hides.
using PageData = std::any;
// A callback that takes the page.
using PageCallback = std::function<void(WQUIPage&)>;

// A screen of the game: one page object per page class for the whole process (the
// page table), owning one instantiated template of its screen under a layer root of
// the UI root. Pages are made once, shown and closed (hidden) by class through the
// static front, and never destroyed. Pages are owned by shared pointers.
//
// Calling order seen from a page: on the first show AnchorUIGameObject and Awake;
// on every show Active, Refresh and the stack entry; Hide on close.
class WQUIPage : public std::enable_shared_from_this<WQUIPage> {
public:
    using SyncLoader = std::function<std::shared_ptr<engine::GameObject>(const std::string& path)>;
    using AsyncLoader =
        std::function<void(const std::string& path, std::function<void(std::shared_ptr<engine::GameObject>)> done)>;
    template <typename T>
    using TypedCallback = std::function<void(T&)>;

    static constexpr float AsyncLoadTimeout = 10.f;

    // The base without settings (id -1, no name, no path).
    WQUIPage();
    // Stores the settings, names the page after its class and installs the template
    // loaders on the first call in the process.
    WQUIPage(std::string className, UIType type, UIMode mod, UICollider col, UISType uiSType, UIExceptable uIExceptable);
    virtual ~WQUIPage();
    WQUIPage(const WQUIPage&) = delete;
    WQUIPage& operator=(const WQUIPage&) = delete;

    std::string name;
    int id = -1;
    UIType type = UIType::Normal;
    UIMode mode = UIMode::DoNothing;
    UICollider collider = UICollider::None;
    UISType sisbType = UISType::Normal;
    UIExceptable uIExceptable = UIExceptable::False;
    std::string uiPath;
    bool isAsyncUI = false;
    bool isActivated = false;
    PageCallback StartCallback;
    PageCallback CloseCallback;

    // The page's instantiated root object, none until it is built.
    engine::GameObject* gameObject() const { return gameObject_.get(); }
    engine::Transform* transform() const { return transform_.get(); }
    // The bound triggers by name.
    std::map<E_UITrigger, engine::Ref<UIBaseTrigger>>& Triggers() { return triggers_; }
    // The bound trigger of that name, or none.
    UIBaseTrigger* Trigger(E_UITrigger name) const;
    const PageData& data() const { return m_data; }
    // True while an asynchronous template load of the page is under way.
    bool IsLoadingAsync() const { return asyncLoad_ != nullptr; }

    // Synchronous show (builds the page on its first show).
    void Show();
    // Asynchronous show: `callback` runs once the page is shown.
    void Show(PageCallback callback);
    // Adopts `ui` as the page's root object under the layer root of the page's type,
    // keeping the layout it was authored with.
    void AnchorUIGameObject(engine::GameObject* ui);

    virtual std::string ToString() const;
    // Which of the page's views shows now, for a page that shows several in turn (a
    // tab, a panel over it): "" for a page of one view. A person sees each view as a
    // page of its own, and the live page check looks at each one.
    virtual std::string ViewName() const { return {}; }
    // Once, right after the template was instantiated and anchored: binds the triggers.
    virtual void Awake(engine::GameObject* go);
    virtual void Refresh() {}
    virtual void Active();
    virtual void Hide();

    WQUIPage& OnStart(PageCallback callback);
    WQUIPage& OnClose(PageCallback callback);
    bool isActive() const;
    bool CheckIfNeedBack() const { return CheckIfNeedBack(this); }
    static bool CheckIfNeedBack(const WQUIPage* page);
    void SetFront();
    void SetBackGround();

    // ---- The static front ----

    // The core: shows the page under `pageName` (the table's, or `pageInstance` added
    // under that name), synchronously or not; none for a missing instance or name.
    static WQUIPage* ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance,
                              PageCallback callback, PageData pageData, bool isAsync);
    static void ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance);
    static void ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance, PageData pageData);
    template <typename F>
        requires std::invocable<F&, WQUIPage&>
    static void ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance, F&& callback) {
        ShowPage(pageName, std::move(pageInstance), PageCallback(std::forward<F>(callback)), PageData{}, true);
    }
    template <typename F>
        requires std::invocable<F&, WQUIPage&>
    static void ShowPage(const std::string& pageName, std::shared_ptr<WQUIPage> pageInstance, F&& callback,
                         PageData pageData) {
        ShowPage(pageName, std::move(pageInstance), PageCallback(std::forward<F>(callback)), std::move(pageData), true);
    }
    // By run-time type: none unless it is a registered page class.
    static WQUIPage* ShowPage(std::type_index pageType, PageCallback callback, PageData pageData, bool isAsync);
    static WQUIPage* ShowPage(std::type_index pageType, PageCallback callback, bool isAsync);
    // By class name, through the registry: none for a name no page class has.
    static WQUIPage* ShowPageByName(const std::string& className, PageCallback callback = {}, bool isAsync = false);

    template <typename T>
    static T* ShowPage(TypedCallback<T> callback, PageData pageData, bool isAsync);
    template <typename T>
    static T* ShowPage() {
        return ShowPage<T>(TypedCallback<T>{}, PageData{}, false);
    }
    template <typename T>
    static T* ShowPage(PageData pageData) {
        return ShowPage<T>(TypedCallback<T>{}, std::move(pageData), false);
    }
    template <typename T, typename F>
        requires std::invocable<F&, T&>
    static void ShowPage(F&& callback) {
        ShowPage<T>(TypedCallback<T>(std::forward<F>(callback)), PageData{}, true);
    }
    template <typename T, typename F>
        requires std::invocable<F&, T&>
    static void ShowPage(F&& callback, PageData pageData) {
        ShowPage<T>(TypedCallback<T>(std::forward<F>(callback)), std::move(pageData), true);
    }
    // Shows the full-screen mask in opaque black at once; `delay` seconds later shows
    // the page and hides the mask.
    template <typename T>
    static void ShowPage(float delay);

    template <typename T>
    static T* GetPage();
    template <typename T>
    static T* GetOrShow();
    template <typename T>
    static bool GetPageStatus();
    template <typename T>
    static void ClosePage();
    static void ClosePage(const std::string& pageName);
    static void ClosePage(WQUIPage* target);
    // Closes the top of the page stack.
    static void ClosePage();
    static void ClosePages();
    // Closes every page of the table whose uIExceptable is False.
    static void CloseAllPages();

    // The stack entry of a page just shown.
    static void PopNode(WQUIPage* page);
    static void HideOldNodes();
    static void ClearNodes();

    static void ShowMask(const engine::Vector4& color);
    static void CloseMask();
    // Fades the full-screen mask in and out; with `iWait` it stays up until the wait
    // lets go. Runs on the service hub's routines.
    static void FadeTransmit(float inTime, float outTime, engine::Vector4 color, bool rayCast,
                             std::function<void()> inAction = {}, std::function<void()> midAction = {},
                             std::function<void()> outAction = {}, std::shared_ptr<IWait> iWait = {});

    // The page table by class name.
    static const std::unordered_map<std::string, std::shared_ptr<WQUIPage>>& allPages();
    // The page stack, bottom first; none before the first stack operation.
    static std::optional<std::vector<WQUIPage*>> currentPageNodes();

    // The template loaders (WQUIBind installs the resource service's).
    static const SyncLoader& delegateSyncLoadUI();
    static const AsyncLoader& delegateAsyncLoadUI();
    static void SetLoaders(SyncLoader syncLoader, AsyncLoader asyncLoader);

    // Forgets the page table, the stack and the loaders (tests, fresh boots).
    static void ResetAll();

    // Binds every active trigger under the page's root object whose object name is a
    // trigger name.
    static void InitTriggers(WQUIPage& page);

protected:
    // Marks the page shown and runs its start callbacks, without showing its object.
    void MarkActive();

    PageData m_data;

private:
    struct AsyncLoad {
        bool running = true;
        std::vector<PageCallback> callbacks;
    };

    static engine::Routine AsyncShow(std::weak_ptr<WQUIPage> self, PageCallback callback);
    void CompleteAsyncLoad(const std::shared_ptr<AsyncLoad>& load, std::shared_ptr<engine::GameObject> prefab);
    void ShowSteps();
    void ApplySiblingRule();
    // The layer root of the UI root for the page's type; none for UIType::None.
    engine::Transform* LayerRoot() const;
    // The page's own copy of its template, made under its layer root.
    engine::GameObject* Build(const engine::GameObject& prefab) const;
    static std::shared_ptr<WQUIPage> TablePage(const std::string& pageName);
    static std::shared_ptr<WQUIPage> TablePageOrMake(const std::string& pageName,
                                                     const std::function<std::shared_ptr<WQUIPage>()>& make);
    // Shows the page below a closed top page again and hides the closed one after it.
    static void ReshowBelow(WQUIPage& below, WQUIPage& closed);

    engine::Ref<engine::GameObject> gameObject_;
    engine::Ref<engine::Transform> transform_;
    std::map<E_UITrigger, engine::Ref<UIBaseTrigger>> triggers_;
    std::shared_ptr<AsyncLoad> asyncLoad_;
};

// Base of the game's page classes: names the page after its class and sets its
// template path to "UIPrefab/" followed by the class name.
template <typename T>
class TWQUIPage : public WQUIPage {
public:
    TWQUIPage(UIType type, UIMode mod, UICollider col, UISType uiSType, UIExceptable uIExceptable)
        : WQUIPage(TypeNameOf<T>(), type, mod, col, uiSType, uIExceptable) {
        uiPath = "UIPrefab/" + name;
    }
};

template <typename T>
T* WQUIPage::ShowPage(TypedCallback<T> callback, PageData pageData, bool isAsync) {
    WQUIPageRegistry::Register<T>();
    const std::string& key = TypeNameOf<T>();
    auto page = TablePageOrMake(key, [] { return std::shared_ptr<WQUIPage>(std::make_shared<T>()); });
    PageCallback inner;
    if (callback) {
        inner = [callback = std::move(callback)](WQUIPage& p) {
            if (auto* typed = dynamic_cast<T*>(&p)) callback(*typed);
        };
    }
    return dynamic_cast<T*>(ShowPage(key, page, std::move(inner), std::move(pageData), isAsync));
}

template <typename T>
T* WQUIPage::GetPage() {
    auto page = TablePage(TypeNameOf<T>());
    return page ? dynamic_cast<T*>(page.get()) : nullptr;
}

template <typename T>
T* WQUIPage::GetOrShow() {
    if (T* page = GetPage<T>(); page && page->isActivated) return page;
    return ShowPage<T>();
}

template <typename T>
bool WQUIPage::GetPageStatus() {
    T* page = GetPage<T>();
    return page && page->isActivated;
}

template <typename T>
void WQUIPage::ClosePage() {
    if (auto page = TablePage(TypeNameOf<T>())) ClosePage(page.get());
}

template <typename T>
void WQUIPage::ShowPage(float delay) {
    ShowMask(engine::Vector4(0.f, 0.f, 0.f, 1.f));
    qo_Timer::In(delay, [] {
        ShowPage<T>();
        CloseMask();
    });
}

} // namespace KV
