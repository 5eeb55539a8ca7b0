#pragma once

#include "2DControl/dialog/ResultTexts.h"
#include "net/msg/Channel.h"

/// Why a channel did not let the player in (EnterChannelAck::reason).
inline constexpr CResultTexts::Row kChannelRefusalRows[] = {{EnterChannelAck::kFull, "频道已满"},
                                                            {EnterChannelAck::kNoSuchChannel, "频道不存在"},
                                                            {EnterChannelAck::kNotOpen, "非开放时间"},
                                                            {EnterChannelAck::kContestTime, "比赛时间不能进入"},
                                                            {EnterChannelAck::kTooPoor, "G币/M币不足,请检查"}};
