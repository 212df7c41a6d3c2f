/*
 * Follows path requests through the service: StartPath queues a request, and a later frame applies
 * the waiting graph updates and then hands the answer to the request's callback. The fixture
 * collects answers in a list that grows during a test, so counts and indexes include the earlier
 * ones. Its two graphs share the same cells but look at different obstacle layers, so cost and
 * graph index show which one was used. The active service is shared state, which is why services
 * are created and destroyed in a fixed order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/path/PathService.h"
#include "engine/path/Seeker.h"
#include "FakeObstacles.h"
#include "PathTestGrid.h"
#include "support/EngineTest.h"

using engine::Path;
using engine::Bounds;
using engine::PathRequest;
using engine::PathService;
using path_test::Cell;
using path_test::FakeObstacles;
using path_test::GridSettings;

namespace {
class PathServiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        service = std::make_unique<PathService>();
        world = std::make_shared<FakeObstacles>();
        service->SetObstacleQuery(world);
        // Ground: a wall across x = 3 with a gap at z = 4. Air: the same grid one unit up, on layer 1.
        auto ground = GridSettings(7, 5);
        // The order of adding sets the index and with it the graphMask bit: ground is graph 0, air
        // is graph 1.
        service->AddGridGraph(ground);
        auto air = GridSettings(7, 5);
        air.name = "Air";
        air.center.y = 2.f;
        // Air looks at layer 1 alone. AddCell puts the wall on layer 0, so the same cells stay
        // open here and routes run straight.
        air.collision.mask = 1u << 1;
        service->AddGridGraph(air);
        for (int z = 0; z < 4; ++z) world->AddCell(3, z);
        service->Scan();
    }
    void TearDown() override {
        service.reset();
        EngineTest::TearDown();
    }
    // The default mask has all bits set, so either graph may be used. The callback stores a copy
    // of the path, which the test can read after the callback has returned.
    PathRequest Request(glm::vec3 from, glm::vec3 to, std::uint32_t mask = ~0u) {
        PathRequest r;
        r.start = from;
        r.end = to;
        r.graphMask = mask;
        r.callback = [this](const Path& p) { answers.push_back(p); };
        return r;
    }
    std::unique_ptr<PathService> service;
    std::shared_ptr<FakeObstacles> world;
    std::vector<Path> answers;
};
} // namespace

TEST_F(PathServiceTest, RequestsAreAnsweredInALaterFrameThroughTheirCallback) {
    const glm::vec3 from{0.3f, 0.f, 0.2f}, to{6.7f, 0.f, 0.4f};
    const auto id = service->StartPath(Request(from, to, 1u));
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(service->IsPending(id));
    EXPECT_TRUE(answers.empty());

    // A request made during a frame, before the service's step, still waits for the next frame.
    engine::Application::Instance().AddUpdate(engine::FrameOrder::Hub, [&] {
        // The update runs in later frames too; the frame count limits it to one request. The
        // single answer after the first frame therefore belongs to the request made before it.
        if (engine::Time::frameCount() == 1) service->StartPath(Request(to, from, 1u));
    });
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    const Path& p = answers[0];
    ASSERT_TRUE(p.IsValid());
    EXPECT_EQ(p.graphIndex, 0);
    // Starts and ends at the asked points (on the graph's plane), through the gap at (3, 4).
    EXPECT_EQ(p.vectorPath.front(), glm::vec3(0.3f, 0.f, 0.2f));
    // Both ends keep the asked x and z and are not moved to the cell centres (0.5, 0.5) and (6.5,
    // 0.5).
    EXPECT_EQ(p.vectorPath.back(), glm::vec3(6.7f, 0.f, 0.4f));
    bool throughGap = false;
    // Index 4 * 7 + 3 = 31, the only open cell in column 3.
    for (int n : p.nodes) throughGap |= n == service->graph(0)->IndexOf(3, 4);
    EXPECT_TRUE(throughGap);
    EXPECT_FALSE(service->IsPending(id));

    Frames(1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].IsValid());
}

TEST_F(PathServiceTest, GraphMaskChoosesTheGraphAndUpdatesApplyBeforeAnswers) {
    service->StartPath(Request(Cell(0, 0), Cell(6, 0), 1u << 0));
    service->StartPath(Request(Cell(0, 0, 2.f), Cell(6, 0, 2.f), 1u << 1));
    service->StartPath(Request(Cell(0, 0, 2.f), Cell(6, 0, 2.f)));  // both: the nearer graph, air
    Frames(1);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].graphIndex, 0);
    // A straight step costs 1000. The air route takes six of them, from column 0 to column 6, for
    // 6000; the ground route has to go out to row 4 and back, which costs more.
    EXPECT_GT(answers[0].cost, 6000u);
    EXPECT_EQ(answers[1].graphIndex, 1);
    EXPECT_EQ(answers[1].cost, 6000u);
    EXPECT_EQ(answers[1].vectorPath.back().y, 2.f);
    EXPECT_EQ(answers[2].graphIndex, 1);

    // Closing the gap on the ground: an update queued before the request is applied before its answer.
    world->AddCell(3, 4);
    service->UpdateGraphs(Bounds(Cell(3, 4), {1.f, 1.f, 1.f}));
    // With (3, 4) closed, column 3 is blocked over its whole depth and cuts the ground grid in
    // two. The end node is open but out of reach, and the request is still answered, as a failure
    // with a message.
    service->StartPath(Request(Cell(0, 0), Cell(6, 0), 1u));
    Frames(2);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[3].IsValid());
    EXPECT_FALSE(answers[3].errorLog.empty());
    EXPECT_TRUE(service->graph(1)->node(3, 4).walkable);  // layer 0 does not block the air graph
}

TEST_F(PathServiceTest, EndsOnBlockedNodesMoveToTheNearestOpenNode) {
    // The end inside the wall: the path ends at the nearest open node's closest point.
    service->StartPath(Request(Cell(0, 2), Cell(3, 2), 1u));
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].IsValid());
    // Cells (2, 2) and (4, 2) are equally near; the lower index wins, 2 * 7 + 2 = 16 against 18.
    EXPECT_EQ(answers[0].nodes.back(), service->graph(0)->IndexOf(2, 2));
    // Cell (2, 2) spans x from 2 to 3, so its closest point to the asked x of 3.5 is 3. endPoint
    // keeps the place that was asked for.
    EXPECT_EQ(answers[0].vectorPath.back(), glm::vec3(3.f, 0.f, 2.5f));
    EXPECT_EQ(answers[0].endPoint, Cell(3, 2));
}

TEST_F(PathServiceTest, CancelledAndDisabledRequestsAreNotAnswered) {
    const auto a = service->StartPath(Request(Cell(0, 0), Cell(1, 1)));
    service->StartPath(Request(Cell(0, 0), Cell(2, 2)));
    EXPECT_TRUE(service->CancelPath(a));
    // The first call took the request out of the queue, so a second one finds nothing to cancel.
    EXPECT_FALSE(service->CancelPath(a));
    // Disabling stops the answers but keeps the queue: the second request waits through three
    // frames and is answered in the first frame after enabling.
    service->SetEnabled(false);
    EXPECT_FALSE(PathService::IsActive());
    Frames(3);
    EXPECT_TRUE(answers.empty());
    service->SetEnabled(true);
    EXPECT_TRUE(PathService::IsActive());
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].endPoint, Cell(2, 2));
}

TEST_F(PathServiceTest, SeekersKeepOneRequestAndDropItWhenTheyGo) {
    int calls = 0;
    std::optional<Path> got;
    {
        // The block makes the seeker go while its last request is still waiting, as no frame runs
        // in between. The results the callbacks write to are declared outside and outlive it.
        engine::Seeker seeker;
        // The mask decides here, not the height: both points lie on the ground plane, yet the
        // answer comes from the air graph.
        seeker.graphMask = 1u << 1;
        seeker.StartPath(Cell(0, 0), Cell(6, 4), [&](const Path&) { ++calls; });
        seeker.StartPath(Cell(0, 0), Cell(6, 0), [&](const Path& p) { got = p; });  // replaces the first
        EXPECT_FALSE(seeker.IsDone());
        EXPECT_EQ(service->pendingPathCount(), 1);
        Frames(1);
        EXPECT_TRUE(seeker.IsDone());
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->graphIndex, 1);
        seeker.StartPath(Cell(0, 0), Cell(6, 4), [&](const Path&) { ++calls; });
    }
    EXPECT_EQ(service->pendingPathCount(), 0);
    Frames(2);
    // Two requests could have raised this: the replaced one and the one dropped with the seeker.
    EXPECT_EQ(calls, 0);
}

TEST(PathServiceActiveTest, TheNewestEnabledServiceIsActiveAndAMissingOneFailsAtOnce) {
    // No fixture here, since its service would already be active.
    testing_support::ResetEngineState();
    EXPECT_EQ(PathService::Active(), nullptr);
    EXPECT_FALSE(PathService::IsActive());
    engine::log::Capture log;
    std::optional<Path> failed;
    engine::Seeker orphan;
    // With no active service the callback runs inside StartPath, without waiting for a frame, and
    // gets a path marked as an error.
    orphan.StartPath({0, 0, 0}, {1, 0, 1}, [&](const Path& p) { failed = p; });
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->error);
    EXPECT_TRUE(log.Contains("no path service"));
    {
        PathService first;
        // Held by pointer so that it can be destroyed while first still lives and becomes active
        // again.
        auto second = std::make_unique<PathService>();
        EXPECT_EQ(PathService::Active(), second.get());
        second->SetEnabled(false);  // a disabled service is passed over
        EXPECT_EQ(PathService::Active(), &first);
        second->SetEnabled(true);
        EXPECT_EQ(PathService::Active(), second.get());
        second.reset();
        EXPECT_EQ(PathService::Active(), &first);
    }
    EXPECT_EQ(PathService::Active(), nullptr);
    testing_support::ResetEngineState();
}
