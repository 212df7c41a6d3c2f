#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

// A non-owning reference to a scene object or component that knows whether its
// target still exists. get() answers null once the target was destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) {
            const std::shared_ptr<bool>& life = static_cast<const Object*>(target)->life_;
            life_ = life;
            alive_ = life.get();
        }
    }
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_), alive_(other.alive_) {}

    // The flag is read only while its owner still holds it: the token is shared by
    // the object alone, so an unexpired token is a live flag, and the look-up takes no
    // hold of its own (scene objects are made and destroyed on the main thread).
    T* get() const { return !life_.expired() && *alive_ ? ptr_ : nullptr; }
    bool Exists() const { return get() != nullptr; }
    explicit operator bool() const { return Exists(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
        alive_ = nullptr;
    }
    // True when the reference was made from a null pointer (or reset), as opposed
    // to a destroyed target.
    bool IsEmpty() const { return ptr_ == nullptr; }
    // The target's address, also once it was destroyed: for use as a key only.
    const void* Key() const { return ptr_; }

    // Same target (also after it was destroyed).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return ptr_ == other.ptr_ && !life_.owner_before(other.life_) && !other.life_.owner_before(life_);
    }
    // Against null: true when the target is gone (destroyed) or there never was one.
    bool operator==(const T* target) const { return target ? get() == target : !Exists(); }

private:
    template <typename U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<bool> life_;
    const bool* alive_ = nullptr;
};

} // namespace engine
