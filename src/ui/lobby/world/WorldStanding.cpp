#include "ui/lobby/world/WorldStanding.h"

#include "data/store/SaveObject.h"

namespace KV {

std::int32_t WorldStanding::Progress(std::int32_t world, std::int32_t missions, const SaveObject& save) {
    if (world < save.MaxMap) return missions;
    if (world == save.MaxMap) return save.MaxMission;
    return 0;
}

bool WorldStanding::Locked(std::int32_t world, const SaveObject& save) { return world > save.MaxMap; }

std::string WorldStanding::Fraction(std::int32_t progress, std::int32_t missions) {
    return std::to_string(progress) + "/" + std::to_string(missions);
}

std::string WorldStanding::CardText(const std::string& label, std::int32_t progress, std::int32_t missions) {
    return label + Fraction(progress, missions);
}

ChallengeLevels ChallengeLevels::Of(std::int32_t defaultStage, std::int32_t cleared, std::int32_t missions,
                                    std::int32_t nextWorld, const std::string& noNextText) {
    const std::int32_t level = defaultStage + cleared;
    ChallengeLevels labels;
    labels.current = std::to_string(level);
    labels.last = level > 1 ? std::to_string(level - 1) : std::string();
    // A stage of this world is still to play when fewer than its missions are cleared
    // (the level number itself starts at the world's DefaultStage, not at 0).
    const bool more = cleared < missions || nextWorld >= 0;
    labels.next = more ? std::to_string(level + 1) : noNextText;
    return labels;
}

} // namespace KV
