#pragma once
#include <cstdint>
#include <string>

namespace KV {

// The tutorial counters: integers in the store's integer key/value table, read with
// default 0. They are the whole of the tutorial's saved progress.
struct GuideKey {
    static constexpr const char* FirstEnterGame = "FirstEnter";
    static constexpr const char* FirstDrag = "FirstDrag";
    static constexpr const char* FirstCheckUnitInfo = "FirstCheckUnitInfo";
    static constexpr const char* FirstBattle = "FirstBattle";
    static constexpr const char* FirstDeliverSkill = "FirstDeliverSkill";
    static constexpr const char* FirstDragMoveUnit = "FirstDragMoveUnit";
    static constexpr const char* FirstOpenMall = "FirstOpenMall";
    static constexpr const char* FirstLevel = "FirstLevel";
    static constexpr const char* FirstDialogue = "FirstDialogue";
    static constexpr const char* FirstChallenge = "FirstChallenge";
    static constexpr const char* FirstSummon = "FirstSummon";
    static constexpr const char* FirstFusionUnit = "FirstFusionUnit";
    static constexpr const char* RemindSummonFusionUnit = "RemindSUmmonFusionUnit";
    static constexpr const char* FirstMount = "FirstMount";
    // The press guide's own counter.
    static constexpr const char* PressAccGuide = "PressAccGuide";

    static std::int32_t Get(const std::string& key);
    static void Set(const std::string& key, std::int32_t value);
    // Writes the counter plus one.
    static void Raise(const std::string& key);
};

} // namespace KV
