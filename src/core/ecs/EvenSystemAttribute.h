#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/ecs/IEventSystem.h"

namespace KV {

// A marker on a class; records its own class so that marked classes can be grouped
// by kind of marker.
class BaseAttribute {
public:
    virtual ~BaseAttribute() = default;
    std::type_index AttributeType;

protected:
    explicit BaseAttribute(std::type_index own) : AttributeType(own) {}
};

// One class marked at start-up, with the way to make its one instance.
struct MarkedClass {
    std::shared_ptr<const BaseAttribute> attribute;
    std::type_index classType;
    std::function<std::unique_ptr<IEventSystem>()> make;
};

// Marks system classes. There is no run-time class discovery: each library marks its
// systems in its start-up registration function, before the event service starts:
//     EvenSystemAttribute::Mark<AUnitUpdateSystem>();
class EvenSystemAttribute : public BaseAttribute {
public:
    EvenSystemAttribute() : BaseAttribute(typeid(EvenSystemAttribute)) {}

    // Marking the same class again changes nothing.
    template <typename System>
    static void Mark() {
        Add(MarkedClass{std::make_shared<EvenSystemAttribute>(), typeid(System),
                        [] { return std::unique_ptr<IEventSystem>(std::make_unique<System>()); }});
    }

    // Every marked class, in marking order.
    static const std::vector<MarkedClass>& Marked();

private:
    static void Add(MarkedClass marked);
};

} // namespace KV
