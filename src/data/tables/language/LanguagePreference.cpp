/*
 * Passes the language code to and from the device store under one shared key, keeping no copy
 * here.
 */
#include "data/tables/language/LanguagePreference.h"

#include "engine/platform/PreferenceStore.h"

namespace KV {

std::string LanguagePreference::Read() { return engine::PreferenceStore::Device().GetString(Key); }

void LanguagePreference::Write(const std::string& code) { engine::PreferenceStore::Device().SetString(Key, code); }

} // namespace KV
