#pragma once
#include <functional>

namespace KV {

class SaveObject;

// Where the battle's save texts go: the save object of the run and the call that
// writes it. The battle manager's parts take the current run's save; tests take their own.
struct SaveAccess {
    std::function<SaveObject&()> object;
    std::function<void()> save;

    // The player model's current save object, written with SaveObject::Save.
    static SaveAccess Current();
};

} // namespace KV
