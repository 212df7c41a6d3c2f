#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

// Type name -> factory, so that templates can name components of any library.
// Each library registers its kinds once at start (the app calls the register
// functions; a name registered twice keeps the last factory).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Instance();

    template <typename T>
    void Register(std::string name) {
        Register(std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    void Register(std::string name, std::type_index type, Factory factory);

    bool Has(std::string_view name) const;
    // A new component of the named kind, or null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    // The registered name of a kind, or empty.
    std::string NameOf(std::type_index type) const;

private:
    ComponentRegistry();
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::type_index, std::string> names_;
};

} // namespace engine
