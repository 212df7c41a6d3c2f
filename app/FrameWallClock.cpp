/*
 * Replaces the wall clock with one that moves by a fixed step per frame, and works out where it
 * should start. StartBefore sets the start back by the run's length, NotBeforeStored moves it
 * forward past the save's time points, and the constructor installs a clock at the result. Advance
 * is then due once after each frame.
 */
#include "FrameWallClock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/store/DbConnection.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"

namespace app {

FrameWallClock::FrameWallClock(std::int64_t startUtcMilliseconds, float step)
    : start_(startUtcMilliseconds), step_(static_cast<double>(step)) {
    const engine::SystemWallClock system;
    clock_ = std::make_shared<engine::ManualWallClock>(start_, system.LocalOffsetSeconds(start_));
    engine::WallClock::Set(clock_);
}

FrameWallClock::~FrameWallClock() { engine::WallClock::Set(nullptr); }

void FrameWallClock::Advance() {
    ++frames_;
    // Worked out from the frame count, not added up, so rounding can't pile up: at 1/60 s the
    // clock stands at 17, 33 and 50 ms after three frames, not 51.
    clock_->SetUtcMilliseconds(start_ + std::llround(static_cast<double>(frames_) * step_ * 1000.0));
}

std::int64_t FrameWallClock::StartBefore(int frames, float step) {
    const engine::SystemWallClock system;
    // Rounds as Advance does, so after that many frames the clock reaches the moment read here:
    // 7200 frames at 1/60 s give 120000 ms. An unbounded run (-1) gets no lead.
    const std::int64_t lead = frames > 0 ? std::llround(static_cast<double>(frames) * step * 1000.0) : 0;
    return system.UtcMilliseconds() - lead;
}

std::int64_t FrameWallClock::NotBeforeStored(std::int64_t start, const std::string& databasePath) {
    std::string error;
    std::unique_ptr<KV::DbConnection> db = KV::DbConnection::OpenReadOnly(databasePath, error);
    if (!db) return start;  // a first run, or a file the store looks at itself
    // The stored keys of the time points, as the save writes them.
    std::vector<std::string> keys;
    for (const KV::SaveObject::Property& property : KV::SaveObject::Properties()) {
        const auto* longField = std::get_if<KV::SaveObject::LongField>(&property.field);
        const auto* textField = std::get_if<KV::SaveObject::TextField>(&property.field);
        if ((longField && *longField == &KV::SaveObject::PhysicalTime) ||
            (textField && *textField == &KV::SaveObject::FarmHarvestTime))
            keys.push_back(property.name);
    }
    std::int64_t latest = 0;
    for (const char* query : {"SELECT Value FROM Save WHERE Property = ?", "SELECT Value FROM Save02 WHERE Property = ?"}) {
        for (const std::string& key : keys) {
            // Caught per query, so a missing table doesn't keep the other save from being read.
            try {
                for (const auto& row : db->Query(query, {key}))
                    latest = std::max<std::int64_t>(latest, std::atoll(row[0].AsText().c_str()));
            } catch (const KV::DbError&) {
                // No such table yet: nothing stored there.
            }
        }
    }
    // Stored points are in seconds, the clock in milliseconds: 1700000000 gives 1700000001000.
    // With nothing stored this is 1000, and a present-day start wins.
    const std::int64_t after = (latest + 1) * 1000;
    if (after <= start) return start;
    engine::log::Info("the run's clock starts at the save's latest time point, {} s after the real clock's",
                      (after - start) / 1000);
    return after;
}

} // namespace app
