/*
 * Keeps two tables, name to factory and type to name, filled together by Register, with Transform
 * entered on first use.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/Transform.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::ComponentRegistry() { Register<Transform>("Transform"); }

void ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
    // The name is copied here because the next line moves it. A type registered under two names
    // can be created by either, but NameOf() gives the later one.
    names_.insert_or_assign(type, name);
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

bool ComponentRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? std::string() : it->second;
}

} // namespace engine
