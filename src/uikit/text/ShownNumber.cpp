#include "uikit/text/ShownNumber.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include <fmt/format.h>

namespace KV {
namespace {

// The value rounded to `places` decimals, halves to even; a float's noise below the
// last place (0.8f is 0.800000011920929) does not reach the text.
double Rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(mode);
    return rounded == 0.0 ? 0.0 : rounded;
}

} // namespace

std::string ShownNumber::Count(double value) {
    if (!std::isfinite(value)) return "0";
    return fmt::format("{}", static_cast<long long>(Rounded(value, 0)));
}

std::string ShownNumber::Measure(double value, int places) {
    if (!std::isfinite(value)) return "0";
    places = std::clamp(places, 0, 6);
    std::string text = fmt::format("{:.{}f}", Rounded(value, places), places);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::string ShownNumber::Percent(double value, int places) { return Measure(value, places) + "%"; }

} // namespace KV
