/*
 * Reads the launch tokens by position; a third number other than 1 leaves movieThread false, and
 * the area keeps its low byte, so 257 becomes 1.
 */
#include "app/CommandLine.h"

#include "base/Gbk.h"

std::optional<LaunchArguments> ParseCommandLine(std::span<const std::string_view> tokens) {
    if (tokens.size() < 3) return std::nullopt;
    return LaunchArguments{.host = std::string(tokens[0]),
                           .port = LeadingInt(tokens[1]),
                           .movieThread = LeadingInt(tokens[2]) == 1,
                           .areaId = static_cast<uint8_t>(tokens.size() > 3 ? LeadingInt(tokens[3]) : 0)};
}
