#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ContactListener.h"
#include "engine/routine/FixedStep.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
using Key = std::pair<std::uint64_t, std::uint64_t>;

// About a unit's width: a cell holds a few colliders of the field.
constexpr float kCellSize = 1.f;

struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger;
    bool seen;
};

// Set once the world is gone at the end of the process, when colliders still in scenes
// are freed after it.
bool& WorldGone() {
    static bool gone = false;
    return gone;
}

struct World {
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() { WorldGone() = true; }
    // Enable order; a removed collider leaves an empty entry until the next compaction.
    // A collider leaves the list when it is disabled, destroyed or freed, so the entries
    // are plain pointers.
    std::vector<Collider*> colliders;
    std::size_t empty = 0;
    // The colliders by slot, filed by their world bounds as last worked out.
    BroadPhase grid{kCellSize};
    // Slots of colliders to file anew (each collider once: its physicsMoved_ flag).
    std::vector<std::uint32_t> moved;
    // The slots met by the running query.
    std::vector<std::uint32_t> found;
    std::map<Key, Contact> contacts;
    bool hitTriggers = true;
    int listener = 0;
    // Component kinds and whether they listen for contacts.
    std::unordered_map<const std::type_info*, bool> listenerKinds;
    std::array<std::pair<const std::type_info*, bool>, 8> recentKinds{};
    std::size_t nextRecent = 0;
};

World& W() {
    static World w;
    return w;
}

constexpr int kStepOrder = 0;  // before the fixed-update waits of routines

bool Live(const Collider* c) { return c && c->isActiveAndEnabled(); }

bool Accepts(const Collider& c, std::uint32_t mask, QueryTriggerInteraction q) {
    if (!c.isActiveAndEnabled()) return false;
    const int layer = c.layer();
    if (layer < 0 || layer > 31 || !((mask >> layer) & 1u)) return false;
    if (c.isTrigger) {
        if (q == QueryTriggerInteraction::Ignore) return false;
        if (q == QueryTriggerInteraction::UseGlobal && !W().hitTriggers) return false;
    }
    return true;
}

// The slots of the colliders the grid files in cells the area meets, in enable order.
const std::vector<std::uint32_t>& Near(const Bounds& area) {
    World& w = W();
    Physics::Sync();
    w.found.clear();
    w.grid.Query(area, w.found);
    std::sort(w.found.begin(), w.found.end());
    return w.found;
}

// Whether components of the kind listen for contacts: found once per kind, so the
// components of both objects are not cast at every notice.
bool Listens(const Component& comp) {
    World& w = W();
    const std::type_info* kind = &typeid(comp);
    // The kinds met last, before the table: an object's few kinds come again and again.
    for (const auto& [seen, listens] : w.recentKinds)
        if (seen == kind) return listens;
    auto& kinds = w.listenerKinds;
    auto it = kinds.find(kind);
    if (it == kinds.end()) it = kinds.emplace(kind, dynamic_cast<const ContactListener*>(&comp) != nullptr).first;
    w.recentKinds[w.nextRecent] = {kind, it->second};
    w.nextRecent = (w.nextRecent + 1) % w.recentKinds.size();
    return it->second;
}

std::vector<Ref<Component>> Listeners(Collider& c) {
    std::vector<Ref<Component>> out;
    auto collect = [&out](GameObject& go) {
        for (std::size_t i = 0; i < go.ComponentCount(); ++i) {
            Component* comp = go.ComponentAt(i);
            if (comp && Listens(*comp)) out.emplace_back(comp);
        }
    };
    collect(c.gameObject());
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject()) collect(rb->gameObject());
    return out;
}

enum class Notice { Enter, Stay, Exit };

void Tell(Collider* self, Collider* other, bool trigger, Notice notice) {
    if (!self || !other || !self->IsAlive() || !other->IsAlive()) return;
    const std::vector<Ref<Component>> listeners = Listeners(*self);
    if (listeners.empty()) return;
    Collision collision;
    if (!trigger) {
        collision.collider = other;
        collision.thisCollider = self;
        collision.point = (self->ClosestPoint(other->bounds().center) + other->ClosestPoint(self->bounds().center)) * 0.5f;
    }
    for (auto& ref : listeners) {
        Component* comp = ref.get();
        if (!comp || !comp->isActiveAndEnabled() || !other->IsAlive()) continue;
        auto* l = dynamic_cast<ContactListener*>(comp);
        if (trigger) {
            if (notice == Notice::Enter) l->OnTriggerEnter(*other);
            if (notice == Notice::Stay) l->OnTriggerStay(*other);
            if (notice == Notice::Exit) l->OnTriggerExit(*other);
        } else {
            if (notice == Notice::Enter) l->OnCollisionEnter(collision);
            if (notice == Notice::Stay) l->OnCollisionStay(collision);
            if (notice == Notice::Exit) l->OnCollisionExit(collision);
        }
    }
}

void EnsureListener() {
    World& w = W();
    if (!w.listener) w.listener = FixedStep::Instance().AddListener(kStepOrder, [] { Physics::Simulate(); });
}
} // namespace

// Files every collider that moved or changed size since the last query or step.
void Physics::Sync() {
    World& w = W();
    for (const std::uint32_t slot : w.moved) {
        Collider* c = slot < w.colliders.size() ? w.colliders[slot] : nullptr;
        if (!c || !c->physicsMoved_) continue;
        c->physicsMoved_ = false;
        w.grid.Place(slot, c->CachedBounds());
    }
    w.moved.clear();
}

bool Physics::queriesHitTriggers() { return W().hitTriggers; }
void Physics::setQueriesHitTriggers(bool value) { W().hitTriggers = value; }

void Physics::Add(Collider& collider) {
    EnsureListener();
    World& w = W();
    const int slot = collider.physicsSlot_;
    if (slot >= 0 && static_cast<std::size_t>(slot) < w.colliders.size() && w.colliders[static_cast<std::size_t>(slot)] == &collider)
        return;
    collider.physicsSlot_ = static_cast<int>(w.colliders.size());
    w.colliders.emplace_back(&collider);
    collider.physicsMoved_ = true;
    w.moved.push_back(static_cast<std::uint32_t>(collider.physicsSlot_));
    collider.WatchPlacement(true);
}

void Physics::Moved(Collider& collider) {
    if (collider.physicsSlot_ < 0 || collider.physicsMoved_ || WorldGone()) return;
    collider.physicsMoved_ = true;
    W().moved.push_back(static_cast<std::uint32_t>(collider.physicsSlot_));
}

void Physics::Remove(Collider& collider) {
    collider.WatchPlacement(false);
    collider.physicsMoved_ = false;
    if (WorldGone()) return;
    World& w = W();
    const int slot = collider.physicsSlot_;
    collider.physicsSlot_ = -1;
    if (slot < 0 || static_cast<std::size_t>(slot) >= w.colliders.size() || w.colliders[static_cast<std::size_t>(slot)] != &collider)
        return;
    w.colliders[static_cast<std::size_t>(slot)] = nullptr;
    w.grid.Remove(static_cast<std::uint32_t>(slot));
    ++w.empty;
    // Closes the gaps (keeping the order) once they are most of the list.
    if (w.empty < 64 || w.empty * 2 < w.colliders.size()) return;
    std::vector<std::uint32_t> renumber(w.colliders.size(), BroadPhase::Gone);
    std::uint32_t kept = 0;
    for (std::size_t i = 0; i < w.colliders.size(); ++i) {
        Collider* c = w.colliders[i];
        if (!c) continue;
        renumber[i] = kept;
        c->physicsSlot_ = static_cast<int>(kept);
        w.colliders[kept++] = c;
    }
    w.colliders.resize(kept);
    w.empty = 0;
    w.grid.Renumber(renumber);
    std::size_t still = 0;
    for (const std::uint32_t old : w.moved)
        if (renumber[old] != BroadPhase::Gone) w.moved[still++] = renumber[old];
    w.moved.resize(still);
}

std::size_t Physics::ColliderCount() { return W().colliders.size() - W().empty; }

void Physics::Reset() {
    World& w = W();
    if (w.listener) FixedStep::Instance().RemoveListener(w.listener);
    for (Collider* c : w.colliders) {
        if (!c) continue;
        c->physicsSlot_ = -1;
        c->physicsMoved_ = false;
        c->WatchPlacement(false);
    }
    w.colliders.clear();
    w.empty = 0;
    w.grid.Clear();
    w.moved.clear();
    w.contacts.clear();
    w.hitTriggers = true;
    w.listener = 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    auto all = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    if (glm::length(ray.direction) < 0.5f) return hits;
    World& w = W();
    Sync();
    w.found.clear();
    w.grid.QueryRay(ray, maxDistance, w.found);
    std::sort(w.found.begin(), w.found.end());
    for (const std::uint32_t slot : w.found) {
        Collider* c = w.colliders[slot];
        if (!c || !Accepts(*c, layerMask, triggers)) continue;
        if (auto h = shapes::Raycast(c->CachedWorldShape(), ray, maxDistance)) {
            RaycastHit hit;
            hit.collider = c;
            hit.distance = h->distance;
            hit.point = ray.GetPoint(h->distance);
            hit.normal = h->normal;
            hits.push_back(hit);
        }
    }
    // Nearest first; ties keep enable order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<Collider*> Physics::Overlap(const Shape& shape, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    const Bounds b = shape.bounds();
    World& w = W();
    // Queries run no callbacks, so the list cannot change under them: no copy.
    for (const std::uint32_t slot : Near(b)) {
        Collider* c = w.colliders[slot];
        if (!c || !Accepts(*c, layerMask, triggers)) continue;
        if (c->CachedBounds().Intersects(b) && shapes::Overlap(shape, c->CachedWorldShape())) out.push_back(c);
    }
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return Overlap(Shape::Sphere(center, radius), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Overlap(Shape::Box(center, halfExtents, rotation), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& p0, const Vector3& p1, float radius,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Overlap(Shape::Capsule(p0, p1, radius), layerMask, triggers);
}

bool Physics::CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

bool Physics::CheckBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                       std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return !OverlapBox(center, halfExtents, rotation, layerMask, triggers).empty();
}

bool Physics::CheckCapsule(const Vector3& p0, const Vector3& p1, float radius, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    return !OverlapCapsule(p0, p1, radius, layerMask, triggers).empty();
}

void Physics::Simulate() {
    World& w = W();
    Sync();
    // By slot: whether it takes part (live, with bounds that are numbers along x), its
    // body and its bounds.
    const std::size_t n = w.colliders.size();
    // The kept shapes stay as they are while the pairs are found: no code runs between.
    std::vector<char> takesPart(n, 0), withBody(n, 0);
    std::vector<Rigidbody*> bodies(n, nullptr);
    std::vector<const Shape*> worldShapes(n, nullptr);
    std::vector<const Bounds*> bounds(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        Collider* c = w.colliders[i];
        if (!Live(c)) continue;
        worldShapes[i] = &c->CachedWorldShape();
        bounds[i] = &c->CachedBounds();
        const Bounds& b = *bounds[i];
        if (std::isnan(b.min().x) || std::isnan(b.max().x)) continue;
        takesPart[i] = 1;
        bodies[i] = c->attachedRigidbody();
        withBody[i] = bodies[i] != nullptr;
    }
    for (auto& [key, contact] : w.contacts) contact.seen = false;

    struct Event {
        Ref<Collider> a, b;
        bool trigger;
        Notice notice;
    };
    std::vector<Event> events;
    // A pair is told in the order a scan of every body against every collider meets it:
    // by the first of its two that has a body, then by the other.
    struct Pair {
        std::size_t outer, inner;
        bool trigger;
    };
    std::vector<Pair> pairs;
    // Pairs of cells in common, of which one at least has a body.
    w.grid.ForEachPair(withBody, [&](std::uint32_t a, std::uint32_t b) {
        if (a >= n || b >= n || !takesPart[a] || !takesPart[b]) return;
        const Bounds& ba = *bounds[a];
        const Bounds& bb = *bounds[b];
        // The two in the order of their low x (then of their slots), as the shape test
        // has always taken them.
        const float la = ba.min().x, lb = bb.min().x;
        const bool aFirst = la < lb || (la == lb && a < b);
        const std::size_t i = aFirst ? a : b, k = aFirst ? b : a;
        if (bodies[i] && bodies[k] == bodies[i]) return;
        const bool trigger = w.colliders[a]->isTrigger || w.colliders[b]->isTrigger;
        if (!trigger) {
            const bool dynamic = (bodies[i] && !bodies[i]->isKinematic) || (bodies[k] && !bodies[k]->isKinematic);
            if (!dynamic) return;
        }
        if (!ba.Intersects(bb) || !shapes::Overlap(*worldShapes[i], *worldShapes[k])) return;
        std::size_t outer = std::min(i, k), inner = std::max(i, k);
        if (!bodies[outer]) std::swap(outer, inner);
        pairs.push_back(Pair{outer, inner, trigger});
    });
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.outer < b.outer || (a.outer == b.outer && a.inner < b.inner);
    });
    for (const Pair& pair : pairs) {
        Collider* outer = w.colliders[pair.outer];
        Collider* inner = w.colliders[pair.inner];
        const std::uint64_t ia = outer->GetInstanceID(), ib = inner->GetInstanceID();
        const Key key = ia < ib ? Key{ia, ib} : Key{ib, ia};
        const bool trigger = pair.trigger;
        Collider* a = ia < ib ? outer : inner;
        Collider* b = ia < ib ? inner : outer;
        auto it = w.contacts.find(key);
        if (it == w.contacts.end() || it->second.trigger != trigger) {
            w.contacts[key] = Contact{Ref<Collider>(a), Ref<Collider>(b), trigger, true};
            events.push_back(Event{Ref<Collider>(a), Ref<Collider>(b), trigger, Notice::Enter});
        } else {
            it->second.seen = true;
            events.push_back(Event{Ref<Collider>(a), Ref<Collider>(b), trigger, Notice::Stay});
        }
    }
    for (auto it = w.contacts.begin(); it != w.contacts.end();) {
        if (!it->second.seen) {
            events.push_back(Event{it->second.a, it->second.b, it->second.trigger, Notice::Exit});
            it = w.contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& e : events) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        Tell(a, b, e.trigger, e.notice);
        Tell(b, a, e.trigger, e.notice);
    }
}

} // namespace engine
