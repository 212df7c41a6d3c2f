/*
 * Builds the UI root from its template when it is first asked for, finds its parts and cameras,
 * fits it to the screen and starts the preload of the listed pages. The instance, the preload list
 * and the model previews live in one function-local state that the static methods share. The
 * preview methods reach their list through Previews(), which first drops the entries whose model
 * is gone, so a destroyed model needs no explicit release.
 */
#include "uikit/root/WQUIRoot.h"

#include <algorithm>
#include <deque>

#include "core/hub/YielderSystem.h"
#include "core/media/ResourceMgr.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/page/WQUIPageRegistry.h"
#include "uikit/root/RenderTexturePool.h"

namespace KV {
namespace {

struct RootState {
    engine::Ref<WQUIRoot> instance;
    std::vector<std::type_index> preloadList;
    std::vector<WQUIRoot::ModelPreview> previews;
};

RootState& State() {
    static RootState state;
    return state;
}

// The image lets go of the texture before the pool gets it back, since the pool may hand the same
// target to another preview. Image and camera are tested because either may have been destroyed
// earlier.
void EndPreview(WQUIRoot::ModelPreview& preview) {
    if (engine::RawImage* image = preview.rawImage.get()) {
        image->SetTexture(nullptr);
        image->SetTextureName({});
    }
    RenderTexturePool::ReleaseTemporary(preview.texture);
    preview.texture.reset();
    if (engine::GameObject* camera = preview.camera.get()) engine::Object::Destroy(camera);
}

// The live previews; a preview whose model was destroyed without being released
// gives its texture and camera back here.
std::vector<WQUIRoot::ModelPreview>& Previews() {
    auto& p = State().previews;
    std::erase_if(p, [](WQUIRoot::ModelPreview& e) {
        if (e.model) return false;
        EndPreview(e);
        return true;
    });
    return p;
}

// The lowest place no live preview holds.
int FreeSlot(const std::vector<WQUIRoot::ModelPreview>& previews) {
    // With places 0 and 2 taken this returns 1, so a released place is filled again before the row
    // of previews grows.
    for (int slot = 0;; ++slot) {
        bool taken = std::any_of(previews.begin(), previews.end(), [slot](const auto& p) { return p.slot == slot; });
        if (!taken) return slot;
    }
}

engine::Transform* Child(engine::Transform& top, const char* name) {
    engine::Transform* t = top.Find(name);
    if (!t) engine::log::Error("[UI] the UI root template has no child \"{}\".", name);
    return t;
}

// Walks the whole subtree but leaves the layer of the object it starts from unchanged.
void SetLayerBelow(engine::Transform& t, int layer) {
    for (int i = 0; i < t.childCount(); ++i) {
        engine::Transform* c = t.GetChild(i);
        c->gameObject().SetLayer(layer);
        SetLayerBelow(*c, layer);
    }
}

} // namespace

// After a failed load nothing is stored, so the next call tries to load the template again.
WQUIRoot* WQUIRoot::Instance() {
    if (WQUIRoot* root = State().instance.get()) return root;
    return InitRoot();
}

bool WQUIRoot::HasInstance() { return State().instance.get() != nullptr; }

WQUIRoot* WQUIRoot::InitRoot() {
    std::shared_ptr<engine::GameObject> prefab = ResourceMgr::Load<engine::GameObject>(RootUrl);
    if (!prefab) {
        engine::log::ErrorText(std::string("[UI] the UI root template \"") + RootUrl + "\" cannot be loaded.");
        return nullptr;
    }
    engine::GameObject* top = engine::Object::Instantiate(*prefab);
    WQUIRoot* self = top->AddComponent<WQUIRoot>();
    // Stored before the steps below, so that a call to Instance() made during them finds this root
    // instead of building a second one.
    State().instance = self;
    engine::Object::DontDestroyOnLoad(top);
    self->root = &top->transform();
    top->transform().SetPosition({200.f, 0.f, 0.f});
    top->transform().SetAsFirstSibling();
    // FindParts comes before FitScreen because the fit reads the aspect of the UI camera found
    // here.
    self->FindParts();
    self->FitScreen();
    // A screen-space canvas stands where the screen puts it: fit it now, so that the
    // pages built by the preload below read their parts' places from the screen.
    if (engine::Canvas* canvas = self->MainCanvas.get()) canvas->FitToScreen();

    auto& list = State().preloadList;
    // Joins the registered types to those AddToPreload put in earlier; a type already listed is
    // not added twice.
    for (std::type_index type : WQUIPageRegistry::PreloadTypes())
        if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
    if (!list.empty()) {
        WQUIPage::ShowMask(engine::Vector4(0.f, 0.f, 0.f, 1.f));
        YielderSystem::Start(PreLoad([] { WQUIPage::CloseMask(); }));
    }
    return State().instance.get();
}

// A child the template lacks is logged and its reference stays empty, so users of these parts have
// to test them. The guidance panels and the mask object start switched off.
void WQUIRoot::FindParts() {
    engine::Transform& top = *root;
    MainCanvas = top.gameObject().GetComponent<engine::Canvas>();
    if (auto* t = Child(top, "CircleGuidance_Panel")) {
        circleGuidance = &t->gameObject();
        t->gameObject().SetActive(false);
    }
    if (auto* t = Child(top, "RectGuidance_Panel")) {
        rectGuidance = &t->gameObject();
        t->gameObject().SetActive(false);
    }
    fixedRoot = Child(top, "FixedRoot");
    normalRoot = Child(top, "NormalRoot");
    popupRoot = Child(top, "PopupRoot");
    SetUpCameras();
    if (auto* t = Child(top, "Transmit")) {
        Mask = t->gameObject().GetComponent<engine::Image>();
        t->gameObject().SetActive(false);
    }
}

// The match value is 1 on the reference screen and falls on narrower ones: 1125 x 2436 has an
// aspect of 0.4618, and 0.4618 / 0.5622 gives about 0.82.
void WQUIRoot::FitScreen() {
    if (!Model::isScreenScaleFit() || !uiCamera) return;
    if (auto* scaler = root->gameObject().GetComponent<engine::CanvasScaler>())
        scaler->matchWidthOrHeight = UICameraAspect() / ReferenceAspect;
}

void WQUIRoot::AddToPreload(std::type_index type) {
    if (!WQUIPageRegistry::IsPageClass(type)) return;
    auto& list = State().preloadList;
    if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
}

const std::vector<std::type_index>& WQUIRoot::PreloadList() { return State().preloadList; }

engine::Routine WQUIRoot::PreLoad(std::function<void()> callback) {
    // Works on a copy, because the callbacks below erase from the shared list and may do so while
    // this loop is still running.
    std::deque<std::type_index> queue(State().preloadList.begin(), State().preloadList.end());
    while (!queue.empty()) {
        std::type_index type = queue.front();
        queue.pop_front();
        WQUIPage::ShowPage(
            type,
            [type](WQUIPage& page) {
                WQUIPage::ClosePage(&page);
                std::erase(State().preloadList, type);
            },
            false);
    }
    for (;;) {
        // The list serves as the count of pages still to come: each page's callback takes its type
        // out, and this loop looks once a frame until none is left.
        if (State().preloadList.empty()) {
            co_await engine::NextFrame{};
            if (callback) callback();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// Places the model in front of a camera of its own, far from the origin, and gives the image the
// preview's texture. sizeOffset is added to a scale of 1, so 0.5 shows the model at 1.5 times its
// size.
void WQUIRoot::Render3DModel(engine::GameObject* gameObject, engine::RawImage* rawImage, engine::Vector3 offset,
                             engine::Vector3 sizeOffset) {
    if (!gameObject || !rawImage || FindPreview(gameObject)) return;
    const int layer = engine::LayerMask::NameToLayer(ModelLayer);
    if (layer < 0) engine::log::Error("[UI] the layer \"{}\" is not named; the preview keeps its layers.", ModelLayer);
    else SetLayerBelow(gameObject->transform(), layer);
    gameObject->transform().SetLocalScale(engine::Vector3(1.f) + sizeOffset);

    auto& previews = Previews();
    ModelPreview preview;
    // The slot has to be chosen before StartPreviewCamera, which derives the camera's position
    // from it.
    preview.slot = FreeSlot(previews);
    if (!StartPreviewCamera(preview)) {
        engine::log::Error("[UI] no preview camera to show {} with.", gameObject->name());
        return;
    }
    // Must match the x used for the camera clone. Slot 2 gives x = 1200: the camera stands at
    // (1200, 1000, 1000) and the model 6 units further along z, 100 units from the neighbouring
    // slots.
    const float x = 1000.f + 100.f * static_cast<float>(preview.slot);
    gameObject->transform().SetPosition(engine::Vector3(x, 1000.f, 1006.f) + offset);
    rawImage->SetTexture(preview.texture);
    rawImage->SetTextureName(preview.texture->name());
    preview.model = gameObject;
    preview.rawImage = rawImage;
    previews.push_back(std::move(preview));
}

// Ends the preview but leaves the model itself alive, with the layer, scale and position it was
// given.
void WQUIRoot::ReleaseRender3DModel(engine::GameObject* gameObject) {
    if (!gameObject) return;
    auto& previews = Previews();
    auto it = std::find_if(previews.begin(), previews.end(),
                           [gameObject](const ModelPreview& p) { return p.model.get() == gameObject; });
    if (it == previews.end()) return;
    EndPreview(*it);
    previews.erase(it);
}

// The result points into the preview list, so it must not be kept across a call that adds or
// removes previews.
const WQUIRoot::ModelPreview* WQUIRoot::FindPreview(const engine::GameObject* gameObject) {
    for (const ModelPreview& p : Previews())
        if (p.model.get() == gameObject) return &p;
    return nullptr;
}

std::size_t WQUIRoot::PreviewCount() { return Previews().size(); }

engine::GameObject* WQUIRoot::CreateSubCanvasForRoot(engine::Transform* parent, int) {
    engine::GameObject* go = parent ? engine::GameObject::Create("canvas", parent) : engine::GameObject::Create("canvas");
    go->SetLayer(engine::LayerMask::NameToLayer("UI"));
    auto* rt = go->AddComponent<engine::RectTransform>();
    // The zero insets and sizes come first, so that spreading the anchors to the parent's corners
    // leaves no margin.
    rt->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, 0.f, 0.f);
    rt->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top, 0.f, 0.f);
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({1.f, 1.f});
    return go;
}

// Only the records are dropped here: the root object, the preview cameras and the images are not
// touched.
void WQUIRoot::ResetStatics() {
    RootState& s = State();
    s.instance.reset();
    s.preloadList.clear();
    s.previews.clear();
    RenderTexturePool::Reset();
}

void WQUIRoot::OnDestroy() {
    // The test keeps a root that is destroyed late from clearing the reference to a newer one.
    if (State().instance.get() == this) State().instance.reset();
    RoutineHost::OnDestroy();
}

} // namespace KV
