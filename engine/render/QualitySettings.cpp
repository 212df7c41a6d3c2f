/*
 * Keeps the display settings in one static object that is built on first use and shared by the
 * whole process. The setters bound what they are given before storing it, so readers need no range
 * checks of their own.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {

struct Values {
    int qualityLevel = 0;
    int graphicsTier = 0;
    int vSyncCount = QualitySettings::DefaultVSyncCount;
};

Values& Current() {
    static Values values;
    return values;
}

} // namespace

int QualitySettings::GetQualityLevel() { return Current().qualityLevel; }

void QualitySettings::SetQualityLevel(int level, bool) { Current().qualityLevel = std::max(0, level); }

int QualitySettings::graphicsTier() { return Current().graphicsTier; }

void QualitySettings::SetGraphicsTier(int tier) { Current().graphicsTier = std::max(0, tier); }

int QualitySettings::vSyncCount() { return Current().vSyncCount; }

// Displays sync every refresh or every second one at most.
void QualitySettings::SetVSyncCount(int count) { Current().vSyncCount = std::clamp(count, 0, 4); }

// Assigning a fresh object brings back the member initialisers, so a field added to Values is
// reset too.
void QualitySettings::Reset() { Current() = Values{}; }

} // namespace engine
