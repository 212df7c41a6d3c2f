// The deploy bench's save texts: the bench ("CT") and the call-unit offer ("CC"), and
// the unit save texts read from the bench (star level, plug components). The first
// byte picks the text, the rest is the text. Each save text is read, written, read and
// written again, and the two written texts must be equal. No text may throw.
#include <string>

#include "battle/core/controller/BattleControllerNew.h"
#include "battle/core/controller/BenchText.h"
#include "fuzz/FuzzSupport.h"

using namespace KV;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const std::string text(fuzz::Text(data + 1, size - 1));
    switch (data[0] % 3) {
    case 0: {
        const std::string first = BenchText::WriteBench(BenchText::ReadBench(text), 14);
        const std::string second = BenchText::WriteBench(BenchText::ReadBench(first), 14);
        fuzz::Check(first == second, "CT: read, written and read again differs: \"" + first + "\" then \"" + second + "\"");
        break;
    }
    case 1: {
        const std::string first = BenchText::WriteOffer(BenchText::ReadOffer(text));
        const std::string second = BenchText::WriteOffer(BenchText::ReadOffer(first));
        fuzz::Check(first == second, "CC: read, written and read again differs: \"" + first + "\" then \"" + second + "\"");
        break;
    }
    default:
        BattleControllerNew::TranslateSaveToLevel(text);
        BattleControllerNew::GetPluggedComponents(text);
        break;
    }
    return 0;
}
