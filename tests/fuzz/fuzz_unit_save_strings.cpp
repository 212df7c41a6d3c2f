// The save strings of camp bases ("props,{ids},hp:{0},ix:{0},iz:{0}") and deliver
// units ("props,{ids},hp:{0}"). The first byte picks the kind; a text that reads is
// written again from what was read, and that text must read the same.
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/camps/UnitSaveString.h"
#include "fuzz/FuzzSupport.h"

using KV::UnitSaveString;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    const std::size_t tail = data[0] % 2 == 0 ? 3 : 1;
    std::vector<std::int32_t> ids;
    std::vector<std::string_view> trailing;
    if (!UnitSaveString::Read(text, tail, "fuzz", ids, trailing)) return 0;
    fuzz::Check(trailing.size() == tail, "the trailing items are not as many as the kind asks");
    std::int32_t value = 0;
    for (std::string_view item : trailing) UnitSaveString::ReadField(item, "hp", value);

    std::string again = "props";
    for (std::int32_t id : ids) again += "," + std::to_string(id);
    for (std::string_view item : trailing) again += "," + std::string(item);
    std::vector<std::int32_t> ids2;
    std::vector<std::string_view> trailing2;
    fuzz::Check(UnitSaveString::Read(again, tail, "fuzz", ids2, trailing2), "a written text does not read");
    fuzz::Check(ids2 == ids, "the component ids read, written and read again differ");
    fuzz::Check(std::vector<std::string>(trailing.begin(), trailing.end()) ==
                    std::vector<std::string>(trailing2.begin(), trailing2.end()),
                "the trailing items read, written and read again differ");
    return 0;
}
