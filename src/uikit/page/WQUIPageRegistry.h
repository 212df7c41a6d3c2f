#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/hub/TypeName.h"
#include "uikit/page/PreLoadUIAttribute.h"

namespace KV {

class WQUIPage;

// The page classes of the program, by type and by class name, each with its
// parameterless factory and whether it carries PreLoadUIAttribute. Every screen
// subsystem registers its page classes at start-up, so that the page front can make
// and find pages by run-time type or by name without knowing the screens.
class WQUIPageRegistry {
public:
    struct Entry {
        std::type_index type;
        std::string name;
        std::function<std::shared_ptr<WQUIPage>()> make;
        bool preload = false;
    };

    // Registering a class again keeps the first entry.
    template <typename T>
        requires std::derived_from<T, WQUIPage> && std::default_initializable<T>
    static void Register() {
        Add(Entry{std::type_index(typeid(T)), TypeNameOf<T>(), [] { return std::shared_ptr<WQUIPage>(std::make_shared<T>()); },
                  std::is_base_of_v<PreLoadUIAttribute, T>});
    }

    static const Entry* Find(std::type_index type);
    static const Entry* Find(std::string_view className);
    static bool IsPageClass(std::type_index type) { return Find(type) != nullptr; }
    // The classes that carry PreLoadUIAttribute, in the order of their names.
    static std::vector<std::type_index> PreloadTypes();
    static std::size_t Count();
    // Forgets every class (tests, fresh boots).
    static void Reset();

private:
    static void Add(Entry entry);
};

} // namespace KV
