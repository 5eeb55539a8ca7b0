#pragma once

#include "net/msg/Family.h"
#include "standin/Players.h"

/// The players' families; who belongs to one is in each player's sheet. Reach them as `server.State<StandInClans>()`.
struct StandInClans {
    std::vector<FamilyRecord> families = {
        {.name = std::string(kHomeFamilyName),
         .leader = "小月",
         .slogan = "一起跳到天亮",
         .introduction = "欢迎每一位喜欢跳舞的朋友。",
         .capacity = 30,
         .id = kHomeFamilyId,
         .level = 3,
         .popularity = 1280,
         .honour = 640,
         .place = 0,
         .mCoins = 5000},
        {.name = std::string(kRivalFamilyName),
         .leader = "夜风",
         .slogan = "节拍不停",
         .introduction = "只收高手。",
         .capacity = 20,
         .id = kRivalFamilyId,
         .level = 2,
         .popularity = 860,
         .honour = 910,
         .place = 1,
         .mCoins = 1200},
    };
};
