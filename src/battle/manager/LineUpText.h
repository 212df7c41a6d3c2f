#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace KV::LineUpText {

// The unit ids of a line-up text ("1010_1030_1100_110": the troops and buildings, the
// hero last). An entry that is not wholly a number ("110x", "", "-") is skipped with a
// warning that names the reader and the entry; the others keep their order.
std::vector<std::int32_t> Ids(const std::string& text, const char* reader);

} // namespace KV::LineUpText
