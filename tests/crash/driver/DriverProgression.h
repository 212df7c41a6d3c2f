#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "contracts/IProgressionTables.h"
#include "contracts/Services.h"
#include "progression/levels/ProgressionTables.h"

namespace crash_driver {

// The progression the driver's tables reach. The driver starts the level system itself
// once its tables are in, so a table's start asks nothing; the level entries are the
// level system's once `levels` is set (none before).
class DriverProgression final : public KV::IProgressionTables {
public:
    void ActivateLevelSystem() override {}
    void ActivateGift() override {}
    std::vector<KV::LevelEntryInfo> GetLevelUpList(std::int32_t type) override {
        if (!levels) return {};
        return KV::ProgressionTables().GetLevelUpList(type);
    }

    bool levels = false;
};

// Installs a fresh one in the services and hands it back.
inline DriverProgression& InstallProgression() {
    auto progression = std::make_unique<DriverProgression>();
    DriverProgression& installed = *progression;
    KV::Services::Install<KV::IProgressionTables>(std::move(progression));
    return installed;
}

} // namespace crash_driver
