#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

using engine::Application;

namespace {
class ApplicationTest : public testing::Test {
protected:
    void SetUp() override {
        Application::Instance().Reset();
        engine::Time::Reset();
    }
    void TearDown() override { Application::Instance().Reset(); }
    Application& app = Application::Instance();
    std::vector<std::string> ran;
    Application::HookId Note(int order, std::string name) {
        return app.AddUpdate(order, [this, name] { ran.push_back(name); });
    }
};
} // namespace

TEST_F(ApplicationTest, HooksRunByOrderThenByAddition) {
    Note(10, "b1");
    Note(-5, "a");
    Note(10, "b2");
    app.AddEndOfFrame(-100, [this] { ran.push_back("end"); });
    Note(30, "c");
    const auto gone = Note(10, "b3");
    app.Remove(gone);
    app.Remove(gone);    // twice: nothing more
    app.Remove(12345);   // never added
    app.Frame(1.f / 60.f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b1", "b2", "c", "end"}));
}

// During a run each hook present at its start runs once: a hook removed on the way
// (itself or one behind it) does not run again, one added on the way (before or behind
// the running hook) waits for the next frame.
TEST_F(ApplicationTest, HooksChangedDuringARunTakeEffectFromTheirPlace) {
    Application::HookId self = 0, behind = 0;
    int frame = 0;
    Note(0, "first");
    self = app.AddUpdate(5, [&] {
        ran.push_back("self");
        app.Remove(self);
        app.Remove(behind);
        app.AddUpdate(1, [this] { ran.push_back("added-before"); });
        app.AddUpdate(9, [this] { ran.push_back("added-behind"); });
    });
    behind = Note(7, "behind");
    Note(8, "last");
    app.AddEndOfFrame(0, [&] { ran.push_back("end" + std::to_string(++frame)); });
    app.Frame(1.f / 60.f);
    app.Frame(1.f / 60.f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self", "last", "end1",
                                             "first", "added-before", "last", "added-behind", "end2"}));
}

// A hook that runs a whole frame inside its own: the nested run drops the removed
// entries under the outer walk, which still goes on from the hook that ran.
TEST_F(ApplicationTest, NestedFrameKeepsTheOuterWalk) {
    Application::HookId removed = 0;
    bool nested = false;
    app.AddUpdate(0, [&] {
        ran.push_back("outer");
        if (nested) return;
        nested = true;
        app.Remove(removed);
        app.Frame(1.f / 60.f);
    });
    removed = Note(1, "removed");
    Note(2, "tail");
    app.Frame(1.f / 60.f);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "outer", "tail", "tail"}));
    ran.clear();
    app.Frame(1.f / 60.f);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "tail"}));
}

// Hooks come and go by the thousand (one per path agent): removing them one at a time,
// from the front and the back, keeps the others in order.
TEST_F(ApplicationTest, ManyHooksRemovedOutOfOrder) {
    std::vector<Application::HookId> ids;
    std::vector<int> hits(2000, 0);
    for (int i = 0; i < 2000; ++i) ids.push_back(app.AddUpdate(i % 3, [&hits, i] { ++hits[static_cast<std::size_t>(i)]; }));
    for (int i = 0; i < 2000; i += 2) app.Remove(ids[static_cast<std::size_t>(i)]);
    for (int i = 1999; i >= 1000; i -= 2) app.Remove(ids[static_cast<std::size_t>(i)]);
    app.Frame(1.f / 60.f);
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(hits[static_cast<std::size_t>(i)], (i % 2 == 1 && i < 1000) ? 1 : 0) << i;
}
