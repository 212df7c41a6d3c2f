/*
 * Keeps the current UI hit tester as a plain pointer, null when there is none.
 */
#include "engine/input/UiHitTest.h"

namespace engine {
namespace {
UiHitTest*& Slot() {
    static UiHitTest* current = nullptr;
    return current;
}
} // namespace

UiHitTest* UiHitTest::Current() { return Slot(); }
void UiHitTest::SetCurrent(UiHitTest* hitTest) { Slot() = hitTest; }
// A tester that was already replaced leaves its successor in place.
void UiHitTest::ClearCurrent(const UiHitTest* hitTest) {
    if (Slot() == hitTest) Slot() = nullptr;
}

} // namespace engine
