/*
 * Maps the number of an effect kind to the file that defines it, and names the pack and the lists
 * that effects are loaded from. The lookup runs from the special to the general: two numbered
 * series, a table of ranges, the kinds that clothes wear, and sparkle.eft for the rest. The first
 * match wins, so a number within the valid range gets a file unless its row says otherwise.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "system/effect/EffectTypes.h"

inline constexpr std::string_view kEffectPack = "Datas\\3DEft.bin";
inline constexpr std::string_view kEffectModelList = "xmesh\\list.txt";
inline constexpr std::string_view kEffectTextureList = "generic\\list.txt";

/// The file that defines a kind of effect; empty if none does.
inline std::string EffectFileName(int kind) {
    // Both ends of a range belong to it. An empty file, as for kind 440, ends the search without
    // falling through to sparkle.eft; CEffect3DMgr::LoadAll then leaves that kind null.
    static constexpr struct {
        int first, last;
        std::string_view file;
    } kRows[] = {
        {0, 0, "yuanpan.eft"},
        {1, 1, "light2.eft"},
        {3, 4, "beam.eft"},
        {5, 5, "yuanpan_r.eft"},
        {6, 6, "yuanpan_g.eft"},
        {7, 7, "yuanpan_b.eft"},
        {19, 19, "finish_hb.eft"},
        {20, 20, "finished.eft"},
        {37, 37, "lovers.eft"},
        {39, 39, "show_light.eft"},
        {40, 43, "marker.eft"},
        {44, 44, "body_star.eft"},
        {45, 45, "show_mark.eft"},
        {46, 46, "item_auto.eft"},
        {47, 47, "item_shield.eft"},
        {48, 48, "item_passon.eft"},
        {49, 49, "item_sendback.eft"},
        {50, 50, "item_shield_ring.eft"},
        {55, 55, "kemuri.eft"},
        {60, 64, "burst.eft"},
        {71, 72, "firework.eft"},
        {73, 73, "yuanpan_r.eft"},
        {75, 75, "yuanpan_b.eft"},
        {76, 76, "lamp.eft"},
        {77, 77, "vqpet.eft"},
        {78, 78, "burst.eft"},
        {79, 79, "shadow.eft"},
        {80, 80, "lamp.eft"},
        {81, 83, "hand_spark.eft"},
        {87, 87, "lamp.eft"},
        {92, 104, "wisp.eft"},
        {121, 121, "yinfu.eft"},
        {146, 146, "yanwu.eft"},
        {151, 152, "burst.eft"},
        {153, 153, "lamp.eft"},
        {155, 155, "heal.eft"},
        {168, 168, "bangtoutang.eft"},
        {187, 188, "jindouyun.eft"},
        {191, 191, "burst.eft"},
        {195, 195, "burst.eft"},
        {210, 225, "wisp.eft"},
        {235, 235, "hand_spark.eft"},
        {237, 237, "firework.eft"},
        {246, 246, "yinfu.eft"},
        {272, 273, "umb002.eft"},
        {274, 275, "feiji001.eft"},
        {311, 311, "burst.eft"},
        {384, 384, "shouchi.eft"},
        {389, 389, "shouchi.eft"},
        {440, 440, ""},
        {556, 556, "burst.eft"},
        {585, 585, "shuiqing.eft"},
    };
    // Clothes play theirs at a scale of about 5, at which the usual sparkle could not be seen.
    static constexpr int kWornKinds[] = {91,  156, 157, 158, 159, 174, 176, 178, 204, 208, 227, 230, 240, 265, 266,
                                         317, 375, 386, 387, 439, 454, 462, 515, 516, 553, 554, 607, 639, 642};
    if (kind < 0 || kind >= kEffectKindCount) return {};
    // Kind 12 gives 100combo.eft and kind 16 gives 500combo.eft. Both series are tested before the
    // table, so a row for one of their numbers would have no effect.
    if (kind >= 12 && kind <= 16) return Format("%d00combo.eft", kind - 11);
    // From tianshi01.eft for 129 to tianshi15.eft for 143.
    if (kind >= 129 && kind <= 143) return Format("tianshi%02d.eft", kind - 128);
    for (const auto& row : kRows) {
        if (kind >= row.first && kind <= row.last) return std::string(row.file);
    }
    // The binary search needs kWornKinds in ascending order, so a new number must go in at its
    // sorted place. A kind that also has a row above never gets here.
    if (std::ranges::binary_search(kWornKinds, kind)) return "glitter.eft";
    // Items, props and events that have no effect of their own.
    return "sparkle.eft";
}
