/*
 * Keeps HUD clones in two places, a live map keyed by tag and id and a parked list per tag, and
 * moves them between the two so that they can be reused. Register finds the live object, takes a
 * parked one or clones the template; the setters store values on it and queue its key; Update
 * starts the queued moves and scalings and recycles objects whose life has run out. OnInit has to
 * run first: the tables exist from there to OnDispose, and without them calls find no object. HUD
 * reaches the collection by its component kind or through HudCollectionTable.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/hub/ASingleton.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "uikit/hud/HudCollectionTable.h"
#include "uikit/hud/HudTypeName.h"
#include "uikit/hud/IHudCollection.h"
#include "uikit/root/MainCameraView.h"
#include "uikit/root/UIScreenPoint.h"
#include "uikit/root/WQUIRoot.h"

namespace KV {

// One pooled collection of HUD objects whose component is of kind T (a text label, an
// image, a transform or a rect transform). Every object is a clone of a registered
// template, addressed by its owner's id and the tag its template was registered
// under; owners ask for their object each time they refresh their view, place it,
// and give it moves, scalings and a life time that start at the collection's next
// update. Recycled objects wait hidden in their tag's pool.
template <typename T>
class HudCollection : public TSingleton<HudCollection<T>>, public IHudCollection {
public:
    // Where parked objects wait, and where objects go when a 3D point is out of sight.
    static inline const engine::Vector3 ParkedAt{10000.f, 10000.f, 0.f};
    static inline const engine::Vector3 OutOfSight{-2000.f, -2000.f, 0.f};

    // One view of the collection. No framework object: its id is the view's own (an
    // owner's unique id, or one of the collection's view ids), so that making views
    // takes no unique id from the counter the battle's units draw theirs from.
    class HudObject {
    public:
        // A copy would have two objects hiding, moving and destroying the same clone. The
        // collection holds it by unique_ptr, so its address stays the same when it goes from live
        // to parked.
        HudObject(const HudObject&) = delete;
        HudObject& operator=(const HudObject&) = delete;

        // tag and id repeat the key the object is stored under. RecycleHUD looks the object up by
        // them, so changing either on a live object would stop it from being found.
        std::string tag;
        std::uint64_t id = 0;
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::RectTransform> rectTransform;
        engine::Ref<T> component;
        engine::Vector3 moveOffset{0.f};
        engine::Ease moveEase = engine::Ease::Linear;
        engine::Vector3 flixStartSize{0.f};
        engine::Vector3 flixEndSize{0.f};
        engine::Ease flixEase = engine::Ease::Linear;
        // Negative means that no life time was given: the move and the scaling then last 1. The
        // next field, life, is the time already used up.
        float duration = -1.f;
        float life = 0.f;
        bool Active = false;
        engine::TweenPtr moveTween;
        engine::TweenPtr flixTween;

        // If no clone comes back, the refs stay empty, which the methods below test for. A clone
        // whose transform is not a RectTransform leaves rectTransform empty, and Set3DPos then
        // sends it out of sight.
        HudObject(std::uint64_t _id, const engine::GameObject& prefab, const std::string& cpName, std::string _tag)
            : id(_id) {
            engine::GameObject* clone = GameObjectExtension::Clone(&prefab, true);
            if (clone) {
                clone->transform().SetPosition(ParkedAt);
                transform = &clone->transform();
                rectTransform = dynamic_cast<engine::RectTransform*>(&clone->transform());
                component = GetT(clone->transform(), cpName);
            }
            tag = std::move(_tag);
        }

        HudObject& Init(std::uint64_t _id) {
            id = _id;
            life = 0.f;
            // OnDormancy shrank a reused object to 0; without this it would be active but
            // invisible.
            if (engine::Transform* t = transform.get()) t->SetLocalScale(engine::Vector3(1.f));
            Show();
            return *this;
        }
        void Show() {
            if (engine::Transform* t = transform.get()) t->gameObject().SetActive(true);
            Active = true;
        }
        void Hide() {
            if (engine::Transform* t = transform.get(); t && t->gameObject().activeSelf()) t->gameObject().SetActive(false);
            Active = false;
        }
        HudObject& Set2DPos(const engine::Vector3& _pos) {
            if (engine::Transform* t = transform.get()) t->SetPosition(_pos);
            return *this;
        }
        // Follows a point of the 3D battlefield: where the main camera sees it, cast
        // onto the plane of the object's rectangle; out of sight when that fails.
        HudObject& Set3DPos(const engine::Vector3& _pos) {
            engine::Transform* t = transform.get();
            if (!t) return *this;
            engine::Vector3 hit{0.f};
            std::optional<engine::Vector3> screen = MainCameraView::WorldToUIScreenPoint(_pos);
            engine::RectTransform* rect = rectTransform.get();
            if (screen && rect &&
                UIScreenPoint::ScreenPointToWorldPointInRectangle(*rect, {screen->x, screen->y}, UICanvas(), hit))
                t->SetPosition(hit);
            else
                t->SetPosition(OutOfSight);
            return *this;
        }
        HudObject& SetScale(const engine::Vector3& _scale) {
            if (engine::Transform* t = transform.get()) t->SetLocalScale(_scale);
            return *this;
        }
        HudObject& SetMv(const engine::Vector3& moveEnd, engine::Ease ease) {
            moveOffset = moveEnd;
            moveEase = ease;
            return *this;
        }
        HudObject& SetFlex(const engine::Vector3& startSize, const engine::Vector3& endSize, engine::Ease ease) {
            flixStartSize = startSize;
            flixEndSize = endSize;
            flixEase = ease;
            return *this;
        }
        HudObject& SetLife(float _duration) {
            duration = _duration;
            return *this;
        }
        void DoMove() {
            engine::Transform* t = transform.get();
            if (!t) return;
            // The goal is worked out when the move starts, from the position held then, so placing
            // the object after asking for the move still counts.
            auto tween = engine::Tweens::Move(*t, t->position() + moveOffset, duration < 0.f ? 1.f : duration);
            tween->SetEase(moveEase);
            moveTween = tween;
        }
        void DoFlix() {
            engine::Transform* t = transform.get();
            if (!t) return;
            // The start size goes on first, as the tween is given the end size alone. The scaling
            // takes 0.8 of the life, 1.6 for a duration of 2, so it can finish before the object
            // is recycled.
            t->SetLocalScale(flixStartSize);
            auto tween = engine::Tweens::Scale(*t, flixEndSize, duration < 0.f ? 1.f : 0.8f * duration);
            tween->SetEase(flixEase);
            flixTween = tween;
        }
        // Back to the pool: hidden, timer reset, shrunk to nothing far away, animations
        // stopped where they are.
        void OnDormancy() {
            Hide();
            // A life key still queued for this object is dropped by Update once it finds no live
            // object or a duration that isn't above 0.
            duration = -1.f;
            life = 0.f;
            if (engine::Transform* t = transform.get()) {
                t->SetLocalScale(engine::Vector3(0.f));
                t->SetPosition(ParkedAt);
            }
            // A tween left running would go on changing the object while it is parked or after its
            // reuse.
            if (moveTween) moveTween->Kill();
            if (flixTween) flixTween->Kill();
            moveTween.reset();
            flixTween.reset();
        }
        void OnDispose() {
            if (engine::Transform* t = transform.get()) engine::Object::Destroy(&t->gameObject());
            component.reset();
            tag.clear();
            transform.reset();
            rectTransform.reset();
        }
    };

    // The canvas the HUD objects are cast through: the UI root's main canvas.
    static const engine::Canvas* UICanvas() {
        WQUIRoot* root = WQUIRoot::HasInstance() ? WQUIRoot::Instance() : nullptr;
        return root ? root->MainCanvas.get() : nullptr;
    }

    HudCollection() {
        // The callback captures this, and the table holds a bare pointer; the destructor takes the
        // pointer out again so that HUD::HideAll and its like don't meet a dead collection.
        this->OnUpdate = [this] { Update(); };
        HudCollectionTable::Add(std::type_index(typeid(T)), this);
    }
    ~HudCollection() override { HudCollectionTable::Remove(this); }

    void OnInit() override {
        ASingleton::OnInit();
        tables_.emplace();
    }

    // ---- Templates ----

    // The component of kind T the HUD object uses: on the object itself for "self" (or
    // the object's own name), else on the first descendant of that name. Inactive
    // descendants count: templates are kept inactive.
    static T* GetT(engine::Transform& hudTF, const std::string& cpName) {
        engine::GameObject& go = hudTF.gameObject();
        const bool self = cpName == "self" || cpName == go.name();
        // Asked for "self", an object without the component falls back to the first one found in
        // its children, so a panel whose text sits on a child still works.
        if (self)
            if (T* own = go.GetComponent<T>()) return own;
        std::vector<T*> found = go.GetComponentsInChildren<T>(true);
        if (self) return found.empty() ? nullptr : found.front();
        for (T* c : found)
            if (c->gameObject().name() == cpName) return c;
        return nullptr;
    }

    bool RegisterObj(engine::GameObject* _go, const std::string& tag, const std::string& cpName) {
        // An inactive collection is activated here, yet the call still returns false and keeps no
        // template, so the caller has to register again. Register with a prefab activates
        // beforehand.
        if (!this->IsActive()) {
            this->Active();
            engine::log::ErrorText("Not Active HUD Type" + HudFullTypeName(typeid(T)));
            return false;
        }
        if (!tables_ || !_go) return false;
        auto& prefs = tables_->HudObjPrefs;
        // The first template for a tag and name stays; a later call with another object succeeds
        // without replacing it, which lets owners register on each refresh.
        if (auto it = prefs.find(tag); it != prefs.end() && it->second.count(cpName)) return true;
        if (!GetT(_go->transform(), cpName)) {
            engine::log::ErrorText("HUD object: no component " + HudFullTypeName(typeid(T)));
            return false;
        }
        prefs[tag].emplace(cpName, engine::Ref<engine::GameObject>(_go));
        tables_->a_hudObjs.try_emplace(tag);
        return true;
    }

    // ---- Getting objects ----

    HudObject* Register(std::uint64_t id, engine::GameObject* prf, const std::string& tag, const std::string& cpName) {
        if (!this->IsActive()) this->Active();
        if (!prf || !RegisterObj(prf, tag, cpName)) return nullptr;
        return Register(id, tag, cpName);
    }
    HudObject* Register(const std::string& tag, const std::string& cpName) { return Register(0, tag, cpName); }
    HudObject* Register(std::uint64_t id, const std::string& tag, const std::string& cpName) {
        if (!tables_) return nullptr;
        Tables& t = *tables_;
        const engine::GameObject* prefab = Template(tag, cpName);
        if (!prefab) return nullptr;
        // A live object comes back as it is, without Init: its place, scale, timer and hidden
        // state survive a repeated Register. Id 0 matches none, as 0 is replaced below before the
        // object is stored.
        if (HudObject* live = Live(id, tag)) return live;
        std::unique_ptr<HudObject> obj;
        auto& parked = t.a_hudObjs[tag];
        // The object parked last is taken first, whoever had it. Say 7 and then 9 park theirs and
        // 7 returns: it gets the one from 9, and the one still parked carries id 7 while 7 is
        // live. A request with id 0 that takes it is given a new view id, since keeping 7 would
        // overwrite the live entry.
        if (!parked.empty()) {
            obj = std::move(parked.back());
            parked.pop_back();
            // An object keeps its id when none is given, unless that id is live again.
            if (id == 0) id = Live(obj->id, tag) ? NewViewId() : obj->id;
        } else {
            if (id == 0) id = NewViewId();
            obj = std::make_unique<HudObject>(id, *prefab, cpName, tag);
        }
        obj->Init(id);
        // The map takes ownership, so the plain pointer is taken beforehand. Map and tag set are
        // changed together: Release goes by the set and would miss an id absent from it.
        HudObject* out = obj.get();
        t.u_hudObjs[{tag, id}] = std::move(obj);
        t.u_tagObjs[tag].insert(id);
        return out;
    }

    // The setters come through here and so do nothing while the collection is inactive; Show,
    // Hide, GetValue and RecycleHUD use Live and don't test for that. A result other than null
    // also means that tables_ exists, which the setters rely on when they queue a key.
    HudObject* GetHudObj(std::uint64_t id, const std::string& tag) {
        return this->IsActive() ? Live(id, tag) : nullptr;
    }

    // ---- Placement, moves, scalings, life ----

    HudObject* SetMoveOffset(std::uint64_t id, const engine::Vector3& moveOffset, engine::Ease moveEase,
                             const std::string& tag) {
        HudObject* obj = GetHudObj(id, tag);
        if (!obj) return nullptr;
        obj->SetMv(moveOffset, moveEase);
        engine::Transform* tf = obj->transform.get();
        if (tf && !Same(tf->position(), obj->moveOffset)) Enqueue(tables_->moves, {tag, id});
        return obj;
    }
    HudObject* SetFlexibility(std::uint64_t id, const engine::Vector3& flexibilityStart,
                              const engine::Vector3& flexibilityEnd, engine::Ease ease, const std::string& tag) {
        HudObject* obj = GetHudObj(id, tag);
        if (!obj) return nullptr;
        obj->SetFlex(flexibilityStart, flexibilityEnd, ease);
        if (!Same(flexibilityStart, flexibilityEnd)) Enqueue(tables_->flixs, {tag, id});
        return obj;
    }
    HudObject* SetLifeTime(std::uint64_t id, float duration, const std::string& tag) {
        HudObject* obj = GetHudObj(id, tag);
        if (!obj) return nullptr;
        obj->SetLife(duration);
        // Time already used is kept: with 1.5 gone, a new duration of 2 leaves 0.5. Zero or less
        // queues nothing, and a key queued earlier is dropped at the next Update, which is how
        // StopLifeTime works.
        if (duration > 0.f) Enqueue(tables_->lifes, {tag, id});
        return obj;
    }
    HudObject* StopLifeTime(std::uint64_t id, const std::string& tag) { return SetLifeTime(id, 0.f, tag); }
    HudObject* SetTo2DPos(std::uint64_t id, const engine::Vector3& pos, const std::string& tag) {
        HudObject* obj = GetHudObj(id, tag);
        if (!obj) return nullptr;
        // The camera's position is taken off, or zero where there is none: (300, 200) with the
        // camera at (100, 50) becomes (200, 150, 0).
        const engine::Vector3 c = MainCameraView::Position().value_or(engine::Vector3(0.f));
        obj->Set2DPos({pos.x - c.x, pos.y - c.y, 0.f});
        return obj;
    }
    HudObject* SetTo3DPos(std::uint64_t id, const engine::Vector3& pos, const std::string& tag) {
        HudObject* obj = GetHudObj(id, tag);
        if (!obj) return nullptr;
        obj->Set3DPos(pos);
        return obj;
    }
    HudObject* SetValue(std::uint64_t id, const std::function<void(T*)>& action, const std::string& tag) {
        HudObject* obj = GetHudObj(id, tag);
        if (!obj) return nullptr;
        // The action is called even when there is no component, with null, so it has to test its
        // argument.
        if (action) action(obj->component.get());
        return obj;
    }
    T* GetValue(std::uint64_t id, const std::string& tag) {
        HudObject* obj = Live(id, tag);
        return obj ? obj->component.get() : nullptr;
    }

    // ---- Recycling, hiding, release ----

    void RecycleHUD(std::uint64_t id, const std::string& tag) { RecycleHUD(Live(id, tag)); }
    // The pointer is compared with the stored one, so recycling an object that is already parked
    // does nothing. It must still point to an existing object, as its tag and id are read first.
    void RecycleHUD(HudObject* obj) {
        if (!obj || !tables_) return;
        Tables& t = *tables_;
        const std::pair<std::string, std::uint64_t> key{obj->tag, obj->id};
        auto it = t.u_hudObjs.find(key);
        if (it == t.u_hudObjs.end() || it->second.get() != obj) return;
        // Taken out of the map before the erase, which would otherwise destroy the object with its
        // entry.
        std::unique_ptr<HudObject> owned = std::move(it->second);
        t.u_hudObjs.erase(it);
        if (auto ids = t.u_tagObjs.find(key.first); ids != t.u_tagObjs.end()) ids->second.erase(key.second);
        owned->OnDormancy();
        t.a_hudObjs[key.first].push_back(std::move(owned));
    }
    void RecycleAll() {
        if (!tables_) return;
        Tables& t = *tables_;
        auto live = std::move(t.u_hudObjs);
        t.u_hudObjs.clear();
        for (auto& [key, obj] : live) {
            obj->OnDormancy();
            t.a_hudObjs[key.first].push_back(std::move(obj));
        }
        for (auto& [tag, ids] : t.u_tagObjs) ids.clear();
    }
    // A hidden object stays live: its life goes on counting and the timer can still recycle it.
    void Hide(std::uint64_t id, const std::string& tag) {
        if (HudObject* obj = Live(id, tag)) obj->Hide();
    }
    void Show(std::uint64_t id, const std::string& tag) {
        if (HudObject* obj = Live(id, tag)) obj->Show();
    }
    void HideAll() override {
        if (tables_)
            for (auto& [key, obj] : tables_->u_hudObjs) obj->Hide();
    }
    // Objects hidden one by one are shown too; parked ones are not in this map and stay hidden.
    void ShowAll() override {
        if (tables_)
            for (auto& [key, obj] : tables_->u_hudObjs) obj->Show();
    }
    // Destroys the tag's objects, live and parked; its template stays registered.
    void Release(const std::string& tag) {
        if (!tables_) return;
        Tables& t = *tables_;
        auto ids = t.u_tagObjs.find(tag);
        // Parked objects were live once, so a tag with no entry here has nothing parked either.
        if (ids == t.u_tagObjs.end()) return;
        for (std::uint64_t id : ids->second) {
            auto it = t.u_hudObjs.find({tag, id});
            if (it == t.u_hudObjs.end()) continue;
            it->second->OnDispose();
            t.u_hudObjs.erase(it);
        }
        ids->second.clear();
        if (auto parked = t.a_hudObjs.find(tag); parked != t.a_hudObjs.end()) {
            while (!parked->second.empty()) {
                parked->second.back()->OnDispose();
                parked->second.pop_back();
            }
        }
    }
    void ReleaseAll() override {
        if (!tables_) return;
        Tables& t = *tables_;
        auto live = std::move(t.u_hudObjs);
        t.u_hudObjs.clear();
        for (auto& [key, obj] : live) {
            // OnDormancy stops the tweens before OnDispose destroys the clone they act on.
            obj->OnDormancy();
            obj->OnDispose();
        }
        for (auto& [tag, ids] : t.u_tagObjs) ids.clear();
        for (auto& [tag, parked] : t.a_hudObjs) {
            for (auto& obj : parked) obj->OnDispose();
            parked.clear();
        }
        // A key left behind could act on a later object with the same tag and id.
        t.moves.clear();
        t.flixs.clear();
        t.lifes.clear();
        t.lifes2.clear();
    }
    void OnDispose() override {
        ReleaseAll();
        if (tables_) {
            // The registered templates themselves are destroyed, not just the clones, so whoever
            // registered one must not rely on it afterwards.
            for (auto& [tag, byName] : tables_->HudObjPrefs)
                for (auto& [name, prefab] : byName)
                    if (engine::GameObject* go = prefab.get()) engine::Object::Destroy(go);
        }
        tables_.reset();
        ASingleton::OnDispose();
    }

    // ---- Public objects ----

    void ShowPublicIn3D(const std::string& tag, const std::string& text, const engine::Vector3& pos,
                       const engine::Vector3& moveOffset, engine::Ease moveEase, const engine::Vector3& flexStart,
                       const engine::Vector3& flexEnd, engine::Ease flixEase, float life, const std::string& cpName) {
        // The template must already be registered under this tag and name; otherwise nothing is
        // shown. Life is set last and still decides how long the move and the scaling take,
        // because both start at the next Update.
        HudObject* hud = Register(tag, cpName);
        if (!hud) return;
        SetLabel(*hud, text);
        const std::uint64_t id = hud->id;
        SetTo3DPos(id, pos, tag);
        SetFlexibility(id, flexStart, flexEnd, flixEase, tag);
        SetMoveOffset(id, moveOffset, moveEase, tag);
        SetLifeTime(id, life, tag);
    }
    void ShowPublicIn2D(const std::string& tag, const std::string& text, const engine::Vector3& pos,
                       const engine::Vector3& moveOffset, engine::Ease moveEase, const engine::Vector3& flexStart,
                       const engine::Vector3& flexEnd, engine::Ease flixEase, float life, const std::string& cpName) {
        HudObject* hud = Register(tag, cpName);
        if (!hud) return;
        SetLabel(*hud, text);
        const std::uint64_t id = hud->id;
        SetTo2DPos(id, pos, tag);
        SetMoveOffset(id, moveOffset, moveEase, tag);
        SetFlexibility(id, flexStart, flexEnd, flixEase, tag);
        SetLifeTime(id, life, tag);
    }

    // ---- The frame ----

    // Starts the queued moves and scalings and advances the life timers.
    void Update() {
        if (!this->IsActive() || !tables_) return;
        Tables& t = *tables_;
        delTime = engine::Time::deltaTime();
        while (!t.moves.empty()) {
            auto key = std::move(t.moves.front());
            t.moves.pop_front();
            if (HudObject* obj = Live(key.second, key.first)) obj->DoMove();
        }
        while (!t.flixs.empty()) {
            auto key = std::move(t.flixs.front());
            t.flixs.pop_front();
            if (HudObject* obj = Live(key.second, key.first)) obj->DoFlix();
        }
        if (t.lifes.empty()) return;
        while (!t.lifes.empty()) {
            auto key = std::move(t.lifes.front());
            t.lifes.pop_front();
            HudObject* obj = Live(key.second, key.first);
            if (!obj || !(obj->duration > 0.f)) continue;
            // The test comes before the step, so an object goes on the Update after its time is
            // reached. With a duration of 0.5 and frames of 0.2, life reads 0.2, 0.4 and 0.6, and
            // the fourth Update recycles it.
            if (obj->life >= obj->duration) {
                RecycleHUD(obj);
            } else {
                obj->life += delTime;
                t.lifes2.push_back(std::move(key));
            }
        }
        // lifes is empty by now and lifes2 holds the keys still counting, in their old order; the
        // swap leaves the spare queue empty for the next frame.
        std::swap(t.lifes, t.lifes2);
    }

    // ---- Reading the state ----

    std::size_t LiveCount() const { return tables_ ? tables_->u_hudObjs.size() : 0; }
    // The pointers belong to the collection. A recycled object keeps its address but may go to
    // another owner, and a released one is destroyed.
    std::vector<HudObject*> LiveObjects(const std::string& tag) const {
        std::vector<HudObject*> out;
        if (tables_)
            for (const auto& [key, obj] : tables_->u_hudObjs)
                if (key.first == tag) out.push_back(obj.get());
        return out;
    }
    std::size_t ParkedCount(const std::string& tag) const {
        if (!tables_) return 0;
        auto it = tables_->a_hudObjs.find(tag);
        return it == tables_->a_hudObjs.end() ? 0 : it->second.size();
    }
    bool HasTemplate(const std::string& tag, const std::string& cpName) const { return Template(tag, cpName) != nullptr; }
    std::size_t QueuedLifes() const { return tables_ ? tables_->lifes.size() : 0; }

    float delTime = 0.f;

private:
    using Key = std::pair<std::string, std::uint64_t>;
    // Made by OnInit, dropped by the disposal.
    struct Tables {
        std::map<std::string, std::map<std::string, engine::Ref<engine::GameObject>>> HudObjPrefs;
        // Live objects by (tag, owner id): one owner may have an object under each tag.
        std::map<Key, std::unique_ptr<HudObject>> u_hudObjs;
        // The live ids of each tag, a second index kept in step with u_hudObjs.
        std::map<std::string, std::set<std::uint64_t>> u_tagObjs;
        // Parked by tag alone; a reused object keeps the component found when it was cloned.
        std::map<std::string, std::vector<std::unique_ptr<HudObject>>> a_hudObjs;
        // Keys, not pointers, so an object recycled or destroyed while queued is just not found.
        std::deque<Key> moves, flixs, lifes, lifes2;
    };

    const engine::GameObject* Template(const std::string& tag, const std::string& cpName) const {
        if (!tables_) return nullptr;
        auto it = tables_->HudObjPrefs.find(tag);
        if (it == tables_->HudObjPrefs.end()) return nullptr;
        auto p = it->second.find(cpName);
        return p == it->second.end() ? nullptr : p->second.get();
    }
    HudObject* Live(std::uint64_t id, const std::string& tag) const {
        if (!tables_) return nullptr;
        auto it = tables_->u_hudObjs.find({tag, id});
        return it == tables_->u_hudObjs.end() ? nullptr : it->second.get();
    }
    // Compares the squared distance, so points closer than 0.00001 count as equal.
    static bool Same(const engine::Vector3& a, const engine::Vector3& b) { return glm::dot(a - b, a - b) < 1e-10f; }
    static void Enqueue(std::deque<Key>& queue, Key key) {
        // A key waits at most once per queue; twice in lifes it would age its object by two frames
        // in one Update. Asking again before Update changes the stored values alone.
        if (std::find(queue.begin(), queue.end(), key) == queue.end()) queue.push_back(std::move(key));
    }
    static void SetLabel(HudObject& hud, const std::string& text) {
        // Decided at compile time, since a kind that is not a text need not have SetText; for
        // those the text is dropped.
        if constexpr (std::is_base_of_v<engine::Text, T>) {
            if (T* label = hud.component.get()) label->SetText(text);
        } else {
            (void)hud;
            (void)text;
        }
    }

    // An id for a view with no owner: from far above every unique id a unit can have.
    std::uint64_t NewViewId() { return nextViewId_++; }

    std::optional<Tables> tables_;
    // Counts up from 2^62 and is not reset by ReleaseAll, so NewViewId doesn't hand out an id
    // twice.
    std::uint64_t nextViewId_ = std::uint64_t{1} << 62;
};

} // namespace KV
