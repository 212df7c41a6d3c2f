/*
 * Turns a creature's star level, components and plugs into one line of save text and back. Reading
 * splits at "^" first and at "," second, and a bad field costs only itself, not the rest.
 */
#include "battle/units/creatures/CreatureSaveText.h"

#include "contracts/SaveText.h"

namespace KV {

namespace {

void ReadIds(const std::vector<std::string_view>& fields, std::string_view text, std::vector<std::int32_t>& ids) {
    // Index 0 holds the star level or the SP tag, so ids start at 1: "SP,4001" gives 4001.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(fields[i], id))
            ids.push_back(id);
        else
            SaveText::LogSkipped(text, fields[i]);
    }
}

} // namespace

CreatureSaveText CreatureSaveText::Read(std::string_view text) {
    CreatureSaveText save;
    const std::vector<std::string_view> parts = SaveText::Split(text, '^');
    // Ends before the plugs are looked at, so "^SP,4001" yields none.
    if (parts.front().empty()) return save;
    save.hasComponents = true;
    const std::vector<std::string_view> fields = SaveText::Split(parts.front(), ',');
    if (!SaveText::ReadInt(fields.front(), save.star)) {
        SaveText::LogSkipped(text, fields.front());
        // An unreadable star counts as 0; the ids after it are still read.
        save.star = 0;
    }
    ReadIds(fields, text, save.components);
    if (parts.size() > 1 && !parts[1].empty()) ReadIds(SaveText::Split(parts[1], ','), text, save.plugs);
    return save;
}

std::string CreatureSaveText::Write(std::int32_t star, const std::vector<std::int32_t>& components,
                                    const std::vector<std::int32_t>& plugs) {
    std::string text = std::to_string(star);
    for (std::int32_t id : components) {
        text += ',';
        text += std::to_string(id);
    }
    if (!plugs.empty()) {
        text += "^SP";
        for (std::int32_t id : plugs) {
            text += ',';
            text += std::to_string(id);
        }
    }
    return text;
}

} // namespace KV
