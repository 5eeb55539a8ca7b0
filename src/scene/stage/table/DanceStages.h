/*
 * Fills scene rows with the props, texture flips, slides, lamp boards, glows, effects, dancers and
 * controllers of the dance stages. Nothing is loaded here: CStageScene later loads the props in
 * the order in which they were added, so a prop's place in that order is its index, and the lamp
 * boards count on it. The folder is state on the row, set before the props it is meant for. Flip
 * periods are in milliseconds; a slide gives its step, period and gain in that order, and its kind
 * decides how they are used.
 */
#pragma once

#include "scene/stage/table/SceneRow.h"

/// The stages on which songs are danced.
namespace SceneRows {

inline void Street(SceneRow& s) {
    s.Prop("huishou").Moving().At({-56.555f, 101.897f, 275.672f});
    s.Prop("zhaopai").Moving().At({-183.498f, 2.294f, 239.456f});
}

inline void NeonSigns(SceneRow& s) {
    s.glow = {"guangxiao_.tga", 100, {{77, 147.475f, 336.24f}, {-626.482f, 147.475f, 336.349f}}};
    s.controller = MapObjectKind::Neon;
}

inline void Ballroom(SceneRow& s) {
    constexpr int kSide = LampPatterns::kFloorSide;
    // Dividing by the root of two turns the grid by 45 degrees and keeps neighbours 14.568 apart.
    // The step is about 10.301, and the next column lies that far on in both x and z.
    const float step = 14.568f / std::sqrt(2.0f);
    // The boxes come first so that they take the indices from 0 to kSide * kSide - 1, the range
    // given to the lamp board below. A prop added before this loop would shift that range onto the
    // wrong props.
    for (int i = 0; i < kSide * kSide; ++i) {
        const auto row = static_cast<float>(i / kSide), column = static_cast<float>(i % kSide);
        s.Prop("box").At({-154.523f + step * (row + column), 0, step * (column - row)});
    }
    s.Prop("ball").Moving();
    s.lampBoards = {
        {0, kSide * kSide, s.PropPack("box"), Numbered("box_%d.dds", 0, 5), 300, LampPatterns::kBallroomFloor}};
    s.SceneEffects(2, 2,
                   {{-187.47f, 23.06f, 101.28f},
                    {-135.93f, 23.06f, 150.38f},
                    {-83.29f, 23.06f, 202.2f},
                    {105.93f, 23.06f, 195.36f},
                    {157.3f, 23.06f, 143.2f},
                    {213.25f, 23.06f, 93}});
    s.controller = MapObjectKind::Ballroom;
}

inline void Sea(SceneRow& s) {
    s.Prop("sea_up").Flips(Numbered("b%03d.dds", 1, 32), 100, kAfterLoad);
    s.Prop("sea_down").Flips(Numbered("a%03d.dds", 1, 32), 100, kAfterLoad);
    s.Prop("chuan").Moving().At({-125, -33, 519});
    // Sway takes the sine of a position that grows by the step at each frame, and it ignores the
    // period, hence the 0. One swing lasts about 2 * pi / 0.004 = 1571 frames and reaches 0.25 of
    // the texture each way; the negative gain makes it set out backwards. The sea below swings
    // four times as slowly and twice as far.
    s.Prop("beach", "lang").slide = {SlideKind::Sway, SlideAxis::V, 0.004f, 0, -0.25f};
    s.Prop("sea").slide = {SlideKind::Sway, SlideAxis::U, 0.001f, 0, 0.5f};
    s.controller = MapObjectKind::SunFlare;
}

inline void Christmas(SceneRow& s) {
    s.Prop("christmas").Moving().At({105, -33, 236}).Flips(Numbered("christmas%03d.dds", 1, 4), 500, kAfterLoad);
    s.Prop("merrychristmas").Flips(Numbered("merrychristmas%03d.dds", 1, 4), 500, kAfterLoad);
    s.glow = {"guangxiao_.tga", 100, {{-97.7f, 115, 222.4f}}};
    s.controller = MapObjectKind::Sequence;
}

inline void LampBars(SceneRow& s) {
    constexpr int kOutline = 56, kRing = 16;
    // Places lamps evenly round an upright ellipse: `across` is its horizontal half-axis as a
    // vector, `height` its vertical one. In the outline, lamp 0 stands at (-130, 96.5, 262) and
    // lamp 14, a quarter of the way round, at the top, (-165, 133, 187).
    const auto ellipse = [&s](int count, const Vec3& centre, const Vec3& across, float height) {
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
            s.Prop("deng").At(centre + across * std::cos(angle) + Vec3{0, height * std::sin(angle), 0});
        }
    };
    ellipse(kOutline, {-165, 96.5f, 187}, {35, 0, 75}, 36.5f);
    ellipse(kRing, {-175, 119, 184}, {5.5f, 0, 11.8f}, 13);
    s.Prop("zhuanpan").Moving().At({114.56f, 0, 329.529f});
    const TextureNames looks{"1.dds", "2_.dds"};
    // The boards address the lamps by first index and count: 0 to 55 are the outline and 56 to 71
    // the ring. The turning prop was added after both, as index 72, and so disturbs neither range.
    s.lampBoards = {{0, kOutline, s.PropPack("deng"), looks, 300, LampPatterns::kFillingBar<kOutline>},
                    {kOutline, kRing, s.PropPack("deng"), looks, 300, LampPatterns::kFillingBar<kRing>}};
}

inline void Sky(SceneRow& s) {
    s.Prop("sky").Moving().At({7.935f, 0, 38.449f});
    s.SceneEffects(17, 500, {{-380, 200, 380}}, {0, 90, 30});
    s.SceneEffects(18, 10, {{0, 50, 0}});
}

inline void Pyramid(SceneRow& s) {
    s.MovingProps({"jinzita", "zimu"});
    s.SceneEffects(22, 40, {{0, 0, 0}}, {0, 180, 0});
}

inline void Palace(SceneRow& s) {
    s.Prop("guatan").Moving().At({-45.79f, 0, 0});
    s.Prop("guatan").Moving().At({129.21f, 0, -83});
    s.Prop("guatan").Moving().At({-95.79f, 0, 50}).scale = 0.65f;
    s.Prop("guatan").Moving().At({179.21f, 0, -83}).scale = 0.65f;
}

inline void Town(SceneRow& s) {
    // The same model twice, 2168 apart in x. The drift flag belongs to a single prop, so both
    // copies have to set it.
    s.Prop("house").drifts = true;
    s.Prop("house").At({2168, 0, 0}).drifts = true;
    s.Prop("mao").Moving().At({-140.636f, 69.757f, 170.121f});
    s.Prop("qiqiu").Moving();
    s.Prop("mao1").Moving().At({140.636f, 69.754f, 170.121f});
    for (const int kind : {26, 27, 28}) s.SceneEffects(kind, 10, {{0, 50, 0}});
    // Pushed directly because it names its own pass and a third vector, which the SceneEffects
    // calls here do not give.
    s.effects.push_back({36, {{-174, 160, 191}, {}, {44, 30, 50}}, EffectClass::Scene, EffectPass::BeforeBlended});
}

inline void Concert(SceneRow& s) {
    s.Prop("screen");
    s.Prop("caidai").Slides(SlideAxis::V, 0.003f);
    // Naming a picture twice holds it for two periods, so each of the two shows for 600 ms and the
    // cycle takes 1200 ms.
    s.Prop("dengguang").Flips({"guangx1_.dds", "guangx1_.dds", "guangx11.dds", "guangx11.dds"}, 300, kAfterLoad);
    s.Prop("dideng").Flips(Numbered("%d.dds", 343, 346), 300, kAfterLoad);
    s.MovingProps({"dingdeng", "ding"});
    s.Prop("jiguang").Flips(Numbered("%02d_.dds", 1, 9), 300, kAfterLoad);
    s.Prop("laba").Moving();
    s.SceneEffects(29, 30, {{90, 0, 350}}, {0, 0, -80});
    s.SceneEffects(29, 30, {{-82, 0, 350}}, {0, 0, 60});
    s.SceneEffects(30, 80, {{-250, 0, 167}});
    s.SceneEffects(31, 80, {{250, 0, 167}});
    s.SceneEffects(32, 15, {{112, 197, 63}, {0, 197, 180}, {-120, 197, 65}, {0, 197, -58}});
}

// Day and night share this code; the flag picks the folder and the crowd's file names when the
// template is instantiated.
template <bool kNight>
void Stadium(SceneRow& s) {
    s.folder = kNight ? "stadium_night" : "stadium_day";
    // The boards move by 0.003 a frame and rest for 2000 ms at the start and again just past the
    // middle of the texture.
    s.Prop("boards").slide = {SlideKind::Halves, SlideAxis::V, 0.003f, 2000};
    s.Prop("crowd").Flips(Numbered(kNight ? "night%03d.dds" : "%03d.dds", 1, 9), 300, kAfterLoad);
    s.Prop("flash").Flips(Numbered("s%03d_.dds", 1, 4), 300, kAfterLoad);
    // The cup comes from the day folder in both versions, so the folder changes here, after the
    // props that differ. Moving this line up would make the night stage look for those in the
    // wrong place.
    s.folder = "stadium_day";
    s.Prop("cup").Moving();
}

inline void Undersea(SceneRow& s) {
    s.folder = "14_haidi";
    s.Prop("guang").Moving().Slides(SlideAxis::U, 0.016f, 50);
    // The last argument is the gain. The same step of 0.004 every 50 ms moves these three
    // backwards by 0.004, and the next three, with a gain of -2, by 0.008.
    for (const char* stem : {"shanhu-bai", "shanhu-hong", "shanhu-lv"})
        s.Prop(stem).Slides(SlideAxis::V, 0.004f, 50, -1);
    for (const char* stem : {"shanhuzhi-bai", "shanhuzhi-hong", "shanhuzhi-lv"}) {
        s.Prop(stem).Slides(SlideAxis::V, 0.004f, 50, -2);
    }
    s.Prop("sea_screen").Moving().Flips(Numbered("sea_screen%03d.dds", 1, 28), 250, kAfterLoad);
    s.Prop("tv").Moving();
    s.SceneEffects(33, 800, {{90, 300, 150}});
    s.SceneEffects(41, 40, {{171, -58, 205}, {-171, -124, 498}, {-555, -90, 200}, {54, -41, 1548}});
}

inline void Garden(SceneRow& s) {
    s.folder = "15_donghua";
    // With two names, the first is the pack and the second the stem of the mesh, skeleton and
    // motion files inside it. A single name serves as both.
    s.Prop("UV", "15_UV").Slides(SlideAxis::V, 0.003f, 50);
    s.Prop("hua", "15_hua").Moving();
    s.Prop("shu1", "15_shu1").Moving().At({-145.149f, 38.736f, 419.705f});
    s.Prop("shu2", "15_shu2").Moving().At({-79.26f, 40.744f, 433.129f});
    s.Prop("shu3", "15_shu3").Moving().At({-18.138f, 40.17f, 435.768f});
    s.Prop("shu4", "15_shu4").Moving().At({133.498f, 38.343f, 415.02f});
    s.SceneEffects(35, 100, {{55.15f, 339.825f, 1237.664f}});
    s.controller = MapObjectKind::NodeFollow;
}

inline void City(SceneRow& s) {
    s.folder = "16";
    // The pack sits in a subfolder while the files in it carry the bare name, so the two strings
    // are formatted separately. The speed takes effect only because the props are also marked as
    // moving: LoadProp sets it on the motion player.
    for (int i = 1; i <= 21; ++i) s.Prop(Format("di\\%d", i), Format("di%d", i)).Moving().speed = 0.015f;
    // The numbers are listed because 6 is not among them; a plain count would ask for a prop that
    // this row leaves out.
    for (const int i : {1, 2, 3, 4, 5, 7, 8, 9, 10}) s.Prop(Format("fangzi\\%d", i), Format("fangzi%d", i));
    s.Prop("fangzi\\chengshi", "chengshi").Blended(PropBlend::AlphaAdd);
    for (const char* stem : {"deng2", "paizi", "xintiandi"}) s.Prop(Format("fangzi\\%s", stem), stem);
    s.Prop("sky").Moving().At({0, -120, 0});
    s.MovingProps("jiguang%d", 3);
}

inline void Subway(SceneRow& s) {
    using enum BackingKind;
    s.folder = "17_ditie";
    s.Prop("dianshi").Flips(Numbered("dianshi%03d.dds", 1, 30), 150, kAfterLoad);
    s.MovingProps(
        {"die1", "die2", "diguang", "fushou1", "fushou2", "guangquan", "laba1", "laba2", "sky", "zhan", "zhuzi"});
    // A dancer is a kind, a position and a turn in radians: -0.3491 is 20 degrees and -1.3963 is
    // 80. Kinds may repeat, and those at negative x turn the opposite way to those at positive x.
    s.dancers = {
        {FirstMan, {-110.5f, -2, 176}, -0.3491f}, {FirstWoman, {-140, -2, 30}, -1.3963f},
        {SecondMan, {-123, -2, 140}, -0.5236f},   {SecondWoman, {-81, -2, 160}, -0.4363f},
        {FirstMan, {71, -2, 178}, 0.4363f},       {SecondMan, {100, -2, 181}, 0.5236f},
        {FirstWoman, {132, -2, 132}, 0.5236f},    {SecondMan, {141, -2, 95}, 0.8727f},
        {SecondWoman, {150, -2, 45}, 0.6109f},    {DiscJockey, {-164.8f, -2, 107}, -0.9948f},
    };
}

inline void Boat(SceneRow& s) {
    using enum BackingKind;
    s.folder = "18_Boat";
    s.MovingProps({"beijing", "guajian1", "guajian2"});
    s.Prop("nihong").Flips(Numbered("nihong%03d.dds", 1, 12), 500, kAfterLoad);
    s.Prop("qiao").Moving();
    s.Prop("boat_screen").Flips(Numbered("boat_screen%03d.dds", 1, 4), 500, kAfterLoad);
    s.Prop("shuimo").Flips(Numbered("shuimo%03d.dds", 1, 5), 125);
    s.Prop("water").Flips(Numbered("water%03d.dds", 1, 10), 150);
    s.Prop("zhuandeng").Slides(SlideAxis::U, 0.03f, 100);
    // The first four stand on the lower level at a height of -15, the other five on the upper one
    // at 115 to 120.
    s.dancers = {
        {FirstWoman, {-175, -15, 148}, -1.0472f},
        {SecondMan, {-182, -15, 227}, -0.5236f},
        {SecondMan, {175, -15, 120}, 0},
        {FirstMan, {172, -15, 230}, 0.5236f},
        {FirstMan, {44, 120, 345}, 0},
        {SecondWoman, {-38, 120, 341}, 0},
        {SecondMan, {-112, 120, 335}, 0},
        {FirstMan, {-5, 115, 392}, 0},
        {SecondMan, {88, 115, 388}, 0},
    };
}

inline void Arena(SceneRow& s) {
    s.folder = "pk";
    s.MovingProps("guang%d", 4);
    s.MovingProps("laba%d", 11);
    s.Prop("shan").Flips(Numbered("Pkobj_deng_%03d.dds", 1, 3), 200, kAfterLoad);
    s.Prop("zhuan").Moving();
    // Hangs the props under the root instead of the scene's node, so what is done to that node
    // does not reach them. The loop must stay last: a prop added after it would keep the default
    // link.
    for (PropRow& prop : s.props) prop.link = PropLink::Root;
}

inline void SubwayScreens(SceneRow& s) {
    s.folder = "19_subway";
    // The pack and the stem really differ in the order of their letters. The first finds the pack,
    // the second the files in it, so neither can be replaced by the other.
    s.Prop("vt1", "tv1").Slides(SlideAxis::V, 0.03f, 300);
    s.Prop("vt6", "tv6").Flips(Numbered("19_subway_vt%d.dds", 601, 624), 80, kAfterLoad);
    s.Prop("SUBWAY04");
}

inline void Saloon(SceneRow& s) {
    constexpr int kCount = 12;
    s.folder = "saloon";
    for (int i = 1; i <= kCount; ++i) s.Prop(Format("laba\\%d", i), Format("laba%d", i)).Moving();
    for (int i = 1; i <= kCount; ++i) s.Prop(Format("deng\\%d", i), Format("deng%d", i));
    s.Prop("zhumen").Moving();
    // The board starts at kCount because the loudspeaker props fill 0 to 11; the lamps are 12 to
    // 23. Swapping the two loops above, or adding a prop before them, would need a new first index
    // here.
    s.lampBoards = {
        {kCount, kCount, s.PropPack("deng\\1"), {"saloon_001.dds", "saloon_001.dds"}, 100, LampPatterns::kSaloon}};
}

inline void Graveyard(SceneRow& s) {
    s.folder = "fenmu";
    s.Prop("dong1", "guang4").Flips(Numbered("FenMuobj_Dong_mubei%02d_.dds", 1, 2), 1000, kAfterLoad);
    s.Prop("gui", "laba11").Moving().Flips(Numbered("FenMuobj_gui_gui%02d_.dds", 1, 2), 125);
    // Loaded but linked to no node, so it is not drawn with the scene. It still takes up index 2,
    // and its pack supplies the frames of the glow's flip below.
    s.Prop("lanhuo", "shan").Linked(PropLink::None);
    s.Prop("gui2", "laba12").Moving().Flips(Numbered("FenMuobj_gui2_gui%02d_.dds", 1, 2), 125);
    s.MovingProps({"sheguang", "sheguang2", "sheguang3"});
    s.Prop("dong2", "donghua2").Flips(Numbered("FenMuobj_Dong2_mubei%02d_.dds", 1, 2), 1000, kAfterLoad);
    s.glow = {"03_.tga", 100, {{-163.43f, 40, 135.51f}, {-11.6f, 30, 200.11f}, {182.96f, 28, 21.6f}}};
    // Set after the glow itself, since assigning the whole glow would reset the flip. The three
    // frames repeat every 450 ms.
    s.glow.flip = {
        .frames = Numbered("FenMuobj_lanhuo_%02d_.tga", 1, 3), .periodMs = 150, .pack = s.PropPack("lanhuo")};
}

inline void Classroom(SceneRow& s) {
    s.folder = "jiaoshi";
    s.StillProps({"chuanghu", "chuanghufanse"});
    s.MovingProps("laba%d", 10);
}

inline void Snow(SceneRow& s) {
    s.folder = "xuejing";
    s.Prop("donghua").Moving();
    s.Prop("biaodonghua").Flips(Numbered("Xuejing_Donghua_biao%02d_.dds", 1, 5), 500, kAfterLoad);
    s.glow = {
        "guang_.tga", 200, {{432.109f, 210.371f, -3.208f}, {-498.497f, 212.36f, 192.66f}, {75.41f, 213.7f, 314.22f}}};
    s.controller = MapObjectKind::Sequence;
}

inline void Spring(SceneRow& s) {
    // Four frames in a row for each butterfly, beginning at its own number. The periods differ, so
    // the wings do not beat together: a full beat takes 200, 160, 240 and 120 ms in the order of
    // the calls.
    const auto butterfly = [&s](std::string_view pack, std::string_view stem, int firstFrame, uint32_t periodMs) {
        s.Prop(pack, stem).Moving().Flips(Numbered("chuntian_hudei%d.dds", firstFrame, firstFrame + 3), periodMs);
    };
    s.folder = "chuntian";
    s.Prop("donghua", "chuntiandonghua").Slides(SlideAxis::V, 0.05f, 50);
    butterfly("huteidonghua", "hudeichuntiandonghua", 10, 50);
    butterfly("hudiedonghua2", "hudeichuntiandonghua2", 20, 40);
    butterfly("hudiedonghua3", "hudeichuntiandonghua3", 30, 60);
    butterfly("hudiedonghua4", "hudeichuntiandonghua4", 40, 30);
    s.Prop("caodonghua", "caochuntiandonghua").Moving();
}

inline void BasketballCourt(SceneRow& s) {
    s.folder = "lanqiuchang";
    s.MovingProps("che%d", 4);
    s.MovingProps("deng%d", 3);
    s.Prop("huo").Flips(Numbered("lanqiuchang_huo%03d.dds", 1, 9), 50);
    s.MovingProps("laba%d", 4);
    s.Prop("xiaodeng").Flips(Numbered("lanqiuchang_xiaodeng%03d.dds", 1, 3), 500);
}

inline void Rockets(SceneRow& s) {
    constexpr uint32_t kRocketGapMs = 2000;
    s.folder = "niaochao";
    s.Prop("chuan").Moving();
    for (int i = 1; i <= 4; ++i) {
        // The first two lamps have two lit pictures and the others one. Lamp 1 goes through 001_,
        // 1002 and 1003 in 600 ms; lamp 3 through 001_ and 3002 in 400 ms.
        const TextureNames lit = Numbered("niaochao_deng%d_.dds", i * 1000 + 2, i * 1000 + (i <= 2 ? 3 : 2));
        s.Prop(Format("deng%d", i), Format("deng%d_", i)).Flips(Joined({{"001_.dds"}, lit}), 200);
    }
    s.Prop("feichuan").Moving();
    s.Prop("pengshui", "pengshui_").Slides(SlideAxis::U, 0.05f, 100);
    s.glow = {"guang_.tga",
              100,
              {{468.834f, 137.709f, 467.449f},
               {-185.057f, 131.23f, 463.951f},
               {-269.018f, 163.505f, -180.453f},
               {243.408f, 125.984f, -48.953f}}};
    s.FixedEffects(71, 90,
                   {{293.92f, 219.362f, 3488.677f},
                    {714.099f, 219.362f, 3188.506f},
                    {1135.853f, 219.362f, 2957.402f},
                    {1509.139f, 219.362f, 3284.658f}},
                   {0, 0, 90});
    // Staggers the four effects added just above by 0, 2000, 4000 and 6000 ms. It has to run
    // before the next call, or those six would be delayed as well, and it relies on the list
    // having been empty before the first call.
    for (uint32_t i = 0; i < s.effects.size(); ++i) s.effects[i].delayMs = i * kRocketGapMs;
    s.FixedEffects(72, 1500,
                   {{7.095f, 329.066f, 3330.379f},
                    {110.831f, 425.37f, 2948.4f},
                    {373.76f, 425.37f, 2576.073f},
                    {827.307f, 516.805f, 2233.711f},
                    {1293.569f, 516.805f, 2161.466f},
                    {1829.695f, 516.805f, 2380.157f}},
                   {0, 0, 90});
}

inline void Bar(SceneRow& s) {
    s.folder = "jiku";
    // The first frame's number does not fit the series, so it is joined on in front. Eight frames
    // of 200 ms make a cycle of 1600 ms.
    s.Prop("jiuba").Flips(Joined({{"00014.dds"}, Numbered("%04d_.dds", 2, 8)}), 200);
    // Slides down from 1 by 0.001 a frame, about 250 frames to a quarter, and rests for 5000 ms at
    // each quarter.
    s.Prop("pingmu").slide = {SlideKind::Quarters, SlideAxis::V, 0.001f, 5000};
    // Spelled out in full because these effects need the AfterScene pass. The positions form two
    // slanting rows of five, one on either side.
    s.Effects(80, EffectClass::Scene, EffectPass::AfterScene, 100,
              {{-405, 251, 446},
               {-356, 251, 485},
               {-306, 251, 523},
               {-254, 251, 562},
               {-205, 251, 600},
               {473, 251, 219},
               {510, 251, 167},
               {547, 251, 116},
               {588, 251, 67},
               {628, 251, 16}});
    for (const int kind : {27, 28}) s.SceneEffects(kind, 10, {{0, 50, 0}});
}

inline void CartoonRoad(SceneRow& s) {
    s.folder = "katonggonglu";
    s.Prop("fengchedonghua", "kongtongfengche").Moving();
}

inline void Rooftop(SceneRow& s) {
    s.folder = "rooftop";
    s.Prop("donghua").Flips(Numbered("rooftop%03d.dds", 1, 4), 800, kAfterFirstFrame);
    s.Prop("lightblue1").Flips(Numbered("lightblue1%03d.dds", 1, 3), 800, kAfterFirstFrame);
    // The delay is half the period, so the two lights change in turn, 400 ms apart, instead of
    // together.
    s.Prop("lightblue2").Flips(Numbered("lightblue2%03d.dds", 1, 3), 800, kAfterFirstFrame).flip.delayMs = 400;
}

inline void Zodiac(SceneRow& s) {
    s.folder = "XinZuo";
    // Endless does not return to 0: the offset keeps falling by 0.004 every 50 ms, one texture
    // length in 12.5 seconds.
    s.Prop("water").slide = {SlideKind::Endless, SlideAxis::U, 0.004f, 50, -1};
    s.Prop("lawn");
}

inline void WinterFair(SceneRow& s) {
    s.Prop("mapobj_34", "donghua").Flips(Numbered("shengdan_%d.dds", 1, 2), 800, kAfterFirstFrame);
}

inline void ThreeLights(SceneRow& s) {
    s.FixedEffects(341, 10, {{70.095f, 70.066f, 50.379f}}, {0, 90, 0});
    s.FixedEffects(342, 20, {{50.831f, 70.37f, 50.4f}}, {0, 90, 0});
    s.FixedEffects(343, 10, {{-50.76f, 70.37f, 50.073f}}, {0, 90, 0});
}

inline void Dreamland(SceneRow& s) {
    // Has the mask read from the scene's own pack. If that file is absent, the mask stays empty
    // and counts no cell as walkable.
    s.hasWalkMask = true;
    s.folder = "xuhuan";
    s.MovingProps({"feichuan", "guanghuan"});
    s.Prop("muxing").Slides(SlideAxis::U, 0.001f);
    s.Prop("pingmu01", "pingmu1").Flips(Numbered("Xuhuan%d.dds", 1, 8), 200);
    s.Prop("pingmu02", "pingmu2").Flips(Numbered("Xuhuan_pingmu%d.dds", 21, 29), 200);
    s.Prop("pingmu03", "pingmu3").Moving();
    s.Prop("shuixing").Slides(SlideAxis::U, 0.001f);
    s.Prop("feichuan2").Moving();
}

inline void Theatre(SceneRow& s) {
    s.folder = "wutai";
    // Handed to each prop of the scene when its motion starts, so it cannot be chosen for a single
    // prop.
    s.blendsMotions = true;
    s.Prop("BEIJINGBAN").Flips(Numbered("beijingban%03d.dds", 1, 6), 200, kAfterFirstFrame);
    s.Prop("bujingdonghua").Flips(Numbered("bujing%03d.dds", 1, 8), 200, kAfterFirstFrame);
    s.MovingProps("dengdai%d", 2);
    s.MovingProps("diannaodeng%d", 4);
    s.Prop("guanzhongdonghua").Flips(Numbered("guanzhong%03d.dds", 1, 4), 200, kAfterFirstFrame);
    // The three share one slide row and so move in step. The rest at a quarter is just over 50 ms
    // here, a short catch rather than a stop.
    for (const char* stem : {"hongqiudaoying", "hongqiunei", "hongqiuwai"}) {
        s.Prop(stem).slide = {SlideKind::Quarters, SlideAxis::U, 0.001f, 50};
    }
    s.MovingProps("laba%d", 8);
}

}  // namespace SceneRows
