// The bench text "CT" as the in-run shop reads and writes it: every text is read,
// written, read and written again, and the two written texts must be equal; the
// places read from a written text must be the places it was written from. No text
// may throw.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "ui/battle/shop/ShopUnitCache.h"

using KV::ShopUnitCache;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));
    const auto places = ShopUnitCache::Read(text);
    const std::string first = ShopUnitCache::Write(places);
    const auto again = ShopUnitCache::Read(first);
    fuzz::Check(again == places, "CT: the places read from the written text differ: \"" + first + "\"");
    const std::string second = ShopUnitCache::Write(again);
    fuzz::Check(first == second, "CT: read, written and read again differs: \"" + first + "\" then \"" + second + "\"");
    return 0;
}
