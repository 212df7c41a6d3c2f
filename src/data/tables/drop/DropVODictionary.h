#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/tables/drop/DropDetailVO.h"
#include "data/tables/drop/DropVO.h"
#include "data/tables/framework/AConfigTable.h"

namespace KV {

// The drops ("/Drop.json") and their detail groups ("/DropDetail.json"), loaded
// once both files are in. Lookups hand out the shared records and lists.
class DropVODictionary : public TConfigTable<DropVODictionary> {
public:
    void OnInit() override;
    void InitDrops(const std::string& path);
    void InitDetails(const std::string& path);

    // A group drawn from the drop's first record (1 to the sum), then an outcome of
    // that group (0 to the sum); none when the drop, the drawn group or any positive
    // weight of the drop is missing.
    const DropDetailVO* GetOneRandomDetailVOByDropID(std::int32_t dropId) const;
    // The first record of the drop id; none, with a log line, when missing.
    const DropVO* GetDropVOByID(std::int32_t dropId) const;
    const std::vector<DropVO>* GetDropVOListByID(std::int32_t dropId) const;
    const std::vector<DropDetailVO>* GetDropDetailVOByGroupID(std::int32_t groupId) const;
    // The outcome with that ID, searching the groups in order of first appearance.
    const DropDetailVO* GetDropDetailVOByID(std::int32_t detailId) const;
    // The group and position of the outcome with that ID; -1 and -1 when absent.
    void GetDropGroupAndIndexBy(std::int32_t detailId, std::int32_t& group, std::int32_t& index) const;
    const DropDetailVO* GetDropDetailVOByGroupAndIndex(std::int32_t group, std::int32_t index) const;

    std::map<std::int32_t, std::vector<DropVO>> m_DropVOList;
    std::map<std::int32_t, std::vector<DropDetailVO>> m_DropDetailVO;
    // The detail groups in order of first appearance in their file.
    std::vector<std::int32_t> m_DropDetailGroupOrder;
    bool isLoadVO = false;
    bool isLoadDetail = false;
};

} // namespace KV
