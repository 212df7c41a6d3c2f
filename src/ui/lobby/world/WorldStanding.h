#pragma once
#include <cstdint>
#include <string>

namespace KV {

class SaveObject;

// How far the player stands in a world, as the world cards and the map container show
// it, read from the save of the world's mode: every stage of a world below the furthest
// world reached (MaxMap), the stages cleared (MaxMission) in the furthest world, none
// beyond it. A world beyond the furthest one is locked.
struct WorldStanding {
    static std::int32_t Progress(std::int32_t world, std::int32_t missions, const SaveObject& save);
    static bool Locked(std::int32_t world, const SaveObject& save);
    // "{0}/{1}": progress over missions.
    static std::string Fraction(std::int32_t progress, std::int32_t missions);
    // A card's caption: `label` (the language text of the stage caption) followed by
    // the fraction.
    static std::string CardText(const std::string& label, std::int32_t progress, std::int32_t missions);
};

// The three level labels of the challenge page for a challenge world: the current
// level L (the world's DefaultStage plus the stages cleared), the one before (empty
// from 1 down) and the one after, or `noNextText` when the world has no stage left
// and no challenge world follows.
struct ChallengeLevels {
    std::string current;
    std::string last;
    std::string next;

    static ChallengeLevels Of(std::int32_t defaultStage, std::int32_t cleared, std::int32_t missions,
                              std::int32_t nextWorld, const std::string& noNextText);
};

} // namespace KV
