/*
 * Describes the social scenes, one function for each kind of room, by filling in the row that it
 * is handed. Small helpers such as Bare, BareRoom and Furnish set what several scenes share, and
 * the scene's own function adds props, pots and effects on top. The order of calls matters: a
 * prop's path is built from the folder at the moment the prop is added, and a prop's place in the
 * list is its index.
 */
#pragma once

#include "scene/stage/table/SceneRow.h"

/// Rooms, houses, offices and the community hall.
namespace SceneRows {

// Replaces the default Light controller and leaves the rest of the row alone.
inline void Bare(SceneRow& s) {
    s.controller = MapObjectKind::Plain;
}

inline void BareRoom(SceneRow& s) {
    Bare(s);
    s.hasWalkMask = true;
}

inline void MonsterRoom(SceneRow& s) {
    s.hasWalkMask = true;
    s.Prop("MonsterFire1").Flips(Numbered("MonsterFire%d.dds", 1, 10), 200);
    s.Prop("MonsterFire2").Flips(Numbered("MonsterFire%d.dds", 1, 10), 250);
    // Both flames take their frames from the second one's pack. This has to follow Flips, which
    // replaces the whole flip row and would clear the pack again.
    for (PropRow& fire : s.props) {
        fire.Blended(PropBlend::Add).lit = true;
        fire.flip.pack = s.PropPack("MonsterFire2");
    }
}

/// The wall comes last.
inline void Furnish(SceneRow& s, std::string_view folder, std::initializer_list<std::string_view> furniture) {
    // Call this after Pots. The pots then hold the first indices and the furniture follows, which
    // is the order that the indices in kLoveHouseProps count on.
    s.hasWalkMask = true;
    s.controller = MapObjectKind::Furniture;
    s.folder = folder;
    s.StillProps(furniture);
}

// Pots take 0 to 2 and furniture 3 to 9, so the wall is prop 9, as in the first row of
// kLoveHouseProps. Adding or moving an entry here means changing the indices there.
inline void FirstLoveHouse(SceneRow& s) {
    s.Pots({{-193.754f, 0, 166.041f}, {-150.176f, 0, 166.041f}, {-101.007f, 0, 166.041f}});
    Furnish(s, "cohabitFirst\\furniture", {"pc", "bed", "chest", "pic", "babybed", "sofa", "wall"});
}

// Four pots come first, so the furniture starts at 4 and the wall is prop 12.
inline void SecondLoveHouse(SceneRow& s) {
    s.Pots({{-192.974f, 0, 191.927f}, {-134.622f, 0, 191.927f}, {-72.099f, 0, 191.927f}, {206.932f, 0, 37.664f}});
    Furnish(s, "CohabitSecondary",
            {"diannaozuo", "cuang", "babybed", "shafa", "yigui", "yinxiang", "photo", "table", "qiangzhi"});
}

// Six pots come first, so the furniture starts at 6 and the wall is prop 15.
inline void SeniorLoveHouse(SceneRow& s) {
    s.Pots({{-224.951f, 0, 157.589f},
            {-178.005f, 0, 157.589f},
            {-131.059f, 0, 157.589f},
            {-84.113f, 0, 157.589f},
            {140.828f, 0, 47.463f},
            {174.298f, 0, 21.609f}});
    Furnish(s, "CohabitSenior",
            {"diannao", "bedzhuangshi", "bed", "shafa", "babybed", "wutai", "yigui", "soundbox", "photo", "wall"});
    s.SceneEffects(127, 10, {{277, 126, -43}});
}

inline void CandyRoom(SceneRow& s) {
    BareRoom(s);
    s.Prop("candynormal", "Room_scene");
}

inline void CandyRoomAtNight(SceneRow& s) {
    BareRoom(s);
    // Set before the first prop, because props that are already added keep the path they were
    // given.
    s.folder = "candynight";
    s.Prop("deng").Flips(Numbered("deng%03d.dds", 1, 6), 300);
    s.Prop("lang", "Room_scene");
    s.Prop("tang1").Flips(Numbered("tang1%03d.dds", 1, 4), 400);
    s.Prop("tang2").Flips(Numbered("tang2%03d.dds", 1, 18), 500);
    s.Prop("xin").Flips(Numbered("xin%03d.dds", 1, 3), 600);
}

constexpr int kWeddingSparkle = 87;

// The folder stays empty in the wedding rooms, so each pack name carries its own: here the path
// ends in MerryRoomA\hunli_A.bin. Effects are grouped by scale, since one call gives all its
// positions the same size.
inline void WeddingRoomA(SceneRow& s) {
    BareRoom(s);
    s.Prop("MerryRoomA\\hunli_A", "hunliA");
    s.FixedEffects(kWeddingSparkle, 20, {{66, 193, 213}, {62, 174, 207}, {-118, 41, 160}, {194, 47, 217}});
    s.FixedEffects(kWeddingSparkle, 10, {{126, 182, 220}, {-115, 186, 223}});
}

inline void WeddingRoomB(SceneRow& s) {
    BareRoom(s);
    s.Prop("MerryRoomB\\hunli_B", "hunliB");
    s.Prop("MerryRoomB\\hunli_Bhua", "hunliBhua");
    s.FixedEffects(kWeddingSparkle, 10, {{5, 117, -75}, {-23, 113, -72}, {56, 112, -76}, {65, 102, -71}});
    s.FixedEffects(kWeddingSparkle, 5, {{86, 85, -75}, {-60, 101, -75}, {-75, 81, -76}});
}

inline void WeddingRoomC(SceneRow& s) {
    BareRoom(s);
    s.Prop("MerryRoomC\\hunli_C", "hunliC");
    s.Prop("MerryRoomC\\hunli_Chua", "hunliChua");
    s.FixedEffects(kWeddingSparkle, 15, {{-5, 130, 40}, {-20, 135, 27}});
    s.FixedEffects(kWeddingSparkle, 10, {{15, 140, 36}});
    s.FixedEffects(kWeddingSparkle, 6, {{75, 120, -133}, {-88, 118, -127}});
    s.FixedEffects(kWeddingSparkle, 5, {{100, 126, -133}, {-110, 123, -135}, {-96, 47, -215}, {99, 45, -220}});
}

// Relies on the caller having set the folder, and adds its props after those already in the row.
inline void HallLights(SceneRow& s) {
    s.Prop("light").Flips({"001.dds", "light02.dds", "light03.dds"}, 200);
    s.Prop("screen").Flips(Joined({{"shequ001.dds"}, Numbered("screen%02d.dds", 2, 8)}), 200);
    s.Prop("window").Blended(PropBlend::Window);
    for (int i = 1; i <= 3; ++i) {
        // The reference is good only until the next Prop call, so the pillar is placed within the
        // same pass.
        PropRow& pillar = s.Prop(Format("guangzhu%d", i)).Moving().Linked(PropLink::None).Blended(PropBlend::Add);
        // The first two pillars are moved along z; the third stays at the origin.
        if (i < 3) pillar.At({0, 0, 100});
    }
    for (int i = 1; i <= 3; ++i) s.Prop(Format("star%02d", i)).Moving().Linked(PropLink::None);

    const auto first = [](int from, int to) { return Numbered("paideng1_%02d.dds", from, to); };
    // Frames 13 and 14 come four times in a row before 15 and 16 follow, which makes 22 steps, or
    // 4.4 seconds at 200 ms each.
    s.Prop("paideng1").Flips(Joined({{"pai01.dds"}, first(2, 14), first(13, 14), first(13, 14), first(13, 16)}), 200);
    s.Prop("paideng2")
        .Flips(Joined({TextureNames{"dapai01.dds", "paideng2_02.dds", "dapai01.dds"},
                       Numbered("paideng2_%02d.dds", 2, 9)}),
               200);
    s.Prop("paideng3").Flips(Joined({{"paideng301.dds"}, Numbered("paideng3_%02d.dds", 2, 9)}), 200);

    // Frames are numbered from 2, and the last one is held to fill up the steps. For yanhua1 that
    // is 11 frames stretched to 31 steps, or 3.1 seconds. The step count must not be below the
    // number of frames, or Held would cut the end off. Different lengths keep the three from
    // running in unison.
    const auto firework = [&s](const std::string& stem, int lastFrame, size_t steps) {
        const TextureNames frames = Held(Numbered(stem + "_%02d.dds", 2, lastFrame), steps);
        s.Prop(stem).Linked(PropLink::None).Blended(PropBlend::Add).Flips(frames, 100);
    };
    firework("yanhua1", 12, 31);
    firework("yanhua2", 13, 46);
    firework("yanhua3", 13, 52);
}

inline void CommunityHall(SceneRow& s) {
    // Must precede every prop, those of HallLights included, since their paths are built from it.
    s.folder = "CommunityHall";
    s.blendsMotions = true;
    s.StillProps({"rank", "playzone", "wedding", "shop", "dance", "family"});
    s.Prop("house", "com_house");
    s.Prop("exit");
    // The spelling is part of the file names, backgoundbuild001 to backgoundbuild009.
    for (int i = 1; i <= 9; ++i) s.Prop(Format("backgoundbuild%03d", i)).Blended(PropBlend::Skyline);
    HallLights(s);
    s.Prop("binqinlin", "binjilin");
    s.MovingProps("binjilin%d", 2);
    s.Prop("bus1").Moving().Flips(Numbered("shequ_bs%02d.dds", 1, 2), 500);
    s.Prop("bus2").Flips(Numbered("shequ_bss%02d.dds", 1, 2), 600);
    s.Prop("car");
    s.Prop("cardonghua").Flips(Numbered("shequ_xqc%02d.dds", 1, 2), 700);
    s.Prop("qiqiu").Moving();
    s.Prop("renwu");
    s.Prop("reqiqiu").Moving();
    s.Prop("UFO", "ufo").Moving();
    s.FixedEffects(80, 20,
                   {{-248.082f, 272.782f, 543.951f},
                    {-108.945f, 317.135f, 543.951f},
                    {48.091f, 373.175f, 612.525f},
                    {267.601f, 279.957f, 543.951f},
                    {352.532f, 256.412f, 517.363f}});
}

// The computer is prop 0 and the only pot is prop 1. No folder is set, so the pack name includes
// it.
inline void SingleHouse(SceneRow& s) {
    s.hasWalkMask = true;
    s.Prop("3dhouse\\coumputer", "computer").Flips(Numbered("House_computer%03d.dds", 0, 19), 200, kAfterLoad);
    s.Pots({{0.176f, 0, -50}});
    // Calls Effects directly because neither shorthand fits: these are always shown, like fixed
    // effects, but drawn before the blended parts, like scene effects.
    s.Effects(76, EffectClass::Always, EffectPass::BeforeBlended, 10,
              {{402.02f, 54.58f, 319.08f},
               {403.23f, 54.25f, 346.44f},
               {408.88f, 57.19f, 332.24f},
               {402.58f, 58.01f, 339.39f},
               {396.06f, 58.37f, 355.7f},
               {399.43f, 71.78f, 348.16f},
               {402.52f, 64.86f, 325.23f},
               {390.69f, 71.14f, 319.31f},
               {381.61f, 64.93f, 312.84f},
               {372.97f, 70.64f, 318.02f},
               {374.35f, 53.16f, 310.6f},
               {368.69f, 60.01f, 314.39f},
               {367.95f, 71.13f, 322.02f},
               {362.91f, 72.72f, 329.27f},
               {362.14f, 73.98f, 340.09f},
               {356.85f, 63.96f, 349.3f},
               {352.38f, 57.96f, 336.49f}},
              {0, 0, 90});
}

inline void GameRoom(SceneRow& s) {
    BareRoom(s);
    s.Prop("Room_obj\\taizi", "taizi").Linked(PropLink::StageMatchOnly);
    s.SceneEffects(194, 35, {{-65, 0.2f, -80}});
}

// Does not go through BareRoom, so the controller stays Light and no walk mask is asked for.
inline void GameRoomAtNight(SceneRow& s) {
    s.folder = "Room_night_obj";
    // Assigned directly because Slides can only make a Steady slide. The other fields keep their
    // defaults.
    s.Prop("lang", "Room_scene").slide = {SlideKind::Bounce};
    s.Prop("tang1").Flips(Numbered("tang1%03d.dds", 1, 4), 600, kAfterLoad);
    s.Prop("tang2").Flips(Numbered("tang2%03d.dds", 1, 18), 600, kAfterLoad);
    // Nine steps: xin001 for six, then xin003, xin002 and xin003, so it rests for 3.6 seconds and
    // changes for 1.8.
    s.Prop("xin").Flips(Joined({Held({"xin001.dds"}, 6), {"xin003.dds"}, Numbered("xin%03d.dds", 2, 3)}), 600,
                        kAfterLoad);
    s.Prop("deng").Flips(Numbered("deng%03d.dds", 1, 6), 700);
}

// The level is fixed at compile time, and each level is its own scene in the table.
template <int kLevel>
void StarAgency(SceneRow& s) {
    struct Ware {
        int level;
        std::string_view pack, stem;
    };
    constexpr Ware kWares[] = {
        {1, "ware1", "star"},     {2, "ware2_1", "Mword"}, {2, "ware2_2", "Film"}, {3, "ware3_1", "Laba1"},
        {3, "ware3_2", "Laba2"},  {3, "ware3_3", "Laba3"}, {3, "ware3_4", "Door"}, {4, "ware4_1", "Ball"},
        {4, "ware4_2", "Camera"}, {5, "ware5_1", "Ball"},  {5, "ware5_2", "Star"},
    };
    s.folder = "SuperStar";
    for (const Ware& ware : kWares) {
        // Wares do not add up over the levels: level 4 has only its Ball and Camera, besides the
        // tree that every level gets.
        if (ware.level == kLevel) s.Prop(ware.pack, ware.stem).Moving();
    }
    s.Prop("ware_tree", "tree").Moving();
}

}  // namespace SceneRows
