/*
 * Drives the contact relays mostly by calling their contact methods directly, and once through
 * real physics steps, then checks their two outputs: the callback, which hears contacts of any
 * tag, and the query by tag. A query that finds nothing still puts its tag on the watch list, and
 * a contact is recorded only if its tag was watched when it arrived. So each test that expects a
 * record queries first, sends the contact and queries again. Running a frame clears what the 3D
 * trigger relay recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/CollisionEvent.h"
#include "core/helpers/TriggerEvent.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/FrameworkTest.h"

using namespace KV;
using engine::Collider;
using engine::GameObject;

namespace {
class ContactRelaysTest : public testing_support::FrameworkTest {
protected:
    // The default place lies far from the origin, where the bullet sits, so a collider touches
    // nothing until a test moves it. The returned pointer serves as the identity that the queries
    // are compared with.
    Collider* Tagged(const char* name, const char* tag, engine::Vector3 at = {100, 0, 0}) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform().SetPosition(at);
        return go->AddComponent<engine::SphereCollider>();
    }
};
} // namespace

TEST_F(ContactRelaysTest, TagQueriesWithinAFrame) {
    TriggerEvent* relay = GameObject::Create("bullet")->AddComponent<TriggerEvent>();
    Collider* u1 = Tagged("u1", "Unit");
    Collider* u2 = Tagged("u2", "Unit");
    Collider* wall = Tagged("wall", "Wall");
    std::vector<std::string> seen;
    relay->OnTrigger = [&](Collider& c) { seen.push_back(c.gameObject().name()); };

    Collider* got = nullptr;
    relay->OnTriggerEnter(*u1);
    EXPECT_FALSE(relay->IsTrigger("Unit", got));  // not watched when the contact came
    EXPECT_EQ(got, nullptr);

    // The same contact is sent again because the failed query above has now put "Unit" on the
    // watch list.
    relay->OnTriggerEnter(*u1);
    relay->OnTriggerEnter(*u2);
    relay->OnTriggerEnter(*wall);
    EXPECT_TRUE(relay->IsTrigger("Unit", got));
    EXPECT_EQ(got, u2);  // the later contact
    EXPECT_EQ(seen, (std::vector<std::string>{"u1", "u1", "u2", "wall"}));  // every contact reaches the callback
    // "Unit" was queried twice but is listed once, and the wall's tag is absent because nobody
    // asked for it.
    EXPECT_EQ(relay->colliTags(), (std::vector<std::string>{"Unit"}));

    Frames(1);  // cleared at the end of the frame
    EXPECT_FALSE(relay->IsTrigger("Unit", got));
    // got still held u2 before this query, so a miss overwrites the out parameter with null.
    EXPECT_EQ(got, nullptr);
}

TEST_F(ContactRelaysTest, PhysicsContactsReachTheRelayAndClearPerFrame) {
    // The physics step is as long as the frames run below, so steps and frames keep pace.
    engine::Time::setFixedDeltaTime(0.1f);
    GameObject* bullet = GameObject::Create("bullet");
    bullet->AddComponent<engine::SphereCollider>()->isTrigger = true;
    bullet->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* relay = bullet->AddComponent<TriggerEvent>();
    Collider* unit = Tagged("unit", "Unit");
    Collider* got = nullptr;
    // The result is ignored; the call is here to get the tag watched before the first contact.
    relay->IsTrigger("Unit", got);

    std::vector<bool> perFrame;
    // The query has to run inside the frame, because the record is already gone when Frames()
    // returns.
    engine::Application::Instance().AddUpdate(engine::FrameOrder::Render, [&] {
        Collider* c = nullptr;
        perFrame.push_back(relay->IsTrigger("Unit", c) && c == unit);
    });
    Frames(1, 0.1f);
    // Moving from x = 100 to 0.5 makes the spheres overlap, so the three samples read false, true,
    // false.
    unit->transform().SetPosition({0.5f, 0, 0});
    Frames(2, 0.1f);  // enters in the first, stays in the second: only a begin counts
    EXPECT_EQ(perFrame, (std::vector<bool>{false, true, false}));
}

TEST_F(ContactRelaysTest, TwoDimensionalTriggerStaysFlaggedWhileReported) {
    auto* relay = GameObject::Create("zone")->AddComponent<Trigger2DEvent>();
    Collider* rock = Tagged("rock", "Rock");
    std::vector<std::string> calls;
    relay->OnTrigger = [&](Collider&) { calls.push_back("enter"); };
    relay->OnTriggerStay = [&](Collider&) { calls.push_back("stay"); };
    relay->OnTriggerExit = [&](Collider&) { calls.push_back("exit"); };
    Collider* got = nullptr;
    relay->IsTrigger("Rock", got);
    relay->OnTriggerEnter2D(*rock);
    // From the second pass on, the query comes after a frame and a stay, and the flag must still
    // be up. Three passes give the three "stay" entries below.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(relay->IsTrigger("Rock", got));
        Frames(1);
        relay->OnTriggerStay2D(*rock);
    }
    relay->OnTriggerExit2D(*rock);
    EXPECT_TRUE(relay->IsTrigger("Rock", got));  // exit leaves the flag
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "stay", "stay", "stay", "exit"}));
}

TEST_F(ContactRelaysTest, CollisionRelaysKeepTheRecord) {
    auto* relay = GameObject::Create("wall")->AddComponent<CollisionEvent>();
    Collider* rock = Tagged("rock", "Rock");
    engine::Collision hit;
    hit.collider = rock;
    hit.point = {1, 2, 3};
    int calls = 0;
    relay->OnCollision = [&](const engine::Collision&) { ++calls; };
    engine::Collision out;
    relay->IsCollision("Rock", out);
    relay->OnCollisionEnter(hit);
    EXPECT_TRUE(relay->IsCollision("Rock", out));
    EXPECT_EQ(out.collider, rock);
    EXPECT_EQ(out.point, engine::Vector3(1, 2, 3));

    auto* flat = GameObject::Create("flat")->AddComponent<Collision2DEvent>();
    // No callback is set yet, so this hit must pass without one. The count of 2 below is one call
    // from the first relay and one from the second hit here.
    flat->OnCollisionEnter2D(hit);  // no watched tag: only the callback
    flat->OnCollision = [&](const engine::Collision&) { ++calls; };
    flat->OnCollisionEnter2D(hit);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(flat->IsCollision("Rock", out));
}
