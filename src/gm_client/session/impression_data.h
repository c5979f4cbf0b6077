#pragma once

#include <string>
#include <vector>

namespace quendrix::engine {
class JsonMembers;
}

namespace quendrix::gm_client {

/// The adverts shown by one network in one format.
struct ImpressionData {
    void DescribeJson(engine::JsonMembers& members);

    std::string AdGroupType;
    std::string AdNetwork;
    std::string AdUnitFormat;
    int WatchCount = 0;
    /// In ten-thousandths of a US dollar.
    double AdRevenue = 0;
};

struct ImpressionDataContainer {
    /// Adds the count and the revenue to the line of the same network and format, or starts that line.
    void Add(const ImpressionData& impression);
    void DescribeJson(engine::JsonMembers& members);

    std::vector<ImpressionData> impressionDataList;
};

} // namespace quendrix::gm_client
