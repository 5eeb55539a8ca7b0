/*
 * Holds the motion file names of the player's avatar, one row for each motion list with a text for
 * either sex, and turns them into names ending in .mot. PlayerMotionNames reads one column from
 * top to bottom, splits each text at its blanks and adds the ending, so list n of the result comes
 * from row n. A row's place in the table is therefore its number, and the check below the table
 * ties the number of rows to MotionList::kCount. The table is constant and nothing is cached, so a
 * call builds its result afresh.
 */
#include "avatar/motion/MotionLists.h"
#include "base/Format.h"
#include "base/Gbk.h"

namespace {

/// File names without their ending, separated by blanks.
constexpr struct {
    // The order of names inside a text matters as much as the order of rows, because it becomes
    // the position in the finished list. Row 34 shows this: counted from zero, its rest motion
    // stands at position 0 and again at 8 and 9, which puts mitem0010_luansu at position 10 and
    // mitem0015_shengdun at 15. Dropping a repeated name as a duplicate would shift all names
    // after it. Both columns have to be filled in even where they agree, as in row 26.
    std::string_view male, female;
} kPlayerLists[] = {
    // 0
    {"mrest0067", "wrest0056"},
    {"mrest0036 mrest0024 mrest0032 mrest0028 mrest0027 mrest0025 mrest0034 mrest0026 mrest0017 mrest0018",
     "wrest0026 wrest0025 wrest0024 wrest0023 wrest0022 wrest0021 wrest0020 wrest0015 wrest0016 wrest0019"},
    {"mrest0003 mrest0002_01 mrest0002_02 mrest0002_03 mrest0007 mrest0008 mrest0009 mrest0010",
     "wrest0011 wrest0012 wrest0013 wrest0014 wrest0015 wrest0017 wrest0018 wrest0019"},
    {"mrest0002_01 mrest0002_02", "wrest0011 wrest0013 wrest0016"},
    {"mrest0004", "wlost0003"},
    {"mwin0001", "wwin0002"},
    {"mwalk0001", "wwalk0001"},
    {"mrest0031 mrest0029", "wrest0011 wrest0014"},
    {"pk_mdance0141 mrest0023", "wrest0003 wrest0027"},
    {"mrest0020 mrest0004", "wrest0028 wrest0004"},
    // 10
    {"mrest0045", "wrest0035"},
    {"mrest0050", "wrest0040"},
    {"mrest0041 mrest0042 mrest0043", "wrest0031 wrest0032 wrest0033"},
    {"mrest0044", "wrest0034"},
    {"mrest0046 mrest0060", "wrest0036 wrest0049"},
    {"mrest0048 mrest0061 mrest0148", "wrest0038 wrest0050 wrest0138"},
    {"mrest0047 mrest0062 mrest0147 mrest0162", "wrest0037 wrest0051 wrest0137 wrest0151"},
    {"mrest0080", "wrest0070"},
    {"mrest0055", "wrest0047"},
    {"mrest0052 mrest0054", "wrest0043 wrest0046"},
    // 20
    {"mrest0065", "wrest0052"},
    {"mrest0082", "wrest0072"},
    {"mrest0068", "wrest0066"},
    {"mrest0069", "wrest0067"},
    {"mrest0070 mrest0071 mrest0083 mrest0073 mrest0074 mrest0075 mrest0076 mrest0084",
     "wrest0058 wrest0059 wrest0073 wrest0061 wrest0062 wrest0063 wrest0064 wrest0074"},
    {"marest0070 marest0071 marest0083 marest0073 marest0074 marest0075 marest0076 marest0084",
     "warest0058 warest0059 warest0073 warest0061 warest0062 warest0063 warest0064 warest0074"},
    {"dance0001_fox", "dance0001_fox"},
    {"mrest0066", "wrest0053"},
    {"mrest0058", "wrest0057"},
    {"mwalk0002", "wwalk0002"},
    // 30
    {"mrest0078 mrest0079", "wrest0068 wrest0069"},
    {"mwin0003", "wwin0003"},
    {"mlost0004", "wlost0004"},
    {"mwaiting007 mwaiting007 mwaiting004 mwaiting004 mwaiting004 mrest0078 mrest0078 mrest0078 mrest0078 "
     "mrest0078 mwaiting012 mwaiting011",
     "wwaiting007 wwaiting007 wwaiting004 wwaiting004 wwaiting004 wwaiting008 wwaiting008 wwaiting012 "
     "wwaiting012 wwaiting012 wwaiting012 wwaiting011"},
    {"mrest0067 mitem0001_yanwu mitem0002_xuanwo mitem0003_pingyi mitem0004_biansu mitem0005_shanshuo "
     "mitem0006_mangyan mitem0009_bolang mrest0067 mrest0067 mitem0010_luansu mitem0011_qingxie "
     "mitem0012_jinzhongzhao mitem0013_zhuanjia mitem0014_fanshi mitem0015_shengdun",
     "wrest0056 witem0001_yanwu witem0002_xuanwo witem0003_pingyi witem0004_biansu witem0005_shanshuo "
     "witem0006_mangyan witem0009_bolang wrest0056 wrest0056 witem0010_luansu witem0011_qingxie "
     "witem0012_jinzhongzhao witem0013_zhuanjia witem0014_fanshi witem0015_shengdun"},
    {"mitem0001_tools_win", "witem0002_tools_win"},
    {"gui_nan yongbao_nan qinqinka_nan wenhouka_nan wudaoniu_nan wudaosexy_nan wudaopaishou_nan han_nan "
     "tongwu_nan piaopiao_nan guangbo_nan xiemu_nan xuanzhuan1_nan chongtian_nan zuoyi_nan guibai_nan",
     "gui_nv yongbao_nv qinqinka_nv wenhouka_nv wudaoniu_nv wudaosexy_nv wudaopaishou_nv han_nv tongwu_nv "
     "piaopiao_nv guangbo_nv xiemu_nv xuanzhuan1_nv chongtian_nv zuoyi_nv guibai_nv"},
    {"langyabang_nan jingzi_nan shanzi_t_nan changdi_nan yanhuo_nan shendeng_nan dingpa_nan shiai_nan mofa_nan "
     "mofa_nan fazhang_nan fazhang_nan shiai_nan tangguobangnan shuaidc_nan jsdtnan sznan djjnan jswnan zynan "
     "cmnan xybnan langyabang_nan lbnan lbnan daxiaonan qucaishengdanshu_m1 langyabang_nan langyabang_nan "
     "langyabang_nan m_bingjilin zhangyucui_nan tangguobangnan",
     "langyabang_nv jingzi_nv shanzi_t_nv changdi_nv yanhuo_nv shendeng_nv dingpa_nv shiai_nv mofa_nv mofa_nv "
     "fazhang_nv fazhang_nv shiai_nv tangguobangnv shuaidc_nv jsdtnv sznv djjnv jswnv zynv cmnv xybnv "
     "langyabang_nv lbnv lbnv daxiaonv qucaishengdanshu_w1 langyabang_nv langyabang_nv langyabang_nv "
     "w_bingjilin zhangyucui_nv"},
    {"xuanzhuan_nan", "xuanzhuan_nv"},
    {"tiaobeishang_nan", "tiaobeishang_nv"},
    // 40
    {"chouerguang_nan", "chouerguang_nv"},
    {"m_vq_miss", "w_vq_miss"},
    {"win_c_nan", "win_c_nv"},
    {"lose_c_nan", "lose_c_nv"},
    {"fly_nan", "fly_nv"},
    {"flystay_nan", "flystay_nv"},
    {"yuncaidb", "yuncaidg"},
    {"yuncaib", "yuncaig"},
    {"shxdb", "shxdg"},
    {"shxfb", "shxfg"},
    // 50
    {"m_diaolan", "w_diaolan"},
    {"m_diaolan_run", "w_diaolan_run"},
    {"qqb_man_daiji", "qqb_woman_daiji"},
    {"qqb_man_run", "qqb_woman_run"},
    {"flystay_qiqiu_man", "flystay_qiqiu_nv"},
    {"fly_qiqiu_man", "fly_qiqiu_nv"},
    {"huaxuenan", "huaxuenv"},
    {"m_familywin_001", "w_familywin_001"},
    {"m_familyop_001 m_familyop_002 m_familyop_003 m_familyop_004",
     "w_familyop_001 w_familyop_002 w_familyop_003 w_familyop_004"},
    {"hualun_nan", "hualun_nv"},
    // 60
    {"tkbnan", "tkbnv"},
    {"run_nan", "run_nv"},
    {"hongbao_get_nan", "hongbao_get_nv"},
    {"hongbao_none_nan", "hongbao_none_nv"},
    {"hongbao_send_nan", "hongbao_send_nv"},
    {"hongbao_win_nan", "hongbao_win_nv"},
    {"chuang_nan1", "chuang_nv1"},
    {"chuang_nan2", "chuang_nv2"},
    {"chuang_nan3", "chuang_nv3"},
    {"tongjuzuozi2_nan", "tongjuzuozi1_nv"},
    // 70
    {"tongjuzuozi1_nan", "tongjuzuozi2_nv"},
    {"tongjuzuozi3_nan", "tongjuzuozi3_nv"},
    {"tongjuzuozi4_nan", "tongjuzuozi4_nv"},
    {"tongjuzuozi5_nan", "tongjuzuozi5_nv"},
    {"hongbao_fatsend_nan", "hongbao_fatsend_nv"},
    {"hongbao_fatwin_nan", "hongbao_fatwin_nv"},
    {"dadangdaiji_01_m", "dadangdaiji_01_w"},
    {"dadangdaiji_02_m", "dadangdaiji_02_w"},
    {"dadangdaiji_03_m", "dadangdaiji_03_w"},
    {"man_001a man_002a man_003a man_004a man_005a man_006a man_007a man_008a man_009a man_010a man_011a "
     "man_012a man_013a man_014a man_015a man_016a man_017a man_018a man_019a man_020a man_021a man_022a "
     "man_023a man_024a man_026a",
     "woman_001b woman_002b woman_003b woman_004b woman_005b woman_006b woman_007b woman_008b woman_009b "
     "woman_010b woman_011b woman_012b woman_013b woman_014b woman_015b woman_016b woman_017b woman_018b "
     "woman_019b woman_020b woman_021b woman_022b woman_023b woman_024b woman_025a woman_025b woman_026b"},
    // 80
    {"tongjuxinxizuo2_nan", "tongjuxinxizuo2_nv"},
    {"tongjuxinxizuo1_nan", "tongjuxinxizuo1_nv"},
    {"pangguan_xiaowunan1 pangguan_xiaowunan2 pangguan_xiaowunan3 pangguan_xiaowunan4 pangguan_xiaowunan5 "
     "tongjuzhanzi1_nan tongjuzhanzi2_nan tongjuzhanzi3_nan tongjuzhanzi4_nan tongjuzhanzi5_nan",
     "pangguan_xiaowunv1 pangguan_xiaowunv2 pangguan_xiaowunv3 pangguan_xiaowunv4 pangguan_xiaowunv5 "
     "tongjuzhanzi1_nv tongjuzhanzi2_nv tongjuzhanzi3_nv tongjuzhanzi4_nv tongjuzhanzi5_nv"},
    {"a_tongjuzhanzi6_nan a_tongjuzhanzi7_nan a_tongjuzhanzi8_nan a_tongjuzhanzi9_nan a_tongjuzuozi6_nan",
     "a_tongjuzhanzi6_nv a_tongjuzhanzi7_nv a_tongjuzhanzi8_nv a_tongjuzhanzi9_nv a_tongjuzuozi6_nv"},
    {"touzhinan1", "touzinv1"},
    {"buhuonan1", "buhuonv1"},
    {"tmdance_mw_m tmdance_wm_m", "tmdance_wm_w tmdance_mw_w"},
    {"tinghua_mw_m tinghua_wm_m", "tinghua_wm_w tinghua_mw_w"},
    {"yongbao_mw_m yongbao_wm_m", "yongbao_wm_w yongbao_mw_w"},
    {"xiha_mm_1 xiha_mm_2 xiha_mw_m xiha_wm_m", "xiha_ww_1 xiha_ww_2 xiha_wm_w xiha_mw_w"},
    // 90
    {"uhao_mm_1 uhao_mm_2 uhao_mw_m uhao_wm_m", "uhao_ww_1 uhao_ww_2 uhao_wm_w uhao_mw_w"},
    {"jizhang_mm_1 jizhang_mm_2 jizhang_mw_m jizhang_wm_m", "jizhang_ww_1 jizhang_ww_2 jizhang_wm_w jizhang_mw_w"},
    {"dingniu_mm_1 dingniu_mm_2 dingniu_mw_m dingniu_wm_m", "dingniu_ww_1 dingniu_ww_2 dingniu_wm_w dingniu_mw_w"},
    {"kangqi_mm_1 kangqi_mm_2 kangqi_mw_m", "kangqi_mw_w"},
    {"bdweng_mm_1 bdweng_mm_2 bdweng_mw_m bdweng_wm_m", "bdweng_ww_1 bdweng_ww_2 bdweng_wm_w bdweng_mw_w"},
    {"shrdanceb1", "shrdanceg1"},
    {"shrdanceb2", "shrdanceg2"},
    {"shrdanceb3", "shrdanceg3"},
    {"srwnan1", "srwnv1"},
    {"srwnan2", "srwnv2"},
    // 100
    {"srwnan3", "srwnv3"},
    {"saobafb", "saobafg"},
    {"saobadb", "saobadg"},
    {"angelflowernan", "angelflowernv"},
    {"youlingnan", "youlingnv"},
    {"youlingdaijinan", "youlingdaijinv"},
    {"sanrunnan", "sanrunnv"},
    {"sandjnan", "sandjnv"},
    {"m_baozuo_daiji", "w_baozuo_daiji"},
    {"m_baozuo_run", "w_baozuo_run"},
    // 110
    {"m_moon_daiji", "w_moon_daiji"},
    {"m_moon_run", "w_moon_run"},
    {"xqcs_m", "xqcs_w"},
    {"xqfs_m", "xqfx_w"},
    {"025247_man_daiji", "025248_woman_daiji"},
    {"025247_man_run", "025248_woman_run"},
    {"025249_man_daiji", "025250_woman_daiji"},
    {"025249_man_run", "025250_woman_run"},
    {"m_lianhuazuo_daiji", "w_lianhuazuo_daiji"},
    {"m_lianhuazuo_run", "w_lianhuazuo_run"},
    // 120
    {"m_kqweiba_kai", "w_kqweiba_kai"},
    {"m_kqweiba_kaidaiji", "w_kqweiba_kaidaiji"},
    {"flycw_daiji", "flycw_daiji"},
    {"026207_man_daiji", "026208_woman_daiji"},
    {"026207_man_run", "026208_woman_run"},
    {"m_huadiaolan_daiji", "w_huadiaolan_daiji"},
    {"m_huadiaolan_run", "w_huadiaolan_run"},
    {"m_feitan_daiji", "w_feitan_daiji"},
    {"tongjuwu01_m", "tongjuwu01_w"},
    {"tongjuwu02_m", "tongjuwu02_w"},
    // 130
    {"m_shandiaolan_daiji", "w_shandiaolan_daiji"},
    {"m_shandiaolan_run", "w_shandiaolan_run"},
    {"028345_man_chibang_daiji", "028346_woman_chibang_daiji"},
    {"028345_man_chibang_run", "028346_woman_chibang_run"},
    {"m_quan_daiji", "w_quan_daiji"},
    {"m_quan_run", "w_quan_run"},
    {"m_gerenxinxi", "w_gerenxinxi"},
    {"m_gerenxinxi_fan", "w_gerenxinxi_fan"},
    {"yun_man_daiji", "yun_woman_daiji"},
    {"yun_man_run", "yun_woman_run"},
    // 140
    {"m_chonglang_daiji", "w_chonglang_daiji"},
    {"m_chonglang_run", "w_chonglang_run"},
    {"daiji00_m", "daiji00_w"},
    {"daiji00_m", "daiji00_w"},
};
// This compares the number of rows and nothing else. A row added or left out stops the build, but
// two swapped rows, or one inserted while another is removed, pass the check and renumber lists
// unnoticed. Four rows follow the mark for 140, so the count is 144. Rows 142 and 143 hold the
// same texts and still need a row each. A row written with one text would compile too and leave
// the female text empty.
static_assert(std::size(kPlayerLists) == MotionList::kCount);

}  // namespace

// Builds the lists of one sex, so having both takes two calls. The two results hold equally many
// lists, yet lists of the same number can differ in length: row 93 gives three names for the male
// and one for the female, row 79 gives 25 and 27. A position has to be checked against the list of
// the sex in use. Equal positions need not name matching files either: in row 86, position 0 is
// tmdance_mw_m.mot for the male but tmdance_wm_w.mot for the female, whose tmdance_mw_w.mot is at
// position 1.
MotionNameLists PlayerMotionNames(bool male) {
    MotionNameLists lists;
    for (const auto& row : kPlayerLists) {
        // The list is appended before its text is split, so a row takes up its number whatever the
        // text yields. The reference serves this pass only, since appending the next list may move
        // the earlier ones in memory.
        MotionNames& names = lists.emplace_back();
        // Long texts are written as several literals that the compiler joins without adding
        // anything. The blank before the closing quote of a piece is what keeps the names apart:
        // without it, the end of one line and the start of the next would become a single name
        // such as mrest0078mrest0078, which matches neither file.
        for (const std::string_view stem : Gbk::Tokens(male ? row.male : row.female)) {
            // Names go in as they come, repeats included. The male text of row 33 becomes 12
            // entries, five of them mrest0078.mot, so an even choice by position would give that
            // motion 5 times in 12. Table entries must not carry the ending themselves, or they
            // would end in .mot.mot.
            names.push_back(Format("%s.mot", stem));
        }
    }
    return lists;
}
