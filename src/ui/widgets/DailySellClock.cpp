#include "ui/widgets/DailySellClock.h"

#include <array>
#include <vector>

namespace KV {

std::string DailySellClock::Text(const std::string& format, std::int64_t seconds) {
    // The template cut at its wildcards: segment i + 1 follows field i.
    std::vector<std::string> segments(1);
    for (char c : format) {
        if (c == Wildcard) segments.emplace_back();
        else segments.back().push_back(c);
    }
    const std::array<std::int64_t, 3> fields = {seconds / 3600, (seconds % 3600) / 60, seconds % 60};
    const std::size_t first = seconds < 60 ? 2 : seconds < 3600 ? 1 : 0;
    std::string text = segments[0];
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        if (i >= fields.size()) {
            // Wildcards past the third stay as they stand.
            text.push_back(Wildcard);
            text += segments[i + 1];
        } else if (i >= first) {
            text += std::to_string(fields[i]);
            text += segments[i + 1];
        }
    }
    return text;
}

} // namespace KV
