/*
 * Keeps the tutorial counters through DataBase; Raise reads, then writes, so a missing counter
 * becomes 1.
 */
#include "tutorial/GuideKey.h"

#include "data/store/DataBase.h"

namespace KV {

std::int32_t GuideKey::Get(const std::string& key) { return DataBase::GetInt(key, 0); }

void GuideKey::Set(const std::string& key, std::int32_t value) { DataBase::SetInt(key, value); }

void GuideKey::Raise(const std::string& key) { Set(key, Get(key) + 1); }

} // namespace KV
