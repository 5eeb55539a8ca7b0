/*
 * Maps numeric camera set ids to the files that hold the sets and to the playback list that each
 * set joins. LoadCameraSet passes one id through both kCameraSetNames and CameraListOfSet, so
 * these two have to agree position by position. LoadIntro looks its id up in kIntroCameraSetNames
 * instead. The tables match for ids 0 to 39 and part at 40, which is underground_3.cdt in the
 * first and 3ren.cdt in the second. CameraList values also serve as indices into the manager's
 * m_lists, so they must stay consecutive from zero.
 */
#pragma once

#include <string_view>

// LoadSet selects this pack before it reads a set, so the names below are plain entry names
// without a path.
inline constexpr std::string_view kCameraPack = "Datas\\Camera.bin";
// This name and the next are in neither table, so no id leads to them; they can only be passed by
// name, as LoadIntro takes its first argument.
inline constexpr std::string_view kItemOpeningCameraSet = "ItemOP.cdt";
inline constexpr std::string_view kPetIntroCameraSet = "chongwukaichang.cdt";

// clang-format off
/// By set id.
inline constexpr std::string_view kCameraSetNames[] = {
    "6.cdt", "3.cdt", "2v2v2.cdt", "3Pk3.cdt",  // 0
    "lovers.cdt", "lovers2.cdt", "1.cdt", "3pk3_elw.cdt",  // 4
    "3pk3_erw.cdt", "showtime.cdt", "Garage_1.cdt", "Garage.cdt",  // 8
    "sea_1.cdt", "sea.cdt", "Christmas_.cdt", "Christmas.cdt",  // 12
    "playground_.cdt", "playground.cdt", "sky_1.cdt", "sky.cdt",  // 16
    "egypt_1.cdt", "egypt.cdt", "palace_1.cdt", "palace.cdt",  // 20
    "huache_1.cdt", "huache.cdt", "garden_3.cdt", "garden_6.cdt",  // 24
    "ocean_1.cdt", "ocean.cdt", "Ghosthill_1.cdt", "Ghosthill.cdt",  // 28
    "street_1.cdt", "street.cdt", "railway_1.cdt", "railway.cdt",  // 32
    "houseboat_1.cdt", "houseboat.cdt", "luoma_3.cdt", "luoma_6.cdt",  // 36
    "underground_3.cdt", "underground_shan.cdt", "zhanwei_3.cdt", "zhanwei_6.cdt",  // 40
    "3ren.cdt", "6ren.cdt", "jiaoshi_3.cdt", "jiaoshi_6.cdt",  // 44
    "xuejing_3ren.cdt", "xuejing_6ren.cdt", "spring_3g.cdt", "spring_6g.cdt",  // 48
    "basketball_3.cdt", "basketball_6yi.cdt", "arena_3.cdt", "arena_6.cdt",  // 52
    "niaochao_3.cdt", "niaochao_6yi.cdt", "airpot_3.cdt", "airpot_6yi.cdt",  // 56
    "jiedao3.cdt", "jiedao6.cdt", "rooftop_3.cdt", "rooftop_6.cdt",  // 60
    "xk3.cdt", "xk6.cdt", "wansheng_3.cdt", "wansheng_6.cdt",  // 64
    "7.9_6ren.cdt", "7.9_6ren.cdt", "xuanwu_3.cdt", "xuanwu_6.cdt",  // 68
    "black_white_3.cdt", "black_white_6.cdt", "ItemED.cdt", "zhu_6.cdt",  // 72
    "cairen3.cdt", "cairen6yi.cdt", "cairentexie.cdt", "q_avatar.cdt",  // 76
    "avatar_q.cdt", "q_dance.cdt", "dance_q.cdt", "q_family.cdt",  // 80
    "family_q.cdt", "q_home.cdt", "home_q.cdt", "q_wedding.cdt",  // 84
    "wedding_q.cdt", "q_ranking.cdt", "ranking_q.cdt", "q_playzone.cdt",  // 88
    "playzone_q.cdt", "avater_dance.cdt", "avater_fam.cdt", "avater_myhome.cdt",  // 92
    "avater_rank.cdt", "avater_wedding.cdt", "dance_avater.cdt", "dance_fam.cdt",  // 96
    "dance_myhome.cdt", "dance_rank.cdt", "dance_wedding.cdt", "fam_avater.cdt",  // 100
    "fam_dance.cdt", "fam_myhome.cdt", "fam_rank.cdt", "fam_wedding.cdt",  // 104
    "myhome_avater.cdt", "myhome_dance.cdt", "myhome_fam.cdt", "myhome_rank.cdt",  // 108
    "myhome_wedding.cdt", "wedding_avater.cdt", "wedding_dance.cdt", "wedding_fam.cdt",  // 112
    "wedding_myhome.cdt", "wedding_rank.cdt", "rank_avater.cdt", "rank_dance.cdt",  // 116
    "rank_fam.cdt", "rank_wedding.cdt", "rank_myhome.cdt", "quanjing1.cdt",  // 120
    "quanjing.cdt", "jiazuzhan.cdt", "jiazuzhan_vq.cdt", "cam2.cdt",  // 124
    "cam1.cdt", "cam_cj.cdt", "cam_lm.cdt", "cam_ml.cdt",  // 128
    "cam_mr.cdt", "cam_rm.cdt", "space3ren.cdt", "space6ren.cdt",  // 132
};

/// The sets that follow an intro. Their ids are not those above.
inline constexpr std::string_view kIntroCameraSetNames[] = {
    "6.cdt", "3.cdt", "2v2v2.cdt", "3Pk3.cdt",  // 0
    "lovers.cdt", "lovers2.cdt", "1.cdt", "3pk3_elw.cdt",  // 4
    "3pk3_erw.cdt", "showtime.cdt", "Garage_1.cdt", "Garage.cdt",  // 8
    "sea_1.cdt", "sea.cdt", "Christmas_.cdt", "Christmas.cdt",  // 12
    "playground_.cdt", "playground.cdt", "sky_1.cdt", "sky.cdt",  // 16
    "egypt_1.cdt", "egypt.cdt", "palace_1.cdt", "palace.cdt",  // 20
    "huache_1.cdt", "huache.cdt", "garden_3.cdt", "garden_6.cdt",  // 24
    "ocean_1.cdt", "ocean.cdt", "Ghosthill_1.cdt", "Ghosthill.cdt",  // 28
    "street_1.cdt", "street.cdt", "railway_1.cdt", "railway.cdt",  // 32
    "houseboat_1.cdt", "houseboat.cdt", "luoma_3.cdt", "luoma_6.cdt",  // 36
    "3ren.cdt", "6ren.cdt", "jiaoshi_3.cdt", "jiaoshi_6.cdt",  // 40
    "xuejing_3ren.cdt", "xuejing_6ren.cdt", "spring_3g.cdt", "spring_6g.cdt",  // 44
    "basketball_3.cdt", "basketball_6yi.cdt", "arena_3.cdt", "arena_6.cdt",  // 48
    "niaochao_3.cdt", "niaochao_6yi.cdt", "airpot_3.cdt", "airpot_6yi.cdt",  // 52
    "jiedao3.cdt", "jiedao6.cdt", "rooftop_3.cdt", "rooftop_6.cdt",  // 56
    "xk3.cdt", "xk6.cdt", "xk3.cdt", "xk6.cdt",  // 60
    "7.9_6ren.cdt", "7.9_6ren.cdt", "black_white_3.cdt", "black_white_6.cdt",  // 64
    "black_white_3.cdt", "black_white_6.cdt", "underground_3.cdt", "underground_shan.cdt",  // 68
    "zhanwei_3.cdt", "zhanwei_6.cdt", "cairen3.cdt", "cairen6yi.cdt",  // 72
    "cairentexie.cdt",  // 76
};
// clang-format on

enum class CameraList { Stage, Show, Talent, FamilyBattle, Space, Pan };

constexpr CameraList CameraListOfSet(int id) {
    // showtime.cdt and ItemED.cdt. In the intro table 74 is cairen3.cdt, one reason not to pass
    // intro ids here.
    if (id == 9 || id == 74) return CameraList::Show;
    // cairen3.cdt, cairen6yi.cdt and cairentexie.cdt; the neighbours 75 and 79 belong to Stage.
    if (id >= 76 && id <= 78) return CameraList::Talent;
    // jiazuzhan.cdt and its _vq variant, in a list that does not loop.
    if (id == 125 || id == 126) return CameraList::FamilyBattle;
    // cam_lm.cdt to cam_rm.cdt. The similarly named 127 to 129 are not included and go to Stage.
    if (id >= 130 && id <= 133) return CameraList::Pan;
    // The last two entries of the table; this list stops after its final camera.
    if (id == 134 || id == 135) return CameraList::Space;
    // Ids outside the table end up here too, but NameOf gives them an empty name, so LoadSet adds
    // nothing.
    return CameraList::Stage;
}
