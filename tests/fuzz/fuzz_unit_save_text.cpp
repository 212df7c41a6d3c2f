// The "props" save texts of units. The first byte picks the kind: a camp base
// ("props,{ids},hp:{0},ix:{0},iz:{0}"), a deliver unit ("props,{ids},hp:{0}") or a
// tower or wall, whose hit-point item may be missing. A text that reads is written
// again from what was read, and that text must read the same; no text may throw.
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/base/UnitSaveText.h"
#include "fuzz/FuzzSupport.h"

using KV::UnitSaveText;

namespace {

void Building(const std::string& text) {
    const auto ids = UnitSaveText::ComponentIds(text, "fuzzed building save text");
    const std::string written = UnitSaveText::Format(ids) + ",hp:100";
    fuzz::Check(UnitSaveText::ComponentIds(written, "written building save text") == ids,
                "building save: written, read and written again differs");
}

void Fixed(const std::string& text, std::size_t tail) {
    std::vector<std::int32_t> ids;
    std::vector<std::string_view> trailing;
    if (!UnitSaveText::Read(text, tail, "fuzz", ids, trailing)) return;
    fuzz::Check(trailing.size() == tail, "the trailing items are not as many as the kind asks");
    std::int32_t value = 0;
    for (std::string_view item : trailing) UnitSaveText::ReadField(item, "hp", value);

    std::string again = UnitSaveText::Format(ids);
    for (std::string_view item : trailing) again += "," + std::string(item);
    std::vector<std::int32_t> ids2;
    std::vector<std::string_view> trailing2;
    fuzz::Check(UnitSaveText::Read(again, tail, "fuzz", ids2, trailing2), "a written text does not read");
    fuzz::Check(ids2 == ids, "the component ids read, written and read again differ");
    fuzz::Check(std::vector<std::string>(trailing.begin(), trailing.end()) ==
                    std::vector<std::string>(trailing2.begin(), trailing2.end()),
                "the trailing items read, written and read again differ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
    case 0: Fixed(text, 3); break;
    case 1: Fixed(text, 1); break;
    default: Building(text); break;
    }
    return 0;
}
