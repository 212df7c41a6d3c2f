/*
 * Turns birth locations into save text and back, piece by piece, so that one unreadable piece does
 * not cost the others.
 */
#include "battle/core/BornPointsText.h"

#include <string_view>

#include "contracts/SaveText.h"

namespace KV {

std::vector<glm::ivec2> BornPointsText::Read(const std::string& text) {
    std::vector<glm::ivec2> locations;
    if (text.empty()) return locations;
    for (std::string_view piece : SaveText::Split(text, ':')) {
        const std::vector<std::string_view> xz = SaveText::Split(piece, ',');
        glm::ivec2 at{0, 0};
        // Both numbers must read before the cell is kept. A skipped piece leaves no placeholder,
        // so later locations move up one index.
        if (xz.size() != 2 || !SaveText::ReadInt(xz[0], at.x) || !SaveText::ReadInt(xz[1], at.y)) {
            SaveText::LogSkipped("BornPoints", piece);
            continue;
        }
        locations.push_back(at);
    }
    return locations;
}

std::string BornPointsText::Write(const std::vector<glm::ivec2>& locations) {
    std::string text;
    for (const glm::ivec2& at : locations) {
        // The separator goes before each location but the first, so an empty list gives an empty
        // text.
        if (!text.empty()) text += ':';
        text += std::to_string(at.x);
        text += ',';
        text += std::to_string(at.y);
    }
    return text;
}

} // namespace KV
