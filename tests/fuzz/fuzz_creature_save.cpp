// A creature's text of the battle save: star level, ordinary components and special
// plugs. Whatever reads is written and read again and must come back equal.
#include <string>

#include "battle/units/creatures/CreatureSaveText.h"
#include "fuzz/FuzzSupport.h"

using KV::CreatureSaveText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));
    const CreatureSaveText first = CreatureSaveText::Read(text);
    const std::string written = CreatureSaveText::Write(first.star, first.components, first.plugs);
    const CreatureSaveText second = CreatureSaveText::Read(written);
    fuzz::Check(second.hasComponents, "a written text reads as an empty one");
    fuzz::Check(second.star == first.star && second.components == first.components && second.plugs == first.plugs,
                "read, written and read again differs");
    fuzz::Check(CreatureSaveText::Write(second.star, second.components, second.plugs) == written,
                "the written text does not write back the same");
    return 0;
}
