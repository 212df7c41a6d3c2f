/*
 * Runs the map's scene scripts on real game objects: pieces that light up when tapped, the camera
 * ray that carries a tap to them, and obstacles that join the path graphs after a delay. Time
 * moves only through Frames, so each test chooses its frame lengths to land clearly before or
 * after the moment it checks. Screen size and physics are global state and are reset after each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/map/AddObs.h"
#include "battle/map/CameraRay.h"
#include "battle/map/OutlineHighlighter.h"
#include "battle/map/SingleMap.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/path/PathService.h"
#include "engine/path/PhysicsObstacleQuery.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "support/FrameworkTest.h"

using namespace KV;
using engine::GameObject;

namespace {

class MapScriptsTest : public testing_support::FrameworkTest {
protected:
    void TearDown() override {
        engine::Screen::Reset();
        engine::Physics::Reset();
        FrameworkTest::TearDown();
    }
    // A tagged piece with an outline and a first child that starts hidden.
    SingleMap* Piece(const char* name, glm::vec3 at, bool outline = true) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(SingleMap::Tag);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        if (outline) go->AddComponent<OutlineHighlighter>();
        // The mark is the piece's only child and starts hidden, so ChildShown reads its own active
        // flag at index 0.
        GameObject::Create("mark", &go->transform())->SetActive(false);
        return go->AddComponent<SingleMap>();
    }
    static bool ChildShown(SingleMap* piece) { return piece->transform().GetChild(0)->gameObject().activeSelf(); }
};

TEST_F(MapScriptsTest, TapsToggleTheRedOutline) {
    SingleMap* piece = Piece("piece", {0, 0, 0});
    OutlineHighlighter* outline = piece->GetComponent<OutlineHighlighter>();
    piece->OnBeClick();
    EXPECT_TRUE(piece->IsHighlight);
    EXPECT_TRUE(outline->constantOn());
    EXPECT_EQ(outline->constantColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(ChildShown(piece));
    piece->OnBeClick();
    EXPECT_FALSE(piece->IsHighlight);
    EXPECT_FALSE(outline->constantOn());
    EXPECT_FALSE(ChildShown(piece));

    SingleMap* plain = Piece("plain", {5, 0, 0});
    // With this flag off, a tap still highlights the piece but leaves its child hidden.
    plain->IsUselessMap = false;
    plain->OnBeClick();
    EXPECT_TRUE(plain->IsHighlight);
    EXPECT_FALSE(ChildShown(plain));

    engine::log::Capture log;
    SingleMap* bare = Piece("bare", {9, 0, 0}, false);
    bare->OnBeClick();
    // The highlight state flips even without an outline to draw it; the lack is only logged.
    EXPECT_TRUE(bare->IsHighlight);
    EXPECT_TRUE(log.Contains("no outline highlighter"));
}

TEST_F(MapScriptsTest, ATapThroughTheMainCameraReachesTaggedPiecesOnly) {
    // Screen points are in pixels, so the size has to be set before the camera turns world points
    // into tap positions.
    engine::Screen::SetSize(1000, 2000);
    auto feed = std::make_shared<engine::ScriptedInput>();
    engine::Input::SetBackend(feed);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 10, 0});
    cam->transform().SetEulerAngles({90, 0, 0});
    cam->AddComponent<engine::Camera>();
    GameObject::Create("ray")->AddComponent<CameraRay>();

    SingleMap* piece = Piece("piece", {0, 0, 0});
    GameObject* other = GameObject::Create("untagged");
    other->transform().SetPosition({0, 0, 3});
    other->AddComponent<engine::BoxCollider>();
    // Both points are half a unit up, on the top face of a unit box, which the camera sees from
    // straight above.
    const engine::Vector3 onPiece = engine::Camera::main()->WorldToScreenPoint({0, 0.5f, 0});
    const engine::Vector3 onOther = engine::Camera::main()->WorldToScreenPoint({0, 0.5f, 3});

    // Each pair of 0.1 s frames below takes in one tap: 0.05 falls before 0.2, 0.25 before 0.4 and
    // 0.45 before 0.6.
    feed->Tap(0.05f, {onPiece.x, onPiece.y}).Tap(0.25f, {onOther.x, onOther.y}).Tap(0.45f, {onPiece.x, onPiece.y});
    Frames(2, 0.1f);
    EXPECT_TRUE(piece->IsHighlight);
    Frames(2, 0.1f);
    EXPECT_TRUE(piece->IsHighlight);  // the untagged box took the ray
    Frames(2, 0.1f);
    EXPECT_FALSE(piece->IsHighlight);
}

TEST_F(MapScriptsTest, ObstaclesJoinThePathGraphsAfterTwoSeconds) {
    engine::LayerMask::SetLayerName(16, AddObs::ObstacleLayer);
    engine::PathService paths;
    paths.SetObstacleQuery(std::make_shared<engine::PhysicsObstacleQuery>());
    engine::GridGraphSettings s;
    s.name = "Ground";
    s.width = 6;
    s.depth = 6;
    s.center = {3, 0, 3};
    // The graph looks for obstacles on layer 16 only, so the rock does not count until AddObs has
    // moved it there.
    s.collision.mask = 1u << 16;
    // A probe at the next cell centre, 1.5, reaches 1.95 and misses the rock, which begins at 2.
    // That is why exactly one node gets blocked.
    s.collision.diameter = 0.9f;
    engine::GridGraph& graph = paths.AddGridGraph(s);
    // Scanned while the scene has no rock, so all nodes start out walkable and a later block comes
    // from AddObs.
    paths.Scan();
    auto blocked = [&] {
        int n = 0;
        for (int i = 0; i < graph.nodeCount(); ++i) n += !graph.node(i).walkable;
        return n;
    };

    GameObject* rock = GameObject::Create("rock");
    rock->transform().SetPosition({2.5f, 0.5f, 2.5f});
    rock->AddComponent<engine::BoxCollider>();
    AddObs* obs = rock->AddComponent<AddObs>();
    // 19 frames make 1.9 s, just short of the delay; the next three bring it to 2.2 s.
    Frames(19, 0.1f);
    EXPECT_EQ(rock->layer(), 0);
    EXPECT_EQ(blocked(), 0);
    Frames(3, 0.1f);
    EXPECT_EQ(rock->layer(), 16);
    EXPECT_EQ(obs->thisBounds.center, glm::vec3(2.5f, 0.5f, 2.5f));
    EXPECT_EQ(blocked(), 1);

    // An object destroyed before its time takes its call with it.
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<engine::BoxCollider>();
    // The handle is copied out because the component it belongs to is about to be destroyed.
    const qo_Timer::Handle call = gone->AddComponent<AddObs>()->handle;
    EXPECT_TRUE(call.Active());
    engine::Object::Destroy(gone);
    Frames(1, 0.1f);
    EXPECT_FALSE(call.Active());
    // 2.5 s more goes past the time at which the cancelled call would have run.
    Frames(25, 0.1f);  // nothing runs on the destroyed object
}

} // namespace
