/*
 * Turns the command line into an AppOptions and writes the help text. ParseArguments walks the
 * words once from left to right, takes an option's value from the word after it and stops at the
 * first word it refuses; ReadNumber checks the numeric values. Errors travel back as text in
 * ParseResult. The help and the number checks share the bounds held in AppOptions, so a changed
 * bound reaches both.
 */
#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "data/tables/language/LanguageArea.h"

namespace app {
namespace {

// Text for the help and the error messages only: KV::LanguageAreaFromCode decides what is
// accepted, so this list has to be kept in step by hand.
const char* const LanguageCodes = "EN, CN, CH, JP";

// The whole text as a number in [low, high]; otherwise the reason.
template <typename T>
std::optional<std::string> ReadNumber(const std::string& text, T low, T high, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it can't use, so "12x" leaves p short of the end, as
    // does "1.5" read as an int. Empty text leaves p at the end and needs its own test. A number
    // too large for T still uses up its digits and goes on to the range message.
    if (text.empty() || p != end || (ec != std::errc{} && ec != std::errc::result_out_of_range))
        return "\"" + text + "\" is not a number";
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads "nan" as a double, and NaN would slip through the range test below,
        // since it compares false with both bounds.
        if (!std::isfinite(out)) return "\"" + text + "\" is not a finite number";
    }
    // On overflow from_chars leaves out as the caller set it, so ec has to be tested too: a seed
    // of 2^64 would otherwise pass as 0.
    if (ec == std::errc::result_out_of_range || out < low || out > high) {
        std::ostringstream o;
        o << "\"" << text << "\" is out of range (" << low << " to " << high << ")";
        return o.str();
    }
    return std::nullopt;
}

} // namespace

std::string Usage() {
    std::ostringstream o;
    o << "usage: bastion [options]\n"
         "  --headless            run without a window\n"
         "  --frames N            stop after N frames (0 to "
      << AppOptions::MaxFrames
      << ")\n"
         "  --seconds S           stop after S seconds of game time (0 to "
      << AppOptions::MaxSeconds
      << ")\n"
         "  --seed N              seed of the random generator (0 to 2^64-1)\n"
         "  --data-dir DIR        persistent folder (saves, database)\n"
         "  --content-dir DIR     the game's content folder; by default content/ next to\n"
         "                        the executable, else the source tree's content/\n"
         "  --autoplay            play the current world by itself through its pages, print\n"
         "                        a line per battle and one for the world, then exit\n"
         "  --check-pages         check every page and popup as it stands on the screen\n"
         "                        (texts, copies, pictures, numbers); a fault ends the run\n"
         "                        with status 1; with --autoplay the player reads each page\n"
         "                        and opens the lobby's pages once before the run\n"
         "  --screenshot FILE     render the last frame to FILE (.png, .jpg or .bmp)\n"
         "  --page-shots DIR      check the pages (as --check-pages) and render each page\n"
         "                        and popup as first checked to DIR/PAGE-LANGUAGE.png\n"
         "  --language CODE       the language of this run: "
      << LanguageCodes
      << "\n"
         "  --log FILE            also write the log to FILE\n"
         "  --help                show this text\n";
    return o.str();
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult r;
    // Returns a copy of the result so far: options read before the bad word stay filled in, so ok
    // has to be looked at first.
    auto fail = [&](const std::string& msg) {
        r.ok = false;
        r.error = msg;
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The next word; an option in its place ("--data-dir --headless") is no value.
        auto value = [&](std::string& out) {
            // Only two leading dashes mark an option, so "-5" counts as a value and --frames -5 is
            // refused for its range, not as missing. On failure i stays put, so missing() can
            // quote the word that stood in the value's place.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        auto missing = [&](const std::string& what) {
            if (i + 1 < args.size()) return fail(what + ", not the option \"" + args[i + 1] + "\"");
            return fail(what);
        };
        std::string v;
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--autoplay") {
            r.options.autoplay = true;
        } else if (a == "--check-pages") {
            r.options.checkPages = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad word later still makes the result a failure.
            r.options.help = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return missing("--frames needs a whole number");
            if (auto why = ReadNumber(v, 0, AppOptions::MaxFrames, n)) return fail("--frames: " + *why);
            r.options.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return missing("--seconds needs a number of seconds");
            if (auto why = ReadNumber(v, 0.0, AppOptions::MaxSeconds, s)) return fail("--seconds: " + *why);
            r.options.seconds = s;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v)) return missing("--seed needs a whole number");
            // ReadNumber deduces one type from both bounds and the target, hence the explicit
            // std::uint64_t zero. A minus sign isn't read for an unsigned type, so "-1" is
            // reported as not a number.
            if (auto why = ReadNumber(v, std::uint64_t{0}, UINT64_MAX, s)) return fail("--seed: " + *why);
            r.options.seed = s;
        } else if (a == "--data-dir") {
            if (!value(r.options.dataDir)) return missing("--data-dir needs a folder");
            if (r.options.dataDir.empty()) return fail("--data-dir: an empty value names no folder");
        } else if (a == "--content-dir") {
            if (!value(r.options.contentDir)) return missing("--content-dir needs a folder");
            if (r.options.contentDir.empty()) return fail("--content-dir: an empty value names no folder");
        } else if (a == "--page-shots") {
            if (!value(r.options.pageShots)) return missing("--page-shots needs a folder");
            if (r.options.pageShots.empty()) return fail("--page-shots: an empty value names no folder");
            r.options.checkPages = true;
        } else if (a == "--screenshot") {
            if (!value(r.options.screenshot)) return missing("--screenshot needs a file name");
            if (r.options.screenshot.empty()) return fail("--screenshot: an empty value names no file");
        } else if (a == "--language") {
            if (!value(r.options.language)) return missing(std::string("--language needs a code: ") + LanguageCodes);
            if (!KV::LanguageAreaFromCode(r.options.language))
                return fail("--language: unknown code \"" + r.options.language + "\" (known: " + LanguageCodes + ")");
        } else if (a == "--log") {
            if (!value(r.options.logFile)) return missing("--log needs a file name");
            if (r.options.logFile.empty()) return fail("--log: an empty value names no file");
        } else {
            return fail("unknown option: " + a);
        }
    }
    // Tests whether each option was given, not its value, so --frames 0 --seconds 0 is refused
    // too. Standing after the loop, it works in whichever order the two came.
    if (r.options.frames && r.options.seconds)
        return fail("--frames and --seconds both bound the run: give one of them");
    return r;
}

} // namespace app
