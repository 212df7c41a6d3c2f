// The language table: the bytes replace "Language.json" of a copy of the content set
// and the table loads as at start-up; then every id the file names is looked up, and
// written into a bound label, in every area. A refused file must be named in an error line.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

namespace {

struct Label : ITextLabel {
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

// The ids the file names, as far as it is JSON at all.
std::vector<std::int32_t> Ids(std::string_view bytes) {
    std::vector<std::int32_t> ids{0, 940001};
    const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
    if (!doc.is_object() || !doc.contains("Data") || !doc["Data"].is_array()) return ids;
    for (const auto& record : doc["Data"])
        if (record.is_object() && record.contains("ID") && record["ID"].is_number_integer())
            ids.push_back(static_cast<std::int32_t>(record["ID"].get<std::int64_t>()));
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const auto bytes = fuzz::Text(data, size);
    fuzz::FreshTables();
    fuzz::PutTable("Language.json", bytes);
    {
        engine::log::Capture log;
        auto& language = Singleton<LanguageVODictionary>::Dock();
        language.Active();
        const auto ids = Ids(bytes);
        std::vector<Label> labels(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) language.Bind(&labels[i], ids[i]);
        fuzz::Frames(3);
        for (LanguageArea area : {LanguageArea::SimpleChinese, LanguageArea::TraditionalChinese,
                                  LanguageArea::English, LanguageArea::Japanese, LanguageArea::None}) {
            language.SetArea(area);
            for (std::int32_t id : ids) (void)language.GetLanguageByTextID(id);
        }
        for (std::size_t i = 0; i < ids.size(); ++i) language.UnBind(&labels[i], ids[i]);
        for (const std::string& failure : language.Failures())
            fuzz::Check(log.Contains(failure.substr(0, failure.find(':'))),
                        "language: \"" + failure + "\" refused without an error line naming it");
    }
    fuzz::FreshTables();
    return 0;
}
