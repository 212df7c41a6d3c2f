/*
 * Fills an edit from its JSON record and derives its whole-number argument.
 */
#include "data/tables/modify/ModifyVO.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/tables/framework/JsonRead.h"

namespace KV {

std::int32_t ModifyVO::WholeArg() const {
    // The margin lifts values just short of a whole number: 2.995 gives 3, while 2.5 gives 2 and
    // -1.5 gives -2.
    const double whole = std::floor(EditArg1 + 0.01f);
    // clamp does not remove a NaN, and converting one to an integer is undefined.
    if (std::isnan(whole)) return 0;
    return static_cast<std::int32_t>(std::clamp(whole, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}

void ReadConfig(const nlohmann::json& j, ModifyVO& vo) {
    using json_read::Read;
    Read(j, "ID", vo.ID);
    Read(j, "EditID", vo.EditID);
    Read(j, "DataID", vo.DataID);
    Read(j, "Phrase", vo.Phrase);
    Read(j, "EditType", vo.EditType);
    Read(j, "EditArg1", vo.EditArg1);
    Read(j, "EditArg2", vo.EditArg2);
}

} // namespace KV
