// The daily sells text of a save ("DailySellState": "time|record:key:values|..."),
// read by the recharge table over the content set's recharge records, on a fixed day.
#include <memory>
#include <string>

#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/model/Model.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/core/WallClock.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

// 2026-12-27 12:00 UTC, so that a text of that day reads its offers.
struct FixedClock : engine::WallClock {
    std::int64_t UtcMilliseconds() const override { return 1798372800000; }
    std::int64_t LocalOffsetSeconds(std::int64_t) const override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    fuzz::FreshTables();
    engine::WallClock::Set(std::make_shared<FixedClock>());
    SaveObject save("Save");
    save.DailySellState = std::string(fuzz::Text(data, size));
    Model::SaveObject(save);
    Model::LinkCurrentSave();
    auto& recharge = Singleton<RechargeVODictionary>::Dock();
    recharge.Active();
    fuzz::Frames(3);
    if (recharge.IsLoad()) recharge.RestructureDailySells();
    fuzz::FreshTables();
    return 0;
}
