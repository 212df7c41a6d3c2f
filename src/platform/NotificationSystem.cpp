/*
 * Schedules numbered notifications through the device bridge. The stored count is also the last id
 * given out, which lets a new instance cancel the earlier ones without a list. The overloads form
 * a chain: an hour becomes a date, a date becomes a delay in seconds, and only the last step calls
 * the device.
 */
#include "platform/NotificationSystem.h"

#include <algorithm>
#include <limits>

#include "core/define/Define.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/store/PrefCentre.h"
#include "engine/core/Log.h"
#include "platform/IDeviceBridge.h"

namespace KV {
namespace {

std::int32_t PushCount() {
    // A preference that was never set reads as MissingNumber and counts as 0.
    std::int32_t count = Singleton<PrefCentre>::Dock().GetInt(NotificationSystem::PushCountPref);
    return count == PrefCentre::MissingNumber ? 0 : count;
}

} // namespace

NotificationSystem::NotificationSystem(IDeviceBridge& bridge) : PushTitle(Define::AppName), bridge_(bridge) {
    // A count of 3 cancels ids 3, 2 and 1; the reset below then restarts numbering at 1.
    for (std::int32_t n = PushCount(); n >= 1; --n)
        bridge_.CallStatic(BridgeCall{AndroidClassFullName, AndroidCancelNotiMethod, {n}});
    Singleton<PrefCentre>::Dock().SetInt(PushCountPref, 0);
}

void NotificationSystem::NotificationMessage(const std::string& title, const std::string& message,
                                             std::int32_t delay) {
    // Multiplied in 64 bits so the range check sees the true product; the longest delay accepted
    // is 2147483 seconds.
    const std::int64_t ms = static_cast<std::int64_t>(delay) * 1000;
    if (delay < 0 || ms > std::numeric_limits<std::int32_t>::max()) {
        engine::log::Warning("NotificationSystem: a delay of {} s cannot be scheduled", delay);
        return;
    }
    const std::int32_t id = PushCount() + 1;
    bridge_.CallStatic(
        BridgeCall{AndroidClassFullName, AndroidSetNotiStaticMethod, {id, title, message, static_cast<std::int32_t>(ms)}});
    Singleton<PrefCentre>::Dock().SetInt(PushCountPref, id);
}

void NotificationSystem::NotificationMessage(const std::string& title, const std::string& message, int hour,
                                             bool isRepeatDay) {
    DateTime now = TimeHelper::ClientDateNow();
    DateTime at = DateTime::FromParts(now.Year(), now.Month(), now.Day(), hour);
    // At 14:30, hour 9 means tomorrow at 09:00 and hour 16 means today at 16:00.
    if (hour < now.Hour()) at = DateTime{at.Ticks + DateTime::TicksPerDay};
    NotificationMessage(title, message, at, isRepeatDay);
}

void NotificationSystem::NotificationMessage(const std::string& title, const std::string& message, DateTime newDate,
                                             bool isRepeatDay) {
    DateTime now = TimeHelper::ClientDateNow();
    // Moves one day at most, so a date two days back is still past and is dropped below.
    if (isRepeatDay && newDate <= now) newDate = DateTime{newDate.Ticks + DateTime::TicksPerDay};
    if (newDate <= now) return;
    // Division drops the fraction: 90.7 seconds become 90.
    const std::int64_t seconds = (newDate.Ticks - now.Ticks) / DateTime::TicksPerSecond;
    // A time too far ahead for the device's millisecond delay is refused by the step below.
    NotificationMessage(title, message,
                        static_cast<std::int32_t>(std::min<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::max())));
}

} // namespace KV
