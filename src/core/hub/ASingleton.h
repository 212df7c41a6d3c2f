#pragma once
#include <functional>
#include <string>
#include <typeindex>

#include "core/hub/AObject.h"

namespace KV {

// Base of every service: one instance per type, owned by the hub.
// The constructor (or OnInit) sets the callbacks the hub should call.
class ASingleton : public AObject {
public:
    using Callback = std::function<void()>;

    explicit ASingleton(std::type_index type, std::string name);

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    virtual bool IsActive() const { return isActive_; }
    virtual void Active() { isActive_ = true; }
    virtual void EnActive() { isActive_ = false; }
    virtual void OnInit() {}
    virtual void OnDestroy() {}

    Callback OnBeforeUpdate;
    Callback OnUpdate;
    Callback OnPause;
    Callback OnContinue;
    Callback OnQuit;

private:
    std::type_index type_;
    std::string name_;
    bool isActive_ = false;
};

// Convenience base that fills in the type and name of the deriving service.
template <typename T>
class TSingleton : public ASingleton {
public:
    TSingleton();
};

} // namespace KV

#include "core/hub/TypeName.h"

template <typename T>
KV::TSingleton<T>::TSingleton() : ASingleton(std::type_index(typeid(T)), TypeNameOf<T>()) {}
