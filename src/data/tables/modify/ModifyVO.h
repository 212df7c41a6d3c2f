#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// One edit of "/AbilityEdit.json": changes one field (Phrase) of one record
// (DataID) of one kind, by EditType with EditArg1.
struct ModifyVO : AConfigStruct {
    // Edit types.
    static constexpr std::int32_t Add = 1;
    static constexpr std::int32_t Subtract = 2;
    static constexpr std::int32_t Multiply = 3;
    static constexpr std::int32_t Set = 4;

    std::int32_t EditID = 0;
    std::int32_t DataID = 0;
    std::int32_t Phrase = 0;
    std::int32_t EditType = 0;
    float EditArg1 = 0.f;
    std::string EditArg2;

    // The record kind the phrase names: its thousands digit (1 unit, 2 bullet,
    // 3 skill, 4 buff, 5 buff trigger, 6 unit skill).
    std::int32_t Kind() const { return Phrase / 1000; }
    // The whole-number argument: the largest whole number not above EditArg1 + 0.01.
    std::int32_t WholeArg() const;
};

void ReadConfig(const nlohmann::json& j, ModifyVO& vo);

} // namespace KV
