/*
 * Turns variable frame times into whole fixed steps and calls the listeners on each. The single
 * instance is created on first use and hooks Frame into the application's update until it is
 * destroyed. Time that does not fill a step is carried over to the next frame.
 */
#include "engine/routine/FixedStep.h"

#include <algorithm>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::unique_ptr<FixedStep>& Slot() {
    static std::unique_ptr<FixedStep> slot;
    return slot;
}
} // namespace

FixedStep& FixedStep::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new FixedStep());
    return *slot;
}

void FixedStep::Reset() { Slot().reset(); }

FixedStep::FixedStep() { hook_ = Application::Instance().AddUpdate(FrameOrder::Physics, [this] { Frame(); }); }

FixedStep::~FixedStep() { Application::Instance().Remove(hook_); }

int FixedStep::AddListener(int order, Listener listener) {
    int id = nextId_++;
    Entry e{id, order, std::move(listener)};
    // The new entry goes after those of equal order, so these run in the order they were added.
    auto at = std::upper_bound(listeners_.begin(), listeners_.end(), order,
                               [](int o, const Entry& x) { return o < x.order; });
    listeners_.insert(at, std::move(e));
    return id;
}

// Only blanks the entry, since a listener may call this while a step runs; Frame erases the blanks
// once its steps are done.
void FixedStep::RemoveListener(int id) {
    for (auto& e : listeners_) {
        if (e.id == id) e.listener = nullptr;
    }
}

void FixedStep::Frame() {
    double step = Time::fixedDeltaTime();
    accumulated_ += std::min(static_cast<double>(Time::deltaTime()), static_cast<double>(MaximumFrameTime));
    // A tiny tolerance so that a frame of exactly one step is not lost to rounding.
    while (accumulated_ + 1e-7 >= step) {
        accumulated_ -= step;
        ++steps_;
        // Each listener is looked up again by id, because a call may add entries and reallocate
        // the vector; added ones wait for the next step.
        std::vector<int> ids;
        for (auto& e : listeners_) ids.push_back(e.id);
        for (int id : ids) {
            for (auto& e : listeners_) {
                if (e.id == id) {
                    if (e.listener) {
                        // The copy keeps the callable alive if it removes itself while running.
                        Listener run = e.listener;
                        run();
                    }
                    break;
                }
            }
        }
    }
    if (accumulated_ < 0.0) accumulated_ = 0.0;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return !e.listener; }),
                     listeners_.end());
}

} // namespace engine
