#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct HonourWearAck;

/// The intimate friends' five titles, and the badge of each, in this order.
inline constexpr std::array<std::string_view, 5> kFriendTitles = {"亲密无间", "心心相印", "情有独钟", "至情至真",
                                                                  "相濡以沫"};
constexpr int32_t kFirstFriendBadge = 100163;

/// "error" for an honour that is no friend's badge.
std::string_view FriendBadgeName(int32_t honour);

/// What the wedding hall and the player card both say when a badge could not be put on or taken off; nothing for a
/// success or a code without a text.
void ShowHonourWearRefusal(const HonourWearAck& ack);
