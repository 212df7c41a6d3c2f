/*
 * Recycles hit records through one first-in, first-out queue shared by the whole process. Records
 * are cleared when they are parked, so Get can hand out a parked one as it stands.
 */
#include "contracts/UnitInterActiveObject.h"

namespace KV {

namespace {
// Parked hit records; main thread only.
std::deque<std::unique_ptr<UnitInterActiveObject>>& Parked() {
    static std::deque<std::unique_ptr<UnitInterActiveObject>> parked;
    return parked;
}
} // namespace

// Assigning a fresh record restores every field to its initializer, so a field added later is
// covered too.
void UnitInterActiveObject::Clear() { *this = UnitInterActiveObject{}; }

std::unique_ptr<UnitInterActiveObject> UnitInterActiveObject::Get() {
    auto& parked = Parked();
    if (parked.empty()) return std::make_unique<UnitInterActiveObject>();
    auto record = std::move(parked.front());
    parked.pop_front();
    return record;
}

void UnitInterActiveObject::In(std::unique_ptr<UnitInterActiveObject> record) {
    if (!record) return;
    record->Clear();
    Parked().push_back(std::move(record));
}

// The temporary queue takes the parked records and destroys them at the end of the statement;
// records still held elsewhere are unaffected.
void UnitInterActiveObject::ReleasePool() { std::deque<std::unique_ptr<UnitInterActiveObject>>().swap(Parked()); }

std::size_t UnitInterActiveObject::ParkedCount() { return Parked().size(); }

} // namespace KV
