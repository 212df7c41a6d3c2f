/*
 * Builds a detached object with a RectTransform on the root and on each child; children are added
 * in the order of the names given, and an empty list yields the root alone.
 */
#include "uikit/UiFrameworkFixture.h"

#include "engine/ui/RectTransform.h"

namespace ui_framework_test {

std::shared_ptr<engine::GameObject> RectTemplate(const std::string& name, const std::vector<std::string>& children) {
    std::shared_ptr<engine::GameObject> root = engine::GameObject::CreateTemplate(name);
    root->AddComponent<engine::RectTransform>();
    for (const auto& c : children) {
        auto child = engine::GameObject::CreateTemplate(c);
        child->AddComponent<engine::RectTransform>();
        root->AddTemplateChild(std::move(child));
    }
    return root;
}

} // namespace ui_framework_test
