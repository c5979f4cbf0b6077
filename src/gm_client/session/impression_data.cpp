/*
 * Sums up watched adverts by network and format, and gives them short JSON names.
 */
#include "gm_client/session/impression_data.h"

#include <algorithm>

#include "engine/json/serializer.h"

namespace quendrix::gm_client {

void ImpressionData::DescribeJson(engine::JsonMembers& members) {
    members.Add("g", AdGroupType);
    members.Add("n", AdNetwork);
    members.Add("f", AdUnitFormat);
    members.Add("c", WatchCount);
    members.Add("r", AdRevenue);
}

void ImpressionDataContainer::Add(const ImpressionData& impression) {
    // `AdGroupType` is not compared, so a line keeps the group type of its first impression.
    const auto line = std::ranges::find_if(impressionDataList, [&](const ImpressionData& other) {
        return other.AdNetwork == impression.AdNetwork && other.AdUnitFormat == impression.AdUnitFormat;
    });
    if (line == impressionDataList.end()) {
        impressionDataList.push_back(impression);
    } else {
        // A line with count 2 and revenue 30 that receives count 1 and revenue 5 becomes 3 and 35.
        line->WatchCount += impression.WatchCount;
        line->AdRevenue += impression.AdRevenue;
    }
}

void ImpressionDataContainer::DescribeJson(engine::JsonMembers& members) {
    members.Add("impressionDataList", impressionDataList);
}

} // namespace quendrix::gm_client
