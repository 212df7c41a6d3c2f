#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/map/MeshEditorPoint.h"
#include "battle/map/MeshFilter.h"
#include "battle/map/ModelMeshEditor2.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "support/FrameworkTest.h"

using namespace KV;
using engine::GameObject;

namespace {

class MeshEditorTest : public testing_support::FrameworkTest {
protected:
    // A model at (10, 0, 0) whose mesh has a doubled corner, a vertex high above, one on
    // the side of the box and one at its bottom.
    void SetUp() override {
        FrameworkTest::SetUp();
        shared = std::make_shared<EditableMesh>();
        shared->vertices = {{0, 1, 0}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {0.5f, 3, 0.5f}, {1.5f, 1, 0.5f}, {0.5f, 0, 0.5f}};
        shared->uv.assign(shared->vertices.size(), glm::vec2(0.5f));
        shared->triangles = {0, 2, 1};
        model = GameObject::Create("model");
        model->transform().SetPosition({10, 0, 0});
        model->SetActive(false);
        model->AddComponent<MeshFilter>()->sharedMesh = shared;
        editor = model->AddComponent<ModelMeshEditor2>();
    }
    // A box of world centre `c` and size `s`.
    engine::BoxCollider* Box(glm::vec3 c, glm::vec3 s) {
        GameObject* go = GameObject::Create("box");
        go->transform().SetPosition(c);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(s);
        return box;
    }

    std::shared_ptr<EditableMesh> shared;
    GameObject* model = nullptr;
    ModelMeshEditor2* editor = nullptr;
};

TEST_F(MeshEditorTest, BoxesFlattenTheVerticesInsideThemOnAPrivateCopy) {
    // Shifted by the model's position: x and z in (-0.5, 1.5), bottom 0.
    editor->boxColliders = {Box({10.5f, 0.5f, 0.5f}, {2, 1, 2})};
    model->SetActive(true);

    MeshFilter* filter = model->GetComponent<MeshFilter>();
    ASSERT_TRUE(editor->mesh);
    EXPECT_EQ(filter->mesh, editor->mesh);
    EXPECT_NE(editor->mesh, shared);
    EXPECT_EQ(shared->vertices[0].y, 1);  // the shared mesh is untouched

    const auto& v = editor->mesh->vertices;
    for (int i : {0, 1, 2, 3, 4}) EXPECT_EQ(v[i].y, 0) << i;  // no upper bound on the box
    EXPECT_EQ(v[5].y, 1);  // on the side: the test is strict
    EXPECT_EQ(v[6].y, 0);
    EXPECT_EQ(editor->meshColors[4], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(editor->meshColors[5], glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(editor->meshColors[6], glm::vec4(1, 1, 1, 1));  // at the bottom height: not moved
    EXPECT_EQ(editor->uvs[4], glm::vec2(0));
    EXPECT_EQ(editor->mesh->colors, editor->meshColors);
    EXPECT_EQ(editor->mesh->normals.size(), v.size());
    EXPECT_EQ(editor->positionList[0].y, 1);  // the positions as read stay

    ASSERT_EQ(editor->pointMap.size(), 6u);
    EXPECT_EQ(*editor->pointMap.get("0,1,0"), (std::vector<int>{0, 3}));

    // One box alone moves vertices only; a box that covers nothing leaves them as read.
    editor->Fix(*Box({10.5f, -0.5f, 0.5f}, {4, 1, 4}));  // bottom -1
    EXPECT_EQ(editor->mesh->vertices[5].y, -1);
    EXPECT_EQ(editor->meshColors[5], glm::vec4(1, 1, 1, 1));
    editor->Fix(*Box({50, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(editor->mesh->vertices, editor->positionList);
}

TEST_F(MeshEditorTest, GroupsMoveTogether) {
    model->SetActive(true);
    editor->PointMove("0,1,0", {7, 8, 9});
    EXPECT_EQ(editor->mesh->vertices[0], glm::vec3(7, 8, 9));
    EXPECT_EQ(editor->mesh->vertices[3], glm::vec3(7, 8, 9));
    EXPECT_EQ(editor->positionList[3], glm::vec3(7, 8, 9));
    const auto before = editor->mesh->vertices;
    editor->PointMove("no such key", {1, 1, 1});
    EXPECT_EQ(editor->mesh->vertices, before);

    engine::Object::Destroy(editor);
    Frames(1);
    EXPECT_FALSE(model->GetComponent<MeshFilter>()->mesh);  // the copy went with the editor
}

TEST_F(MeshEditorTest, VertexKeys) {
    EXPECT_EQ(ModelMeshEditor2::Vector2String({1, 0.5f, -2}), "1,0.5,-2");
    EXPECT_EQ(ModelMeshEditor2::String2Vector("1,0.5,-2"), glm::vec3(1, 0.5f, -2));
    engine::log::Capture log;
    for (const char* bad : {"1,2", "1,x,3", "", "1,,3"}) {
        EXPECT_EQ(ModelMeshEditor2::String2Vector(bad), glm::vec3(0)) << bad;
    }
    EXPECT_EQ(log.Count("String2Vector"), 4);
}

TEST_F(MeshEditorTest, AHandleReportsItsMoves) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* handle = GameObject::Create("handle", &parent->transform());
    auto* point = handle->AddComponent<MeshEditorPoint>();
    point->pointId = "0,1,0";
    std::vector<std::pair<std::string, glm::vec3>> moves;
    point->onMove = [&](const std::string& id, const glm::vec3& pos) { moves.emplace_back(id, pos); };
    Frames(2);
    EXPECT_TRUE(moves.empty());
    handle->transform().SetLocalPosition({1, 2, 3});
    Frames(2);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].first, "0,1,0");
    EXPECT_EQ(moves[0].second, glm::vec3(1, 2, 3));
    EXPECT_EQ(point->lastPosition, glm::vec3(11, 2, 3));
}

} // namespace
