#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavComponents.h"
#include "engine/path/PathComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

// The packaged resources the framework reaches by name load cleanly.
TEST(ContentResourcesTest, FrameworkResourcesLoad) {
    testing_support::ResetEngineState();
    // The battle scene carries the path graph, the navigation mesh, the cannon's aim plane
    // and its line of dots; the game registers their components at start.
    RegisterPathComponents();
    RegisterNavComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    log::Capture capture;
    Resources::SetRoot(testing_support::SourceDir() / "content/Resources");
    EXPECT_EQ(LayerMask::NameToLayer("Earth"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("ObstacleUnitMask"), 14);
    for (const char* scene : {"Main", "Lobby", "Battle"}) {
        SceneManager::Instance().LoadScene(scene);
        EXPECT_EQ(SceneManager::Instance().GetActiveScene().name(), scene);
    }
    EXPECT_TRUE(Resources::Load<SpriteAtlas>("Atlas/UIAtlas"));
    EXPECT_TRUE(Resources::Load<SpriteAtlas>("Atlas/UIStaticAtlas"));
    EXPECT_TRUE(Resources::Load<Material>("Material/UIGray"));
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    testing_support::ResetEngineState();
}
