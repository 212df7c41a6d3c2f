#pragma once
#include <functional>
#include <string>

namespace KV {

class SaveObject;

// Where the battle's save texts go: the save object of the run and the call that
// writes it. The battle manager's parts take the current run's save; tests take their own.
struct SaveAccess {
    std::function<SaveObject&()> object;
    std::function<void()> save;

    // Puts a save text into its property. A writer gives the empty text for an empty
    // collection, and that one is saved at once; any other text waits for the caller's save.
    void Store(std::string SaveObject::*property, std::string text) const;

    // The player model's current save object, written with SaveObject::Save.
    static SaveAccess Current();
};

} // namespace KV
