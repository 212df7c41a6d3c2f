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
        if (target) life_ = static_cast<const Object*>(target)->life_;
    }
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const {
        auto life = life_.lock();
        return life && *life ? ptr_ : nullptr;
    }
    bool Exists() const { return get() != nullptr; }
    explicit operator bool() const { return Exists(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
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
};

} // namespace engine
