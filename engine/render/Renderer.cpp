/*
 * Manages the materials of a renderer and the process-wide list of enabled renderers. Each
 * material slot has a flag telling whether this renderer made its own copy; the setters clear the
 * flag, and asking for an own material copies the slot once and sets it. Enabling and disabling
 * keep the live list current, and each enabling takes a new number that decides the place in
 * All().
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
struct Registry {
    std::vector<Renderer*> live;
    std::uint64_t order = 0;
};
Registry& Renderers() {
    static Registry r;
    return r;
}
} // namespace

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      sortingLayerName(other.sortingLayerName),
      receiveShadows(other.receiveShadows),
      castShadows(other.castShadows),
      shared_(other.shared_),
      owned_(other.shared_.size(), false) {}

void Renderer::Load(const nlohmann::json& p) {
    sortingOrder = json::Get(p, "sortingOrder", sortingOrder);
    sortingLayerName = json::Get(p, "sortingLayerName", sortingLayerName);
    receiveShadows = json::Get(p, "receiveShadows", receiveShadows);
    castShadows = json::Get(p, "castShadows", castShadows);
    auto it = p.find("materials");
    // The plural key wins when both are present; either may hold one name or an array of names.
    // Without both, the materials stay as they are.
    if (it == p.end()) it = p.find("material");
    if (it == p.end()) return;
    std::vector<std::string> names;
    if (it->is_string()) {
        names.push_back(it->get<std::string>());
    } else {
        names = it->get<std::vector<std::string>>();
    }
    std::vector<std::shared_ptr<Material>> loaded;
    for (const auto& name : names) {
        auto m = Resources::Load<Material>(name);
        if (!m) log::Warning("renderer: no material \"{}\"", name);
        // A missing material keeps its place as null, so the later ones do not move to another
        // slot.
        loaded.push_back(std::move(m));
    }
    SetSharedMaterials(std::move(loaded));
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (shared_.empty()) {
        shared_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        // Replaces the first slot alone; further materials and their flags stay.
        shared_.front() = std::move(material);
        owned_.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    shared_ = std::move(materials);
    // Both lists must keep the same length, as they are indexed together.
    owned_.assign(shared_.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (shared_.empty() || !shared_.front()) return nullptr;
    if (!owned_.front()) {
        // Copies the asset so that edits do not reach its other users; "Stone" becomes "Stone
        // (Instance)". Later calls return this same copy.
        auto copy = std::make_shared<Material>(*shared_.front());
        copy->SetName(shared_.front()->name() + " (Instance)");
        shared_.front() = std::move(copy);
        owned_.front() = true;
    }
    return shared_.front();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < shared_.size(); ++i) {
        if (shared_[i] && !owned_[i]) {
            auto copy = std::make_shared<Material>(*shared_[i]);
            copy->SetName(shared_[i]->name() + " (Instance)");
            shared_[i] = std::move(copy);
            owned_[i] = true;
        }
    }
    return shared_;
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    return Bounds(t.position(), t.lossyScale());
}

void Renderer::OnEnable() {
    auto& r = Renderers();
    // Enabling again takes a higher number, which moves the renderer to the end of the order.
    order_ = ++r.order;
    if (std::find(r.live.begin(), r.live.end(), this) == r.live.end()) r.live.push_back(this);
}

void Renderer::OnDisable() {
    auto& r = Renderers();
    // The list holds plain pointers, so a renderer must leave it before it is destroyed.
    r.live.erase(std::remove(r.live.begin(), r.live.end(), this), r.live.end());
}

std::vector<Renderer*> Renderer::All() {
    // Returns a copy, so callers can enable or disable renderers while walking through it.
    auto out = Renderers().live;
    std::stable_sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) { return a->order_ < b->order_; });
    return out;
}

} // namespace engine
