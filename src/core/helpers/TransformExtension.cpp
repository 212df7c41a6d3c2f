/*
 * Walks, searches and positions transform hierarchies, and merges the meshes below a parent into
 * fewer objects. A merge gathers the active mesh holders, switches their objects off and builds
 * new meshes from them. Combine and CombineMeshAndMaterial put the result on a separate object and
 * record it in CombineMap, through which Combined finds it and UnCombine destroys it and switches
 * the children on again. The two CombineMeshes functions instead write the result onto the
 * transform itself and record nothing, so UnCombine does not undo them.
 */
#include "core/helpers/TransformExtension.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace KV {

// Visits a parent before its own children. The child count and index are read live, so the action
// must not remove or reorder children, or some would be skipped.
void TransformExtension::DoForEveryChild(engine::Transform* transform,
                                         const std::function<void(engine::Transform&)>& action, bool isInherit) {
    if (!transform || !action) return;
    for (int i = 0; i < transform->childCount(); ++i) {
        engine::Transform* child = transform->GetChild(i);
        action(*child);
        if (isInherit) DoForEveryChild(child, action, true);
    }
}

// Asks Find on a node before descending into its children in order, and the first hit wins.
engine::Transform* TransformExtension::FindInChildren(engine::Transform* trans, std::string_view name) {
    if (!trans) return nullptr;
    if (engine::Transform* hit = trans->Find(name)) return hit;
    for (int i = 0; i < trans->childCount(); ++i) {
        if (engine::Transform* hit = FindInChildren(trans->GetChild(i), name)) return hit;
    }
    return nullptr;
}

void TransformExtension::DestroyChildren(engine::Transform* trans) {
    if (!trans) return;
    // Counting down keeps the remaining indices right even if a destroyed child leaves the list at
    // once.
    for (int i = trans->childCount() - 1; i >= 0; --i) engine::Object::Destroy(&trans->GetChild(i)->gameObject());
}

engine::Transform* TransformExtension::AddChildFromPrefab(engine::Transform* transform, const engine::Transform& prefab,
                                                          const std::string& name) {
    engine::GameObject* copy = engine::Object::Instantiate(prefab.gameObject(), transform, false);
    if (!copy) return nullptr;
    if (!name.empty()) copy->SetName(name);
    return &copy->transform();
}

// Compares along one axis and ignores the other two. With trans at y 5 and target at y 2, Up gives
// d = 3: true for a Distance of 4, or of 0, which means no limit, and false for 3. Equal
// coordinates are in neither direction.
bool TransformExtension::IsInDirection(const engine::Transform& trans, const engine::Transform& target,
                                       Direction direction, float Distance) {
    engine::Vector3 a = trans.position(), b = target.position();
    float d = 0.f;
    switch (direction) {
        case Direction::Up: d = a.y - b.y; break;
        case Direction::Down: d = b.y - a.y; break;
        case Direction::X: d = a.x - b.x; break;
        case Direction::AX: d = b.x - a.x; break;
        case Direction::Z: d = a.z - b.z; break;
        case Direction::AZ: d = b.z - a.z; break;
    }
    if (d <= 0.f) return false;
    return Distance <= 0.f || d < Distance;
}

namespace {
void SetAxis(engine::Transform& t, int axis, float value) {
    engine::Vector3 p = t.position();
    // Leaves the transform untouched when the coordinate is already there.
    if (engine::math::Approximately(p[axis], value)) return;
    p[axis] = value;
    t.SetPosition(p);
}
} // namespace

void TransformExtension::SetPosX(engine::Transform& transform, float x) { SetAxis(transform, 0, x); }
void TransformExtension::SetPosY(engine::Transform& transform, float y) { SetAxis(transform, 1, y); }
void TransformExtension::SetPosZ(engine::Transform& transform, float z) { SetAxis(transform, 2, z); }

namespace {

// One merge of a parent: the merged object and whether the merge switched the
// parent's own object off.
struct CombineEntry {
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::GameObject> combined;
    bool parentSwitchedOff = false;
};

// The merged object of each parent; entries of destroyed parents are dropped on the way.
std::vector<CombineEntry>& CombineMap() {
    static std::vector<CombineEntry> map;
    // This cleanup runs on each access and can move entries, so a CombineEntry pointer must not be
    // kept across another CombineMap call.
    std::erase_if(map, [](const CombineEntry& e) { return !e.parent; });
    return map;
}

CombineEntry* FindEntry(const engine::Transform* parent) {
    for (CombineEntry& e : CombineMap())
        if (e.parent.get() == parent) return &e;
    return nullptr;
}

// Holds plain pointers into the scene, so it must not outlive the merge that gathered it.
struct Holder {
    engine::MeshRenderer* renderer;
    const engine::Mesh* mesh;
    engine::Matrix4x4 matrix;
};

// A renderer without a filter, or whose filter shows no mesh, counts as a unit cube.
const engine::Mesh* MeshOf(const engine::MeshRenderer& renderer) {
    if (auto* filter = renderer.gameObject().GetComponent<engine::MeshFilter>(); filter && filter->shown())
        return filter->shown().get();
    return &engine::Mesh::UnitCube();
}

// The active mesh holders of the object and below, in hierarchy order.
std::vector<Holder> Holders(const engine::Transform& root) {
    std::vector<Holder> out;
    for (engine::MeshRenderer* r : root.gameObject().GetComponentsInChildren<engine::MeshRenderer>(false))
        out.push_back({r, MeshOf(*r), r->transform().localToWorldMatrix()});
    return out;
}

// The merged mesh on a new object or on `target`, with its renderer.
void Build(engine::GameObject& target, const std::vector<Holder>& holders, bool sameMaterial) {
    std::vector<engine::Mesh::Part> parts;
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const Holder& h : holders) {
        parts.push_back({h.mesh, h.matrix});
        // Materials follow the order of the parts. A holder without a material still adds its null
        // entry, which keeps the two lists in step.
        if (!sameMaterial) materials.push_back(h.renderer->sharedMaterial());
    }
    if (sameMaterial && !holders.empty()) materials.push_back(holders.front().renderer->sharedMaterial());
    auto* filter = target.GetOrAddComponent<engine::MeshFilter>();
    // The target's old mesh may itself be one of the parts. Merge has finished reading it before
    // the assignment can release it, so this order must stay.
    filter->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh::Merge(parts, sameMaterial));
    filter->mesh.reset();
    auto* renderer = target.GetOrAddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(std::move(materials));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
}

void SwitchOff(const std::vector<Holder>& holders) {
    // Switches off the whole object, not just its renderer. A later Holders call therefore no
    // longer finds it.
    for (const Holder& h : holders) h.renderer->gameObject().SetActive(false);
}

void CombineInPlace(engine::Transform* transform, bool sameMaterial) {
    if (!transform) return;
    std::vector<Holder> holders = Holders(*transform);
    // Returns before anything is changed, so a transform without meshes keeps its components and
    // active state.
    if (holders.empty()) return;
    engine::GameObject& self = transform->gameObject();
    // Read before the merge: one shared material keeps the first holder's layer, otherwise the
    // layer named "Earth" is used. A negative number leaves the object's layer unchanged below.
    const int layer = sameMaterial ? holders.front().renderer->gameObject().layer()
                                   : engine::LayerMask::NameToLayer("Earth");
    // The transform's own mesh renderer is replaced by the merged one.
    SwitchOff(holders);
    Build(self, holders, sameMaterial);
    if (layer >= 0) self.SetLayer(layer);
    // The transform may have been among the holders just switched off, and it now carries the
    // merged mesh.
    self.SetActive(true);
}

} // namespace

// Builds one child per layer, because an object has a single layer: holders on layers 0, 8 and 0
// give two children, the first merged from two meshes. A parent without active meshes still gets a
// registered, empty object.
engine::GameObject* TransformExtension::Combine(engine::Transform* parent, bool isWithTheSameMaterial) {
    if (!parent) return nullptr;
    const std::vector<Holder> holders = Holders(*parent);
    std::vector<std::pair<int, std::vector<Holder>>> layers;
    for (const Holder& h : holders) {
        const int layer = h.renderer->gameObject().layer();
        auto it = std::find_if(layers.begin(), layers.end(), [layer](const auto& l) { return l.first == layer; });
        // New layers are appended, so the children come in the order in which the layers were
        // first met.
        if (it == layers.end()) it = layers.insert(layers.end(), {layer, {}});
        it->second.push_back(h);
    }
    CombineEntry* entry = FindEntry(parent);
    // A parent has at most one recorded merge, so the earlier result goes before the new one takes
    // its entry.
    if (entry && entry->combined) engine::Object::Destroy(entry->combined.get());

    engine::GameObject* combined = engine::GameObject::Create(parent->gameObject().name() + "_CombineObjcet");
    combined->transform().SetPositionAndRotation(parent->position(), parent->rotation());
    const bool parentSwitchedOff =
        std::any_of(holders.begin(), holders.end(),
                    [parent](const Holder& h) { return &h.renderer->gameObject() == &parent->gameObject(); });
    if (entry) {
        entry->combined = combined;
        // After a first merge the parent may be off and missing from the holders. Keeping the
        // earlier flag lets UnCombine still switch it on.
        entry->parentSwitchedOff = entry->parentSwitchedOff || parentSwitchedOff;
    } else {
        CombineMap().push_back({parent, combined, parentSwitchedOff});
    }
    for (const auto& [layer, group] : layers) {
        SwitchOff(group);
        engine::GameObject* child = engine::GameObject::Create(engine::LayerMask::LayerToName(layer), &combined->transform());
        Build(*child, group, isWithTheSameMaterial);
        child->SetLayer(layer);
        child->transform().SetLocalPosition(engine::Vector3(0.f));
        child->SetActive(true);
    }
    return combined;
}

namespace {

// The size of a source texture and the rectangle it gets in the atlas, both in pixels.
struct Piece {
    int width, height;
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
};

// Rows of pieces `gap` apart at `scale`; answers the atlas size.
glm::vec2 Layout(std::vector<Piece>& pieces, float scale, float limit, float gap) {
    float x = 0.f, y = 0.f, rowHeight = 0.f, width = 0.f;
    for (Piece& p : pieces) {
        // Rounding down could shrink a small piece to nothing, so at least one pixel is kept.
        p.w = std::max(1.f, std::floor(static_cast<float>(p.width) * scale));
        p.h = std::max(1.f, std::floor(static_cast<float>(p.height) * scale));
        // The test for x > 0 keeps a piece wider than the limit in its empty row. With limit 1024
        // and gap 10, pieces of 600x300 and 500x200 do not fit side by side (610 + 500), so the
        // second starts a row at y 310 and the atlas is 600x510.
        if (x > 0.f && x + p.w > limit) {
            x = 0.f;
            y += rowHeight + gap;
            rowHeight = 0.f;
        }
        p.x = x;
        p.y = y;
        x += p.w + gap;
        rowHeight = std::max(rowHeight, p.h);
        width = std::max(width, p.x + p.w);
    }
    return {width, y + rowHeight};
}

} // namespace

engine::GameObject* TransformExtension::CombineMeshAndMaterial(engine::Transform* parent) {
    if (!parent) return nullptr;
    std::vector<Holder> holders = Holders(*parent);
    // The parent's own mesh stays out, so this merge never switches the parent off, and a new
    // entry records false.
    std::erase_if(holders, [parent](const Holder& h) { return &h.renderer->gameObject() == &parent->gameObject(); });
    CombineEntry* entry = FindEntry(parent);
    if (entry && entry->combined) engine::Object::Destroy(entry->combined.get());
    engine::GameObject* combined = engine::GameObject::Create(parent->gameObject().name() + "_CombineObjcet");
    combined->transform().SetPositionAndRotation(parent->position(), parent->rotation());
    if (entry) entry->combined = combined;
    else CombineMap().push_back({parent, combined, false});
    // Past this point there is at least one piece, which keeps the atlas size used as a divisor
    // above zero.
    if (holders.empty()) return combined;

    constexpr float Limit = 1024.f, Gap = 10.f;
    std::vector<Piece> pieces;
    for (const Holder& h : holders) {
        auto material = h.renderer->sharedMaterial();
        auto texture = material ? material->mainTexture() : nullptr;
        // A missing material or texture still takes a one-pixel piece, so pieces and holders share
        // their indices.
        pieces.push_back({texture ? std::max(1, texture->width()) : 1, texture ? std::max(1, texture->height()) : 1});
    }
    float scale = 1.f;
    glm::vec2 size = Layout(pieces, scale, Limit, Gap);
    for (int tries = 0; tries < 64 && (size.x > Limit || size.y > Limit); ++tries) {
        // Shrinks by the overshoot, but by at least 5 percent: a lone 2048x1024 texture gets scale
        // 0.5 and fits at 1024x512. Gaps do not scale and rows break differently at each size, so
        // the layout is redone, up to 64 times.
        scale *= std::min(0.95f, Limit / std::max(size.x, size.y));
        size = Layout(pieces, scale, Limit, Gap);
    }

    std::vector<engine::Mesh> moved;
    moved.reserve(holders.size());
    std::vector<engine::Mesh::Part> parts;
    for (std::size_t i = 0; i < holders.size(); ++i) {
        // Works on a copy, since the source mesh may be shared and its uvs are rewritten here.
        engine::Mesh m = *holders[i].mesh;
        // Vertices without a uv get (0, 0), the corner of their piece.
        m.uv.resize(m.vertices.size(), glm::vec2(0.f));
        const Piece& p = pieces[i];
        // Moves uvs from the 0 to 1 range of the texture into its piece. For a 500x200 piece at
        // (0, 310) in a 600x510 atlas, (0.5, 0.5) becomes (250 / 600, 410 / 510).
        for (glm::vec2& uv : m.uv) uv = {(p.x + uv.x * p.w) / size.x, (p.y + uv.y * p.h) / size.y};
        moved.push_back(std::move(m));
    }
    // Addresses are taken once moved has stopped growing, as a reallocation would leave them
    // dangling.
    for (std::size_t i = 0; i < holders.size(); ++i) parts.push_back({&moved[i], holders[i].matrix});
    SwitchOff(holders);

    auto* filter = combined->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh::Merge(parts, true));
    std::shared_ptr<engine::Material> first = holders.front().renderer->sharedMaterial();
    // Copies the first material, so that setting the atlas texture does not alter other objects
    // that use it.
    auto material = first ? std::make_shared<engine::Material>(*first)
                          : std::make_shared<engine::Material>(parent->gameObject().name() + "_Atlas");
    material->SetMainTexture(std::make_shared<engine::Texture>(parent->gameObject().name() + "_Atlas",
                                                               static_cast<int>(size.x), static_cast<int>(size.y)));
    auto* renderer = combined->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    return combined;
}

void TransformExtension::UnCombine(engine::Transform* parent) {
    if (!parent) return;
    auto& map = CombineMap();
    auto it = std::find_if(map.begin(), map.end(), [parent](const CombineEntry& e) { return e.parent.get() == parent; });
    if (it == map.end()) return;
    if (it->combined) engine::Object::Destroy(it->combined.get());
    // Read before the erase, which invalidates the iterator.
    const bool parentSwitchedOff = it->parentSwitchedOff;
    map.erase(it);
    // The entry holds no list of what was switched off, so the children visited are all activated,
    // including one that was inactive before the merge.
    DoForEveryChild(parent, [](engine::Transform& child) { child.gameObject().SetActive(true); });
    if (parentSwitchedOff) parent->gameObject().SetActive(true);
}

// Answers nullptr for a null parent, for one without a recorded merge, and once the merged object
// is gone.
engine::GameObject* TransformExtension::Combined(const engine::Transform* parent) {
    const CombineEntry* entry = parent ? FindEntry(parent) : nullptr;
    return entry ? entry->combined.get() : nullptr;
}

void TransformExtension::CombineMeshesWithSameMaterial(engine::Transform* transform) { CombineInPlace(transform, true); }

void TransformExtension::CombineMeshesWithDifferentMaterial(engine::Transform* transform) {
    CombineInPlace(transform, false);
}

} // namespace KV
