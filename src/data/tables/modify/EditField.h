#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "data/tables/modify/ModifyVO.h"

namespace KV {

// One editable field of a record, as the edit engine sees it.
struct EditField {
    // A decimal field edited with the whole-number argument (unit-skill times).
    struct WholeStepFloat {
        float* value;
    };
    std::variant<std::monostate, std::int32_t*, float*, WholeStepFloat, std::vector<std::int32_t>*> target;

    // Applies the edit's type and argument to the field; nothing for an empty field
    // or an edit type outside 1 to 4.
    void Apply(const ModifyVO& edit) const;
};

} // namespace KV
