#pragma once

#include <cstdint>

/// Where a trip through the hall goes; kept by the state manager across screens.
namespace HallCode {
constexpr int32_t kNone = 0;
constexpr int32_t kToRanking = 1, kToPlayZone = 2, kToWedding = 3, kToShop = 4, kToDance = 5, kToFamily = 6,
                  kToHouse = 7;
constexpr int32_t kShopBack = 9, kDanceBack = 10, kFamilyBack = 11, kHouseBack = 12, kWeddingBack = 13,
                  kRankingBack = 14, kPlayZoneBack = 15;
constexpr int32_t kShopToHouse = 16, kShopToDance = 17, kShopToFamily = 18, kShopToRanking = 19, kShopToWedding = 20;
constexpr int32_t kHouseToShop = 21, kHouseToDance = 22, kHouseToFamily = 23, kHouseToRanking = 24,
                  kHouseToWedding = 25;
constexpr int32_t kRankingToShop = 26, kRankingToHouse = 27, kRankingToFamily = 28, kRankingToDance = 29,
                  kRankingToWedding = 30;
constexpr int32_t kFamilyToShop = 31, kFamilyToHouse = 32, kFamilyToRanking = 33, kFamilyToDance = 34,
                  kFamilyToWedding = 35;
constexpr int32_t kWeddingToShop = 36, kWeddingToHouse = 37, kWeddingToFamily = 38, kWeddingToDance = 39,
                  kWeddingToRanking = 40;
constexpr int32_t kDanceToShop = 41, kDanceToHouse = 42, kDanceToFamily = 43, kDanceToWedding = 44,
                  kDanceToRanking = 45;
constexpr int32_t kFromFar = 46, kToFar = 47, kShopDirect = 48;
constexpr int32_t kLast = 124;  ///< Codes above this start nothing.

/// Back to the plain 3D view: these trips end without an arrival.
constexpr bool IsReturn(int32_t code) {
    return (code >= kShopBack && code <= kPlayZoneBack) || code == kFromFar;
}
}  // namespace HallCode
