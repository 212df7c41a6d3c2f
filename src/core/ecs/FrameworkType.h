#pragma once
#include <type_traits>

#include "core/hub/AObject.h"

namespace KV {

class AComponent;
class AEntity;

// Every framework class names the framework class it derives from:
//     class AUnit : public AObject, ... { public: KV_FRAMEWORK_PARENT(AUnit, AObject) ... };
//     class ATower : public AUnit { public: KV_FRAMEWORK_PARENT(ATower, AUnit) ... };
// A class below one that names its parent and does not name its own fails to compile
// once a dispatcher is made for it. A class without the declaration (or outside the
// framework tree) is its own base.
#define KV_FRAMEWORK_PARENT(Self, Parent) \
    using SelfType = Self;                \
    using ParentType = Parent;

template <typename T>
struct ParentOf {
    using type = void;
};
template <typename T>
    requires requires {
        typename T::SelfType;
        typename T::ParentType;
    }
struct ParentOf<T> {
    static_assert(std::is_same_v<typename T::SelfType, T>,
                  "a class derived from a framework class must declare KV_FRAMEWORK_PARENT(Self, Parent)");
    static_assert(std::is_base_of_v<typename T::ParentType, T>, "KV_FRAMEWORK_PARENT names a class that is no base");
    using type = typename T::ParentType;
};

template <typename T>
inline constexpr bool IsFrameworkRoot =
    std::is_same_v<T, AObject> || std::is_same_v<T, AComponent> || std::is_same_v<T, AEntity>;

namespace detail {
template <typename T>
constexpr auto BaseTypeWalk() {
    using P = typename ParentOf<T>::type;
    if constexpr (std::is_void_v<P> || IsFrameworkRoot<P>)
        return std::type_identity<T>{};
    else
        return BaseTypeWalk<P>();
}
} // namespace detail

// The most general ancestor of T below the framework roots (AObject, AComponent,
// AEntity); T itself when T derives straight from a root. Its systems run before T's own.
template <typename T>
using BaseTypeOf = typename decltype(detail::BaseTypeWalk<T>())::type;

} // namespace KV
