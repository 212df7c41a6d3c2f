/*
 * Loads the text rows, keeps the current area and pushes texts into bound labels. OnInit settles
 * the area first, then Init loads the rows, marks the table loaded and refreshes the labels;
 * labels bound earlier wait in the two maps until then. Plain and rich-text labels go through the
 * same templates but live in separate maps, as their interfaces share no base. The maps hold raw
 * pointers that the table does not own, and Area is static, so it can be read without an instance.
 */
#include "data/tables/language/LanguageVODictionary.h"

#include <algorithm>

#include "data/tables/language/LanguagePreference.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemLanguage.h"

namespace KV {
namespace {

template <typename Label>
void addOnce(std::map<std::int32_t, std::vector<Label*>>& map, Label* label, std::int32_t id) {
    // One label may sit under several ids; UpdateAllText walks the ids upwards, so a label under 5
    // and 9 ends with the text of 9.
    auto& list = map[id];
    if (std::find(list.begin(), list.end(), label) == list.end()) list.push_back(label);
}

template <typename Label>
bool isBound(const std::map<std::int32_t, std::vector<Label*>>& map, Label* label, std::int32_t id) {
    // Compares pointers without dereferencing them, so a label that unbound and was destroyed
    // during the walk is not touched.
    auto it = map.find(id);
    return it != map.end() && std::find(it->second.begin(), it->second.end(), label) != it->second.end();
}

template <typename Label>
void remove(std::map<std::int32_t, std::vector<Label*>>& map, Label* label, std::int32_t id) {
    auto it = map.find(id);
    if (it == map.end()) return;
    std::erase(it->second, label);
}

} // namespace

LanguageVODictionary::LanguageVODictionary() { Area = LanguageArea::None; }

LanguageArea LanguageVODictionary::SystemArea() {
    switch (engine::SystemLocale::Language()) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified: return LanguageArea::SimpleChinese;
        case engine::SystemLanguage::ChineseTraditional: return LanguageArea::TraditionalChinese;
        case engine::SystemLanguage::Japanese: return LanguageArea::Japanese;
        default: return LanguageArea::English;
    }
}

void LanguageVODictionary::OnInit() {
    ASingleton::OnInit();
    const std::string code = LanguagePreference::Read();
    if (auto area = LanguageAreaFromCode(code)) {
        Area = *area;
    } else {
        Area = SystemArea();
        if (!code.empty())
            engine::log::Warning("Language: unknown preference code \"{}\"; using {} from the system language",
                                 code, LanguageAreaName(Area));
        // Stores the chosen area, so that a later OnInit finds a known code and skips the system
        // language.
        LanguagePreference::Write(LanguageAreaCode(Area));
    }
    Init("/Language.json");
}

void LanguageVODictionary::Init(const std::string& path) {
    LoadFile<LanguageVO>(path, [this](const std::map<std::int32_t, LanguageVO>& map) {
        m_MapLanguageVO = map;
        // Lets ids that the new rows lack be logged again.
        reportedMissing_.clear();
        // Must come before UpdateAllText, since UpdateLabel does nothing while the table is not
        // loaded.
        SetIsLoad(true);
        UpdateAllText();
    });
}

std::string LanguageVODictionary::MissText(std::int32_t id, LanguageArea area) {
    return "无ID为" + std::to_string(id) + "，区域是" + LanguageAreaName(area) + "的语言文本";
}

void LanguageVODictionary::ReportMissing(std::int32_t id) {
    // The second member is true just for the first insertion of an id, so a label refreshed often
    // logs one warning per load.
    if (reportedMissing_.insert(id).second)
        engine::log::Warning("Language: no text with id {} in {}", id, ConfigFile::Location("/Language.json").string());
}

std::string LanguageVODictionary::GetLanguageByTextID(std::int32_t id) {
    if (!m_MapLanguageVO) return {};
    auto it = m_MapLanguageVO->find(id);
    if (it == m_MapLanguageVO->end()) {
        ReportMissing(id);
        return MissText(id, Area);
    }
    if (const std::string* text = it->second.Column(Area)) return *text;
    return MissText(id, Area);
}

template <typename Label>
void LanguageVODictionary::UpdateLabel(std::int32_t id, Label* label) {
    if (!label || !IsLoad() || !m_MapLanguageVO) return;
    auto it = m_MapLanguageVO->find(id);
    if (it == m_MapLanguageVO->end()) {
        ReportMissing(id);
        return;
    }
    const std::string* text = it->second.Column(Area);
    // Column gives null for the area None; the label then shows the miss text, whereas a missing
    // id leaves it alone.
    label->SetText(text ? *text : MissText(id, Area));
}

void LanguageVODictionary::Update(std::int32_t id, ITextLabel* label) { UpdateLabel(id, label); }
void LanguageVODictionary::Update(std::int32_t id, IRichTextLabel* label) { UpdateLabel(id, label); }

void LanguageVODictionary::Bind(ITextLabel* label, std::int32_t id) {
    if (!label) return;
    addOnce(location_Map, label, id);
    if (IsLoad()) Update(id, label);
}

void LanguageVODictionary::Bind(IRichTextLabel* label, std::int32_t id) {
    if (!label) return;
    addOnce(locationTmp_Map, label, id);
    if (IsLoad()) Update(id, label);
}

void LanguageVODictionary::UnBind(ITextLabel* label, std::int32_t id) { remove(location_Map, label, id); }
void LanguageVODictionary::UnBind(IRichTextLabel* label, std::int32_t id) { remove(locationTmp_Map, label, id); }

void LanguageVODictionary::SetArea(LanguageArea area) {
    const LanguageArea old = Area;
    Area = area;
    // None is not stored, so the saved choice survives and the next OnInit can go back to it.
    if (area != LanguageArea::None) LanguagePreference::Write(LanguageAreaCode(area));
    if (area != old) UpdateAllText();
}

void LanguageVODictionary::UpdateAllText() {
    // Walk copies and skip labels unbound meanwhile: writing a label may make
    // labels bind or unbind.
    const auto plain = location_Map;
    for (const auto& [id, labels] : plain)
        for (ITextLabel* label : labels)
            if (isBound(location_Map, label, id)) Update(id, label);
    const auto rich = locationTmp_Map;
    for (const auto& [id, labels] : rich)
        for (IRichTextLabel* label : labels)
            if (isBound(locationTmp_Map, label, id)) Update(id, label);
}

} // namespace KV
