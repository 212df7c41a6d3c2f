/*
 * Indexes the magic records by magic id and level, and answers lookups from that index. Loading
 * builds a local index first and installs it only when no id and level pair repeats.
 * MagicVO::MaxLevel is defined here too, since it reaches back to this table through the hub.
 * Magic ids key the outer map, so lookups by record ID have to scan.
 */
#include "data/tables/item/MagicVODictionary.h"

#include <charconv>

#include "core/hub/SingletonHub.h"

namespace KV {
namespace {

// Succeeds only when the whole text is one number in range: "12" passes, while "12a", " 12" and an
// empty text fail. On "12a" out is already 12, so use it only after a true result.
bool ParseInt(std::string_view text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

} // namespace

std::int32_t MagicVO::MaxLevel() const {
    const auto* table = SingletonHub::Instance().Find<MagicVODictionary>();
    // Without a registered table the answer is 0, the same as for an unknown magic id.
    return table ? table->GetMaxLevelOfMagic(MagicID) : 0;
}

void MagicVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Magic.json");
}

void MagicVODictionary::Init(const std::string& path) {
    LoadFile<MagicVO>(path, [this, path](const auto&) {
        std::map<std::int32_t, MagicLevels> index;
        const auto& records = ConfigLoader<MagicVO>::data().Data;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const MagicVO& vo = records[i];
            auto [entry, made] = index.try_emplace(vo.MagicID);
            // Only the first record of an id sets these. If level 2 comes before level 1 in the
            // list, FirstLevel is 2 and First() gives the level 2 record. That record is added to
            // Levels just below, which First() relies on.
            if (made) {
                entry->second.Kind = vo.Kind;
                entry->second.FirstLevel = vo.Level;
            }
            if (!entry->second.Levels.emplace(vo.Level, vo).second) {
                RefuseFile(path, "record " + std::to_string(i) + ": duplicate magic " + std::to_string(vo.MagicID) +
                                     " level " + std::to_string(vo.Level));
                // Leaves before the swap, so the member map keeps what it held and this callback
                // does not mark the table loaded.
                return;
            }
        }
        m_MapIdMagicVO = std::move(index);
        SetIsLoad(true);
    });
}

// Null when either the id or the level is unknown.
const MagicVO* MagicVODictionary::GetMagicVOByMagicId(std::int32_t magicId, std::int32_t level) const {
    auto it = m_MapIdMagicVO.find(magicId);
    if (it == m_MapIdMagicVO.end()) return nullptr;
    auto l = it->second.Levels.find(level);
    return l == it->second.Levels.end() ? nullptr : &l->second;
}

std::int32_t MagicVODictionary::GetMagicKind(std::int32_t magicId) const {
    auto it = m_MapIdMagicVO.find(magicId);
    return it == m_MapIdMagicVO.end() ? 0 : it->second.Kind;
}

std::int32_t MagicVODictionary::GetMaxLevelOfMagic(std::int32_t magicId) const {
    auto it = m_MapIdMagicVO.find(magicId);
    if (it == m_MapIdMagicVO.end() || it->second.Levels.empty()) return 0;
    // Levels is sorted by level, so the last key is the highest; gaps between levels do not
    // matter.
    return it->second.Levels.rbegin()->first;
}

std::optional<std::vector<const MagicVO*>> MagicVODictionary::GetMagicsByIds(const std::string& text) const {
    if (text.empty()) return std::nullopt;
    std::vector<const MagicVO*> magics;
    std::string_view rest(text);
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a further comma, find gives npos and substr takes the rest of the text as the
        // last item.
        const std::string_view item = rest.substr(0, comma);
        const std::size_t colon = item.find(':');
        std::int32_t id = 0, level = 0;
        const bool parsed = colon != std::string_view::npos && ParseInt(item.substr(0, colon), id) &&
                            ParseInt(item.substr(colon + 1), level);
        // A malformed item still takes its place as null, so positions match the text: "7:2,x"
        // gives two entries, the second null, and a trailing comma adds a null entry.
        magics.push_back(parsed ? GetMagicVOByMagicId(id, level) : nullptr);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return magics;
}

bool MagicVODictionary::isMutexWithEachOther(std::int32_t magicA, std::int32_t magicB) const {
    auto a = m_MapIdMagicVO.find(magicA);
    auto b = m_MapIdMagicVO.find(magicB);
    if (a == m_MapIdMagicVO.end() || b == m_MapIdMagicVO.end()) return false;
    // Masks 6 and 3 share bit 2, so they exclude each other; 4 and 3 share none. Levels after the
    // first record play no part.
    return (a->second.First().Mutex & b->second.First().Mutex) != 0;
}

const MagicVO* MagicVODictionary::GetMagicByID(std::int32_t recordId) const {
    // Goes by ascending magic id, then level, and stops at the first match.
    for (const auto& [id, magic] : m_MapIdMagicVO)
        for (const auto& [level, vo] : magic.Levels)
            if (vo.ID == recordId) return &vo;
    return nullptr;
}

std::int32_t MagicVODictionary::GetMagicKindByID(std::int32_t recordId) const {
    for (const auto& [id, magic] : m_MapIdMagicVO)
        for (const auto& [level, vo] : magic.Levels)
            if (vo.ID == recordId) return magic.Kind;
    return 0;
}

} // namespace KV
