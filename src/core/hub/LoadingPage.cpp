/*
 * Drives the loading overlay through static calls that act on the docked service. Show raises the
 * overlay and starts Refresh, which books its own next run until Close, OnDispose or the
 * destructor cancels the timer. SetFill and ShowCaption write to the scene objects and to plain
 * fields alike, so the state can be read even when the template or one of its parts is missing.
 */
#include "core/hub/LoadingPage.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace KV {

LoadingPage::LoadingPage() {
    // Straight from the built-in resources: the overlay is up before any resource
    // set is loaded.
    auto prefab = engine::Resources::Load<engine::GameObject>(PrefabName);
    if (!prefab) {
        engine::log::Error("LoadingPage: template \"{}\" is missing; the loading overlay is not drawn", PrefabName);
        return;
    }
    engine::GameObject* go = GameObjectExtension::Clone(prefab.get(), false);
    if (!go) return;
    LoadingPageGameObject = go;
    if (engine::Transform* t = go->transform().Find(TextPath)) LoadingPageText = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* f = go->transform().Find(FillPath)) LoadingPageFill = f->gameObject().GetComponent<engine::Image>();
    if (!LoadingPageText) engine::log::Error("LoadingPage: no text at \"{}\" in \"{}\"", TextPath, PrefabName);
    if (!LoadingPageFill) engine::log::Error("LoadingPage: no image at \"{}\" in \"{}\"", FillPath, PrefabName);
    // The copy stays hidden until Show turns it on.
    go->SetActive(false);
}

// The pending refresh captured this and must not fire after the object is gone.
LoadingPage::~LoadingPage() { timer.Cancel(); }

void LoadingPage::InitShow(std::optional<std::string> text) { Singleton<LoadingPage>::Dock().Show(std::move(text)); }

void LoadingPage::SetProgress(float progress) {
    LoadingPage& self = Singleton<LoadingPage>::Dock();
    // Refresh compares this frame with the current one to tell a loader that is still reporting
    // from one that has gone quiet.
    self.progressFrame_ = engine::Time::frameCount();
    self.SetFill(std::clamp(progress, 0.f, 1.f));
}

void LoadingPage::SetText(std::optional<std::string> text) {
    LoadingPage& self = Singleton<LoadingPage>::Dock();
    if (!text) {
        // Hiding outlasts the refreshes, which rewrite the text but leave its visibility alone.
        self.ShowCaption(false);
        return;
    }
    // curShowText is left as it is, which is why the next refresh brings back the caption given to
    // Show.
    self.caption_ = *text;
    if (self.LoadingPageText) self.LoadingPageText->SetText(*text);
}

void LoadingPage::Close() {
    LoadingPage& self = Singleton<LoadingPage>::Dock();
    self.timer.Cancel();
    self.shown_ = false;
    if (self.LoadingPageGameObject) self.LoadingPageGameObject->SetActive(false);
}

void LoadingPage::Show(std::optional<std::string> text) {
    shown_ = true;
    if (LoadingPageGameObject) LoadingPageGameObject->SetActive(true);
    SetFill(1.f);
    if (text) {
        ShowCaption(true);
        curShowText = *text;
    } else {
        // The earlier text stays in curShowText, and refreshes go on writing it to the hidden
        // caption.
        ShowCaption(false);
    }
    // A Show during a running refresh cycle must not start a second one, since the single handle
    // could cancel only one of them.
    if (!timer.Active()) Refresh();
}

void LoadingPage::Refresh() {
    caption_ = curShowText;
    if (LoadingPageText) LoadingPageText->SetText(curShowText);
    // Progress from this frame or the one before counts as live: reported in frame 41, it survives
    // a refresh in frame 42, as 42 >= 42, but not one in frame 43. The optional is empty until the
    // first report, which counts as not reporting.
    const bool reporting = progressFrame_ && *progressFrame_ + 1 >= engine::Time::frameCount();
    if (!reporting) SetFill(0.f);
    // Booked under the same handle each time, so that Cancel and Active refer to the latest run.
    qo_Timer::In(RefreshInterval, qo_Timer::Callback([this] { Refresh(); }, "LoadingPage.Refresh"), &timer);
}

void LoadingPage::SetFill(float amount) {
    fill_ = amount;
    if (LoadingPageFill) LoadingPageFill->SetFillAmount(amount);
}

void LoadingPage::ShowCaption(bool shown) {
    captionShown_ = shown;
    if (LoadingPageText) LoadingPageText->gameObject().SetActive(shown);
}

bool LoadingPage::IsShown() const { return shown_; }
bool LoadingPage::IsCaptionShown() const { return captionShown_; }
float LoadingPage::Fill() const { return fill_; }
std::string LoadingPage::Caption() const { return caption_; }

void LoadingPage::OnDispose() {
    timer.Cancel();
    ASingleton::OnDispose();
}

} // namespace KV
