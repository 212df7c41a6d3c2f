#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/language/LanguageArea.h"
#include "data/tables/language/LanguageVO.h"
#include "data/tables/language/TextLabel.h"

namespace KV {

// The language table ("/Language.json"): texts by text id in the current area,
// and the labels bound to text ids, rewritten whenever the area changes or the
// file (re)loads.
class LanguageVODictionary : public TConfigTable<LanguageVODictionary> {
public:
    // The current area; None until OnInit chooses one.
    static inline LanguageArea Area = LanguageArea::None;

    LanguageVODictionary();

    // Chooses the area from the preference "Language" (or, when it is unset or not
    // one of the four codes, from the system language), then loads the file.
    // Called again to reload.
    void OnInit() override;
    void Init(const std::string& path);

    // The id's text in the current area; empty before the first load; for a
    // missing id (or the area None) the miss text naming the id and the area.
    std::string GetLanguageByTextID(std::int32_t id);

    void Bind(ITextLabel* label, std::int32_t id);
    void Bind(IRichTextLabel* label, std::int32_t id);
    void UnBind(ITextLabel* label, std::int32_t id);
    void UnBind(IRichTextLabel* label, std::int32_t id);
    // Writes the id's text into the label; a label is left as it is while the
    // table is unloaded or when the id is missing.
    void Update(std::int32_t id, ITextLabel* label);
    void Update(std::int32_t id, IRichTextLabel* label);
    // Switches the area, stores its code in the preference "Language" and
    // refreshes every bound label when the area changed.
    void SetArea(LanguageArea area);
    // Refreshes every bound label: the plain ones, then the rich-text ones.
    void UpdateAllText();

    // The area of the device's system language: any Chinese but the traditional
    // script SimpleChinese, traditional Chinese TraditionalChinese, Japanese
    // Japanese, every other language (or none known) English.
    static LanguageArea SystemArea();
    // The miss text of an id in an area.
    static std::string MissText(std::int32_t id, LanguageArea area);

    std::optional<std::map<std::int32_t, LanguageVO>> m_MapLanguageVO;
    std::map<std::int32_t, std::vector<ITextLabel*>> location_Map;
    std::map<std::int32_t, std::vector<IRichTextLabel*>> locationTmp_Map;

private:
    template <typename Label>
    void UpdateLabel(std::int32_t id, Label* label);
    void ReportMissing(std::int32_t id);

    std::set<std::int32_t> reportedMissing_;
};

} // namespace KV
