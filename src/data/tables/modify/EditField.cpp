/*
 * Applies one edit to the field an EditField points at. Apply looks at which alternative the
 * variant holds, picks the whole or the decimal argument to suit it, and passes both to
 * applyNumber or applyList, where the edit type selects the operation.
 */
#include "data/tables/modify/EditField.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace KV {
namespace {

// Whole-number results beyond the 32-bit range stop at its ends instead of wrapping.
std::int32_t saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void applyNumber(std::int32_t& field, std::int32_t arg, std::int32_t type) {
    // Widened to 64 bits so the result is exact before saturate limits it: 2000000000 + 2000000000
    // is 4000000000 here and is stored as 2147483647.
    const std::int64_t f = field, a = arg;
    switch (type) {
        case ModifyVO::Add: field = saturate(f + a); break;
        case ModifyVO::Subtract: field = saturate(f - a); break;
        case ModifyVO::Multiply: field = saturate(f * a); break;
        case ModifyVO::Set: field = arg; break;
        default: break;
    }
}

void applyNumber(float& field, float arg, std::int32_t type) {
    switch (type) {
        case ModifyVO::Add: field = field + arg; break;
        case ModifyVO::Subtract: field = field - arg; break;
        case ModifyVO::Multiply: field = field * arg; break;
        case ModifyVO::Set: field = arg; break;
        default: break;
    }
}

// Add skips a value already present, Subtract removes the first match, and Set leaves a single
// element. On {5, 7}, Add 7 changes nothing and Subtract 5 leaves {7}. Multiply falls to the
// default and does nothing.
void applyList(std::vector<std::int32_t>& list, std::int32_t arg, std::int32_t type) {
    switch (type) {
        case ModifyVO::Add:
            if (std::find(list.begin(), list.end(), arg) == list.end()) list.push_back(arg);
            break;
        case ModifyVO::Subtract:
            if (auto it = std::find(list.begin(), list.end(), arg); it != list.end()) list.erase(it);
            break;
        case ModifyVO::Set:
            list.clear();
            list.push_back(arg);
            break;
        default: break;
    }
}

} // namespace

void EditField::Apply(const ModifyVO& edit) const {
    const std::int32_t type = edit.EditType;
    if (auto* i = std::get_if<std::int32_t*>(&target)) {
        applyNumber(**i, edit.WholeArg(), type);
    } else if (auto* f = std::get_if<float*>(&target)) {
        applyNumber(**f, edit.EditArg1, type);
    } else if (auto* w = std::get_if<WholeStepFloat>(&target)) {
        // With EditArg1 2.5 this field is edited with 2, whereas a plain float field above is
        // edited with 2.5. An empty target matches no branch.
        applyNumber(*w->value, static_cast<float>(edit.WholeArg()), type);
    } else if (auto* l = std::get_if<std::vector<std::int32_t>*>(&target)) {
        applyList(**l, edit.WholeArg(), type);
    }
}

} // namespace KV
