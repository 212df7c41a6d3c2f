/*
 * Copies and destroys scene objects outside the pool, gives sprites and images flash and grey
 * effects, and rescales a parent without resizing its children. The shorter Clone picks a parent
 * and hands over to the longer one, which sets the copy's active state. The fallback root and the
 * grey material sit in function-level statics, so callers share one of each. Null objects,
 * renderers and images are ignored.
 */
#include "core/media/GameObjectExtension.h"

#include <vector>

#include "core/media/ISpriteFlash.h"
#include "core/media/ResourceMgr.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace KV {
namespace {
engine::Ref<engine::GameObject>& ClonesRoot() {
    static engine::Ref<engine::GameObject> root;
    return root;
}
std::shared_ptr<engine::Material>& Gray() {
    static std::shared_ptr<engine::Material> gray;
    return gray;
}
} // namespace

void GameObjectExtension::Destroy(engine::GameObject* go, float time) {
    if (!go) return;
    engine::Object::Destroy(go, time > 0.f ? time : 0.f);
}

engine::Transform& GameObjectExtension::CloneCollectionsTF() {
    auto& root = ClonesRoot();
    // The reference can outlive its object: once the root has been destroyed, the next call builds
    // a new one instead of handing out a dead transform.
    if (!root.Exists()) {
        engine::GameObject* go = engine::GameObject::Create("Clones");
        engine::Object::DontDestroyOnLoad(go);
        root = engine::Ref<engine::GameObject>(go);
    }
    return root->transform();
}

engine::GameObject* GameObjectExtension::Clone(const engine::GameObject* go, bool ParentInherit) {
    if (!go) return nullptr;
    // A template's own parent is never used, even with ParentInherit; its copy goes under the
    // Clones root, like that of an object without a parent.
    engine::Transform* parent = ParentInherit && !go->IsTemplate() ? go->transform().parent() : nullptr;
    return Clone(go, parent ? parent : &CloneCollectionsTF(), true);
}

engine::GameObject* GameObjectExtension::Clone(const engine::GameObject* go, engine::Transform* parent, bool enable) {
    if (!go) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(*go, parent);
    if (copy) copy->SetActive(enable);
    return copy;
}

void GameObjectExtension::FlashIn(engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    engine::GameObject& go = renderer->gameObject();
    ISpriteFlash* flash = go.GetComponent<ISpriteFlash>();
    if (!flash) {
        const std::string_view name = ISpriteFlash::ComponentName;
        engine::Component* added = go.AddComponent(engine::ComponentRegistry::Instance().Create(name));
        // The component is created by name, so only this cast shows whether it is a flash; one of
        // another kind is destroyed again.
        flash = dynamic_cast<ISpriteFlash*>(added);
        if (!flash) {
            engine::log::Error("FlashIn: no sprite flash component \"{}\" for \"{}\"", name, go.name());
            if (added) engine::Object::Destroy(added);
            return;
        }
    }
    auto* component = dynamic_cast<engine::Component*>(flash);
    if (component && !component->enabled()) component->SetEnabled(true);
    flash->In();
}

void GameObjectExtension::FlashOut(engine::SpriteRenderer* renderer) {
    if (!renderer) return;
    if (ISpriteFlash* flash = renderer->gameObject().GetComponent<ISpriteFlash>()) flash->Out();
}

std::shared_ptr<engine::Material> GameObjectExtension::GrayMaterial() {
    auto& gray = Gray();
    // A load that yields null is tried again on the next call.
    if (!gray) gray = ResourceMgr::Load<engine::Material>("Material/UIGray.mat");
    return gray;
}

void GameObjectExtension::GrayIn(engine::Image* image) {
    if (image) image->SetMaterial(GrayMaterial());
}

void GameObjectExtension::GrayOut(engine::Image* image) {
    if (image) image->SetMaterial(nullptr);
}

void GameObjectExtension::SetSelfScale(engine::GameObject* go, const engine::Vector3& scale) {
    if (!go) return;
    engine::Transform& t = go->transform();
    t.SetLocalScale(engine::math::One());
    std::vector<engine::Transform*> kids;
    for (int i = t.childCount() - 1; i >= 0; --i) {
        engine::Transform* child = t.GetChild(i);
        // Detaching at scale one fixes the world size to keep. Counting down keeps the remaining
        // indices valid as children leave.
        child->SetParent(t.parent(), true);
        kids.push_back(child);
    }
    t.SetLocalScale(scale);
    // Collected as C, B, A, the children return as A, B, C. Under a scale of 2, an unrotated child
    // of world size 1 gets local scale 0.5.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) (*it)->SetParent(&t, true);
}

} // namespace KV
