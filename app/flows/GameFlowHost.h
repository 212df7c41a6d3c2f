#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/flows/FlowPages.h"
#include "app/flows/IFlowHost.h"

namespace KV {

// The game's flow host: the page system's pages and the services called directly.
// A stopped start logs why and asks the application to quit; the run reads the
// outcome from Stopped and TablesWereChecked.
class GameFlowHost : public IFlowHost {
public:
    // `runOptions` applies the run's command-line settings; empty: nothing to apply.
    // `runSeed`: the run's seed.
    explicit GameFlowHost(std::function<void()> runOptions = {}, std::uint64_t runSeed = 0);

    IFlowPages& Pages() override { return pages_; }
    void ActivateEquipSystem() override;
    void SaveGiftsAndLevels() override;
    void ReleaseUnitFactories() override;
    void ApplyRunOptions() override;
    void StopStart(const std::string& reason) override;
    void TablesChecked() override { tablesChecked_ = true; }
    std::uint64_t RunSeed() const override { return runSeed_; }

    bool Stopped() const { return stopped_; }
    bool TablesWereChecked() const { return tablesChecked_; }

private:
    FlowPages pages_;
    std::function<void()> runOptions_;
    std::uint64_t runSeed_;
    bool stopped_ = false;
    bool tablesChecked_ = false;
};

} // namespace KV
