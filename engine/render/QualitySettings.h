#pragma once

namespace engine {

// The display settings the game picks at run time: the quality level, the graphics
// tier and the vertical sync count (0 off, n: present every n-th refresh). A window
// backend reads the sync count when it presents; headless runs only keep the values.
class QualitySettings {
public:
    static int GetQualityLevel();
    // `applyExpensiveChanges` is kept for callers; every change applies at once here.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static int graphicsTier();
    static void SetGraphicsTier(int tier);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    // Back to the start values (tests, fresh boots).
    static void Reset();

    static constexpr int DefaultVSyncCount = 1;
};

} // namespace engine
