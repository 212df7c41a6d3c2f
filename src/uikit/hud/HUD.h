/*
 * Forwards HUD requests to the HudCollection of the component kind named by the template argument.
 * A call with an owner first turns that owner into a 64-bit id through OwnerId; with no id it does
 * nothing, otherwise Coll supplies the collection, and the id and tag pick the object. Register
 * has to come before the setters, since they address an object that is already live and skip one
 * that isn't. Public objects have no owner: their template is registered first, then shown with
 * its settings in one call. The class holds no state itself; that lives in the collections and
 * HudCollectionTable.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/hub/SingletonHub.h"
#include "uikit/hud/HudCollection.h"
#include "uikit/hud/HudCollectionTable.h"

namespace KV {

// The static front of the HUD collections. The generic operations take the owner
// itself (anything with a UniqueID(), or a pointer to it) and reach the collection of
// component kind T; the others act on every collection, in the order they were made.
class HUD {
public:
    template <typename T, typename O>
    static void Register(const O& owner, engine::GameObject* prf, const std::string& tag, const std::string& cpName) {
        // The test is for the presence of an id, not its value, so an integer owner of 0 goes
        // through; the collection takes 0 as no id given and picks one itself. The object is not
        // returned: later calls reach it by owner and tag.
        if (auto id = OwnerId(owner)) Coll<T>().Register(*id, prf, tag, cpName);
    }
    template <typename T, typename O>
    static void SetTo3DPos(const O& owner, const engine::Vector3& pos, const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().SetTo3DPos(*id, pos, tag);
    }
    template <typename T, typename O>
    static void SetTo2DPos(const O& owner, const engine::Vector3& pos, const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().SetTo2DPos(*id, pos, tag);
    }
    template <typename T, typename O>
    static void SetMoveSpeed(const O& owner, const engine::Vector3& moveTo, engine::Ease moveEase, const std::string& tag) {
        // moveTo is a displacement, not a target or a speed: from (10, 0, 0) a moveTo of (0, 5, 0)
        // ends at (10, 5, 0).
        if (auto id = OwnerId(owner)) Coll<T>().SetMoveOffset(*id, moveTo, moveEase, tag);
    }
    template <typename T, typename O>
    static void SetFlexibility(const O& owner, const engine::Vector3& flexibilityStart,
                               const engine::Vector3& flexibilityEnd, engine::Ease flexibilityEase,
                               const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().SetFlexibility(*id, flexibilityStart, flexibilityEnd, flexibilityEase, tag);
    }
    template <typename T, typename O>
    static void SetLifeTime(const O& owner, float lifetime, const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().SetLifeTime(*id, lifetime, tag);
    }
    template <typename T, typename O>
    static void SetValue(const O& owner, const std::function<void(T*)>& action, const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().SetValue(*id, action, tag);
    }
    template <typename T, typename O>
    static T* GetValue(const O& owner, const std::string& tag) {
        auto id = OwnerId(owner);
        // Null for a null owner and for an owner with no live object under the tag.
        return id ? Coll<T>().GetValue(*id, tag) : nullptr;
    }
    template <typename T, typename O>
    static void Show(const O& owner, const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().Show(*id, tag);
    }
    template <typename T, typename O>
    static void Hide(const O& owner, const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().Hide(*id, tag);
    }
    // Nothing for a null owner.
    template <typename T, typename O>
    static void Recycle(const O& owner, const std::string& tag) {
        if (auto id = OwnerId(owner)) Coll<T>().RecycleHUD(*id, tag);
    }
    template <typename T>
    static void ReleaseTag(const std::string& tag) {
        Coll<T>().Release(tag);
    }
    template <typename T>
    static bool RegisterPublicObj(engine::GameObject* go, const std::string& cpName, const std::string& tag) {
        // The name and the tag change places on the way; both are strings, so a mix-up would still
        // compile.
        return Coll<T>().RegisterObj(go, tag, cpName);
    }
    template <typename T>
    static void ShowPublicHud3D(const std::string& text, const engine::Vector3& pos, const engine::Vector3& moveOffset,
                                engine::Ease moveEase, const engine::Vector3& flexStart, const engine::Vector3& flexEnd,
                                engine::Ease flexEase, float life, const std::string& cpName, const std::string& tag) {
        // The caller gets no id back, so the life is what normally ends the object; a life of 0 or
        // less starts no timer and leaves it live until it is released or recycled with the rest.
        Coll<T>().ShowPublicIn3D(tag, text, pos, moveOffset, moveEase, flexStart, flexEnd, flexEase, life, cpName);
    }
    template <typename T>
    static void ShowPublicHud2D(const std::string& text, const engine::Vector3& pos, const engine::Vector3& moveOffset,
                                engine::Ease moveEase, const engine::Vector3& flexStart, const engine::Vector3& flexEnd,
                                engine::Ease flexEase, float life, const std::string& cpName, const std::string& tag) {
        Coll<T>().ShowPublicIn2D(tag, text, pos, moveOffset, moveEase, flexStart, flexEnd, flexEase, life, cpName);
    }

    static void RegisterCollection(std::type_index type, IHudCollection* hudCollection) {
        HudCollectionTable::Add(type, hudCollection);
    }
    static void ReleaseAll();
    static void HideAll();
    static void ShowAll();

    // The owner's id: its UniqueID(), none for a null owner.
    template <typename O>
    static std::optional<std::uint64_t> OwnerId(const O& owner) {
        // The branches are chosen at compile time, as an integer has no UniqueID() to call.
        if constexpr (std::is_pointer_v<O>) {
            if (!owner) return std::nullopt;
            return static_cast<std::uint64_t>(owner->UniqueID());
        } else if constexpr (std::is_integral_v<O>) {
            return static_cast<std::uint64_t>(owner);
        } else {
            return static_cast<std::uint64_t>(owner.UniqueID());
        }
    }

private:
    template <typename T>
    static HudCollection<T>& Coll() {
        return Singleton<HudCollection<T>>::Dock();
    }
};

} // namespace KV
