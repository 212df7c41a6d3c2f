#pragma once
#include <map>
#include <memory>
#include <vector>

#include "core/hub/ASingleton.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideWatchObject.h"

namespace KV {

class GuideBase;
class IGuideTrigger;

// The tutorial service: screens announce watch points (a guide code and the objects
// the guide is to work on); the service tests the guide's start condition against the
// tutorial counters and, when it holds, builds and starts the guide. At most one guide
// runs. Only the counters persist: a running guide is never saved or resumed.
class GuideSystem : public TSingleton<GuideSystem> {
public:
    GuideSystem();
    ~GuideSystem() override;

    // The service answers watch points (set by Active).
    bool IsOn = false;
    // The object of the latest watch point that found a registered trigger.
    GuideWatchObject::Ptr SwapObject;
    std::map<GuideCode, std::unique_ptr<IGuideTrigger>> triggers;
    std::unique_ptr<GuideBase> CurGuide;

    void Active() override;
    void OnDestroy() override;

    // Adds a trigger; a code registered twice throws std::invalid_argument.
    void Register(GuideCode guideCode, std::unique_ptr<IGuideTrigger> guideTrigger);

    // The service when it exists (watch points never make it).
    static GuideSystem* Find();

    // The watch point of a screen.
    static void Watch(GuideCode guideCode, GuideWatchObject::Ptr swapObject);
    // Closes the running guide and starts a new one built from the current watch object;
    // a guide that cannot be built is logged and none runs.
    static void StartGuide(std::unique_ptr<GuideBase> guide);
    template <typename T>
    static void StartGuide() {
        StartGuide(std::make_unique<T>());
    }
    // Ends the running guide with its Tag (code None: whatever guide runs; another
    // guide's code: nothing).
    static void TagGuide(GuideCode guideCode);
    // Ends the running guide without its Tag, by the same rule.
    static void CloseGuide(GuideCode guideCode);
    // Writes a guide's counters without building or disturbing any running guide.
    template <typename T>
    static void TagGuide() {
        T guide;
        guide.Tag();
    }
    template <typename T>
    static void UnTagGuide() {
        T guide;
        guide.UnTag();
    }
    static void TagAll();
    static void UnTagAll();
    // The running guide's code, or None.
    static GuideCode Running();

private:
    // Takes the running guide out; it is dropped on the next tick, since its end may
    // come from inside its own steps' callbacks.
    void Retire();

    std::vector<GuideCode> order_;
    std::vector<std::unique_ptr<GuideBase>> retired_;
    bool dropScheduled_ = false;
};

} // namespace KV
