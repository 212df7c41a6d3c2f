/*
 * Splits a line-up text at underscores and turns the wholly numeric parts into ids.
 */
#include "battle/manager/LineUpText.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace KV::LineUpText {

std::vector<std::int32_t> Ids(const std::string& text, const char* reader) {
    std::vector<std::int32_t> ids;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '_');) {
        try {
            std::size_t used = 0;
            const int id = std::stoi(part, &used);
            // stoi stops at the first character that is no digit: "110x" gives 110 with used at 3
            // against a size of 4. Throwing here sends it to the same catch as empty and
            // out-of-range entries.
            if (used != part.size()) throw std::invalid_argument(part);
            ids.push_back(id);
        } catch (const std::exception&) {
            engine::log::Warning("{}: preset line-up entry \"{}\" is no unit id; skipped", reader, part);
        }
    }
    return ids;
}

} // namespace KV::LineUpText
