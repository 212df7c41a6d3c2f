// The daily gifts' state text of a save ("RechageDaily": "time|id:time|..."). No text
// may throw; a text that reads gives the same state again once written back, and
// a written state always reads.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "ui/rewards/daily/DailyGiftState.h"

using namespace KV;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));
    const std::optional<DailyGiftState> state = DailyGiftState::Read(text);
    if (!state) return 0;
    const std::string written = state->Write();
    const std::optional<DailyGiftState> again = DailyGiftState::Read(written);
    fuzz::Check(again.has_value(), "daily gifts: a written state does not read");
    fuzz::Check(again->DailyRefreshTime == state->DailyRefreshTime && again->RechargeDailyBuy == state->RechargeDailyBuy,
                "daily gifts: a written state reads differently");
    fuzz::Check(again->Write() == written, "daily gifts: a state writes differently the second time");
    return 0;
}
