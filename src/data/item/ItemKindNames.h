#pragma once

#include <array>
#include <string_view>

#include "net/msg/PlayerData.h"

/// The kinds of the item bag's consumables, in the order of its rows. The bag acts on a row by its kind's name.
inline constexpr std::array<std::string_view, kPanelKindCount> ItemKindNames = {
    "喇叭",           "雷达",       "消费卡",   "体型药丸",   "彩色铅笔",   "双倍积分卡", "肤色药丸",   "特效",
    "双倍热量卡",     "房主卡",     "隐身药水", "信纸",       "大头贴",     "保命卡",     "防踢卡",     "情侣动作卡",
    "彩虹卡",         "房间道具",   "称号卡",   "活动道具",   "特效卡",     "攻击加成卡", "额外攻击卡", "防御道具卡",
    "同居房间改名卡", "花盆",       "化肥",     "等级隐藏卡", "战绩隐藏卡", "世界放大镜", "精灵翻倍卡", "心想事成卡",
    "普通寻宝袋",     "搭档道具卡", "恭贺新春", "脚底光环",   "心情卡",     "背景卡"};
