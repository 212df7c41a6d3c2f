#pragma once
#include <cstdint>

namespace KV {

class AUnitComponent;
struct ComponentVO;

// Builds pooled components from their records and takes them back.
class UnitComponentFactory {
public:
    // IdentifyType 1 makes a PlugProp, 0 a NormalProp; any other type makes none.
    static AUnitComponent* BuildCannonComponent(const ComponentVO& vo);
    // The component of that record id; none, with a log line, when the table has no such record.
    static AUnitComponent* BuildCannonComponent(std::int32_t id);
    // None is ignored.
    static void Recycle(AUnitComponent* component);
    // Hands back every component and releases the pools.
    static void Release();
};

} // namespace KV
