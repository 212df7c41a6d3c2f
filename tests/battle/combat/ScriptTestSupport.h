#pragma once
#include <memory>
#include <string>

#include "../../support/FrameworkTest.h"
#include "battle/combat/scripts/CombatScriptComponents.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace KV::doubles {

// Frames on a fixed clock, the real content resources and combat's scripts registered.
class ScriptTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
        RegisterCombatScriptComponents();
    }
    // Runs the clock past 0.02 s: the timer counts calls made before that as made then.
    void WarmUp() { Frames(3, 0.01f); }

    // A 30 x 40 sprite at (10, 20) of a 100 x 100 texture with 5-pixel borders.
    static std::shared_ptr<engine::Sprite> AtlasSprite() {
        auto sprite = std::make_shared<engine::Sprite>("Hero");
        sprite->texture = std::make_shared<engine::Texture>("Atlas", 100, 100);
        sprite->rect = {10.f, 20.f, 30.f, 40.f};
        sprite->border = engine::Vector4(5.f);
        return sprite;
    }
};

} // namespace KV::doubles
