#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace testing_support {
// `using namespace testing_support::probe;` takes these helpers alone into a test file.
inline namespace probe {

// What a page test reads off a widget tree: a child by its path (a failure when it is
// missing), whether it shows, its text (its own or its first child's) and its sprite's
// name.
inline engine::GameObject* At(engine::GameObject* from, const std::string& path) {
    engine::Transform* t = from ? from->transform().Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? &t->gameObject() : nullptr;
}

inline bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }

inline std::string TextOf(engine::GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<no text>");
}

// The text of the object or, where it has none, of the first object below it (hidden
// ones too): for rows whose label sits on a child.
inline std::string TextIn(engine::GameObject* go) {
    auto* text = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->text() : std::string("<no text>");
}

inline std::string SpriteOf(engine::GameObject* go) {
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->name() : std::string();
}

} // namespace probe
} // namespace testing_support
