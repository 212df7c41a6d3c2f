#include "AppOptions.h"

#include <charconv>
#include <sstream>

namespace app {
namespace {
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            return used == text.size() && out >= 0;
        } catch (...) {
            return false;
        }
    } else {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc{} && p == text.data() + text.size();
    }
}
} // namespace

std::string Usage() {
    std::ostringstream o;
    o << "usage: bastion [options]\n"
         "  --headless            run without a window\n"
         "  --frames N            stop after N frames\n"
         "  --seconds S           stop after S seconds of game time\n"
         "  --seed N              seed of the random generator\n"
         "  --data-dir DIR        persistent folder (saves, database)\n"
         "  --content-dir DIR     packaged content folder\n"
         "  --autoplay            play through the game's own input layer\n"
         "  --screenshot FILE     render the last frame to a PNG\n"
         "  --language CODE       EN, CN, CH or JP\n"
         "  --log FILE            also write the log to FILE\n"
         "  --help                show this text\n";
    return o.str();
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult r;
    auto fail = [&](const std::string& msg) {
        r.ok = false;
        r.error = msg;
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--autoplay") {
            r.options.autoplay = true;
        } else if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v) || !parseNumber(v, n) || n < 0) return fail("--frames needs a whole number");
            r.options.frames = n;
        } else if (a == "--seconds") {
            float s = 0;
            if (!value(v) || !parseNumber(v, s)) return fail("--seconds needs a number of seconds");
            r.options.seconds = s;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v) || !parseNumber(v, s)) return fail("--seed needs a whole number");
            r.options.seed = s;
        } else if (a == "--data-dir") {
            if (!value(r.options.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--content-dir") {
            if (!value(r.options.contentDir)) return fail("--content-dir needs a folder");
        } else if (a == "--screenshot") {
            if (!value(r.options.screenshot)) return fail("--screenshot needs a file name");
        } else if (a == "--language") {
            if (!value(r.options.language)) return fail("--language needs a code");
        } else if (a == "--log") {
            if (!value(r.options.logFile)) return fail("--log needs a file name");
        } else {
            return fail("unknown option: " + a);
        }
    }
    return r;
}

} // namespace app
