#include "ui/battle/shop/ShopUnitCache.h"

#include <algorithm>

#include "contracts/SaveText.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"

namespace KV {
namespace {

constexpr std::string_view Tag = "CT";

std::string Escaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (char c : value) {
        if (c == '|') text += "%7C";
        else if (c == '%') text += "%25";
        else text += c;
    }
    return text;
}

std::string Unescaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            const std::string_view code = value.substr(i + 1, 2);
            if (code == "7C" || code == "7c") {
                text += '|';
                i += 2;
                continue;
            }
            if (code == "25") {
                text += '%';
                i += 2;
                continue;
            }
        }
        text += value[i];
    }
    return text;
}

} // namespace

std::vector<ShopUnitCache::Place> ShopUnitCache::Read(std::string_view text) {
    std::vector<Place> places;
    if (text.find('|') == std::string_view::npos) return places;
    for (std::string_view part : SaveText::Entries(text)) {
        if (part.empty()) {
            places.emplace_back();
            continue;
        }
        const std::size_t colon = part.find(':');
        std::int32_t key = 0;
        if (colon == std::string_view::npos || !SaveText::ReadInt(part.substr(0, colon), key)) {
            SaveText::LogSkipped("CT", part);
            places.emplace_back();
            continue;
        }
        places.emplace_back(Entry{key, Unescaped(part.substr(colon + 1))});
    }
    return places;
}

std::string ShopUnitCache::Write(const std::vector<Place>& places) {
    std::string text(Tag);
    for (const Place& place : places) {
        text += '|';
        if (!place) continue;
        text += std::to_string(place->Key);
        text += ':';
        text += Escaped(place->Value);
    }
    return text;
}

void ShopUnitCache::Reload() {
    places_ = Read(Model::SaveObject().TroopDeployControllerCache);
    loaded_ = true;
}

void ShopUnitCache::Save() const {
    if (loaded_) Model::SaveObject().TroopDeployControllerCache = Write(places_);
}

void ShopUnitCache::Clear() {
    places_.clear();
    loaded_ = false;
}

bool ShopUnitCache::HasFreePlace() const {
    return std::any_of(places_.begin(), places_.end(), [](const Place& p) { return !p; });
}

bool ShopUnitCache::PushTroop(std::int32_t unitId) { return PushKey(unitId); }

bool ShopUnitCache::PushComponent(std::int32_t componentId) { return PushKey(-componentId); }

bool ShopUnitCache::PushKey(std::int32_t key) {
    auto free = std::find_if(places_.begin(), places_.end(), [](const Place& p) { return !p; });
    if (free == places_.end()) return false;
    *free = Entry{key, "0"};
    return true;
}

} // namespace KV
