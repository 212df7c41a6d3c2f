#pragma once
#include <functional>
#include <optional>

#include "contracts/AssistantType.h"
#include "contracts/IUnit.h"
#include "core/hub/ASingleton.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {

// Builds the battle assistants from their unit records with their combat side. The
// assistant kinds are units; the units library registers how each kind is taken
// from the assistant hub, initialised from a record and handed back.
class AssistantFactory : public TSingleton<AssistantFactory> {
public:
    std::function<IUnit*(AssistantType kind, const UnitVO& vo)> CreateKind;
    std::function<void(IUnit& assistant)> RecycleKind;
    std::function<void()> ReleaseKinds;

    // Writes the side into the caller's record, then builds the kind; none (with a
    // log line) for a record that is no assistant.
    static IUnit* BuildAssistant(UnitVO& unitVO);
    static void Recycle(IUnit* aUnit);
    static void Release();
    // The kind and side of an assistant record, or none.
    static std::optional<std::pair<AssistantType, std::int32_t>> KindOf(std::int32_t unitId);
};

} // namespace KV
