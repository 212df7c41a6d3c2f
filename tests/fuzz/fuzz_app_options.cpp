// The game's command line: the input is its arguments, one a line. No line may throw;
// a refusal names its reason, and what is taken stays within the options' bounds.
#include <cmath>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string_view text = fuzz::Text(data, size);
    std::vector<std::string> args;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    const app::ParseResult result = app::ParseArguments(args);
    if (!result.ok) {
        fuzz::Check(!result.error.empty(), "app options: a refusal without its reason");
        return 0;
    }
    const app::AppOptions& o = result.options;
    fuzz::Check(!o.frames || (*o.frames >= 0 && *o.frames <= app::AppOptions::MaxFrames),
                "app options: frames out of bounds taken");
    fuzz::Check(!o.seconds || (std::isfinite(*o.seconds) && *o.seconds >= 0 && *o.seconds <= app::AppOptions::MaxSeconds),
                "app options: seconds out of bounds taken");
    fuzz::Check(o.language.empty() || o.language == "EN" || o.language == "CN" || o.language == "CH" ||
                    o.language == "JP",
                "app options: an unknown language taken");
    return 0;
}
