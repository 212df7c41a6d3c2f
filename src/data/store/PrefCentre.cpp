/*
 * Answers preference reads from three per-type caches and falls back to the engine's device store
 * on a miss. Writes update the cache and the store together, so later reads of that type agree
 * with the device. The constructor hooks OnPause to save pending changes, and OnDispose saves once
 * more before dropping the caches.
 */
#include "data/store/PrefCentre.h"

#include "core/define/Define.h"
#include "engine/platform/PreferenceStore.h"

namespace KV {
namespace {
engine::PreferenceStore& device() { return engine::PreferenceStore::Device(); }

template <typename Map>
Map& made(std::optional<Map>& cache) {
    // The map is created on first use, so a read after OnDispose has reset the caches starts again
    // from an empty map and asks the device.
    if (!cache) cache.emplace();
    return *cache;
}
} // namespace

PrefCentre::PrefCentre() {
    for (const std::string* key :
         {&Define::PrefName::GuideGateFinish, &Define::PrefName::AimGuideInt, &Define::PrefName::AssignGuideSetTower,
          &Define::PrefName::AssignMountUI, &Define::PrefName::AssignMountObject,
          &Define::PrefName::AssignMountMainGun, &Define::PrefName::AssignSetMassif}) {
        GetInt(*key);
    }
    // A change that did not reach the file (a full disk, a folder that cannot be
    // written) is written again on pause, and at quit.
    OnPause = [] { device().SaveIfChanged(); };
}

std::int32_t PrefCentre::GetInt(const std::string& key) {
    auto& ints = made(Ints);
    auto it = ints.find(key);
    if (it != ints.end()) return it->second;
    return ints[key] = device().GetInt(key, MissingNumber);
}

float PrefCentre::GetFloat(const std::string& key) {
    auto& floats = made(Floats);
    auto it = floats.find(key);
    if (it != floats.end()) return it->second;
    // The marker -1000000 is exactly representable as a float, so callers can compare for equality
    // with the converted MissingNumber.
    return floats[key] = device().GetFloat(key, static_cast<float>(MissingNumber));
}

std::string PrefCentre::GetString(const std::string& key) {
    auto& strings = made(Strings);
    auto it = strings.find(key);
    if (it != strings.end()) return it->second;
    return strings[key] = device().GetString(key, std::string());
}

void PrefCentre::SetInt(const std::string& key, std::int32_t value) {
    // Only the integer cache is updated; a key already cached as a float or text keeps its old
    // answer there, so use one type per key.
    made(Ints)[key] = value;
    device().SetInt(key, value);
}

void PrefCentre::SetFloat(const std::string& key, float value) {
    made(Floats)[key] = value;
    device().SetFloat(key, value);
}

void PrefCentre::SetString(const std::string& key, const std::string& value) {
    made(Strings)[key] = value;
    device().SetString(key, value);
}

void PrefCentre::Register(PrefType prefType, const std::string& key) {
    switch (prefType) {
        case PrefType::String: GetString(key); break;
        // The returned value is dropped on purpose, because the read itself fills the cache.
        case PrefType::Int: GetInt(key); break;
        case PrefType::Float: GetFloat(key); break;
    }
}

void PrefCentre::DeleteAllKey() {
    // The store is emptied before the caches go; otherwise a read in between could cache an old
    // value again.
    device().DeleteAll();
    OnDispose();
}

void PrefCentre::OnDispose() {
    device().SaveIfChanged();
    ASingleton::OnDispose();
    Strings.reset();
    Ints.reset();
    Floats.reset();
}

} // namespace KV
