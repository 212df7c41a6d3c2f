/*
 * Reads and writes audio settings in the device preference store, with both directions building
 * the key through one helper so that a saved value is found again.
 */
#include "core/define/Define.h"
#include "engine/platform/PreferenceStore.h"

namespace KV {
namespace {
// Changing either text would leave values already stored under the old key unread.
std::string settingName(AudioType type) { return type == AudioType::Music ? "Music" : "AE"; }
} // namespace

std::string Define::LocalDeviceSetting::GetSetting(AudioType type) {
    return engine::PreferenceStore::Device().GetString(settingName(type), "Default");
}

bool Define::LocalDeviceSetting::SaveSetting(AudioType type, const std::string& value) {
    engine::PreferenceStore::Device().SetString(settingName(type), value);
    // The result is a constant and carries no information from the store.
    return true;
}

} // namespace KV
