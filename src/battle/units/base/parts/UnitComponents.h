#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace KV {

class AUnit;
class AUnitComponent;

// The components mounted on a unit, and the ids of those plugged into its slots. The
// component objects belong to the unit's owner; mounting and unmounting go through the
// unit's own (kind-specific) steps.
class UnitComponents {
public:
    explicit UnitComponents(AUnit& unit) : unit_(unit) {}

    const std::vector<AUnitComponent*>& Picked() const { return pickUnitComponents_; }
    const std::optional<std::vector<std::int32_t>>& Plugged() const { return PluggedPidUnitComponents_; }
    // A missing component is logged and ignored.
    void Mount(AUnitComponent* component, bool isSpecialPlus, bool needRefreshEdit, bool AddOrRemoveEdit);
    void UnMount(AUnitComponent* component, bool needRefreshEdit, bool AddOrRemoveEdit);
    // Adds or withdraws the component's effects on the unit: attributes, skills, buffs
    // and bullet shapes.
    void ApplyEffects(AUnitComponent* component, bool isAdd);
    // Unmounts every component; the plugged ids are dropped first when `withPlugged`.
    void Release(bool withPlugged);
    // Forgets the mounted list of a unit being rebuilt.
    void Forget() { pickUnitComponents_.clear(); }
    bool Has(std::int32_t id) const;
    std::vector<std::int32_t> MountedIds() const;
    // The battle's preset component ids for the unit's record id; none without a battle or entry.
    const std::vector<std::int32_t>* Presets() const;
    std::int32_t PresetCount() const;
    // The presets leave a free slot within the unit's maximum.
    bool Permission() const;
    // Builds and mounts every component id of a saved list in order; an id without a
    // record is logged and skipped.
    void MountSaved(const std::vector<std::int32_t>& ids, bool isSpecialPlus);
    // The number of plug slots lit (at most four).
    std::int32_t LitPlugSlots() const;

private:
    AUnit& unit_;
    std::vector<AUnitComponent*> pickUnitComponents_;
    std::optional<std::vector<std::int32_t>> PluggedPidUnitComponents_;
};

} // namespace KV
