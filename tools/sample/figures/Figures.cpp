/*
 * Writes the skeletons, meshes, textures and dress tables of all figures into the installation's
 * packs: players, pets, babies, elves, companions, stars and customers. AddFigures runs one step
 * for each group. A step typically writes skeletons, turns garments or pet shapes into
 * FigureParts, refits them to a Physique, and notes a line of code and file name for a table that
 * it stores at the end. A mesh must be built with the same Physique as the skeleton it is shown
 * on. Textures go into the pack of their mesh and are shared there by name.
 */
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/figures/Clips.h"
#include "sample/figures/Faces.h"
#include "sample/figures/Garments.h"
#include "sample/model/MotionBuilder.h"

namespace {

const std::string kPlayerPack = "Datas\\Avatar.bin";
const std::string kPetPack = "Datas\\PetAvatar.bin";
const std::string kBabyPack = "Datas\\Baby\\BabyAvatar.bin";
const std::string kPropPack = "Datas\\daoju.bin";
const std::string kElfPack = "Datas\\Baby\\ZodiacAngel\\Avatar.bin";
const std::string kStarPack = "Datas\\SuperStarAvatar.bin";
const std::string kCustomerPack = "Datas\\customeravatar.bin";

// Positions in AddWardrobe's kFileWords as well, where they pick the words for the file names.
constexpr int kWingSlot = 8, kTailSlot = 11;
constexpr int kFacePixels = 128;

/// Part of a figure's light is its own, which keeps shadows soft and colours bright, as in a cartoon.
Surface CartoonSurface(const std::string& texture) {
    return {.texture = texture, .color = 0xFF8C8C8C, .glow = 0xFF7C787C};
}

// Garments share textures, so the same name turns up many times. The first picture wins and later
// ones are dropped silently; two different pictures must therefore never have the same name within
// a pack.
void AddOnce(CInstallation& game, const std::string& pack, const std::string& name, Bytes bytes) {
    if (!game.IsInPack(pack, name)) game.AddToPack(pack, name, std::move(bytes));
}

/// The part's mesh; its textures go into the pack.
Bytes SkinnedMesh(CInstallation& game, const std::string& pack, const FigurePart& part,
                  const Physique& physique = kPlayerPhysique) {
    // The shapes are refitted to the same physique that this skeleton is made from, so bones and
    // vertices agree. The skeleton isn't stored here; callers write the matching .hrc themselves.
    const CSkeletonBuilder skeleton = MakeSkeleton(physique);
    CMeshBuilder mesh;
    for (const auto& [shape, texture] : part.pieces)
        mesh.AddSkinned(Refitted(shape, physique), CartoonSurface(texture), skeleton);
    for (const auto& [texture, bytes] : part.textures) AddOnce(game, pack, texture, bytes);
    // The bytes are handed back instead of stored so that AddCustomers can put one mesh into the
    // pack under many names.
    return mesh.Write();
}

void AddMesh(CInstallation& game, const std::string& pack, const std::string& name, const FigurePart& part,
             const Physique& physique = kPlayerPhysique) {
    game.AddToPack(pack, name, SkinnedMesh(game, pack, part, physique));
}

// The garments' pieces are joined into one part, which becomes a single mesh.
FigurePart Dressed(std::span<const int32_t> codes) {
    FigurePart figure;
    for (const int32_t code : codes) figure += MakeGarment(code);
    return figure;
}

// Pictures are looked up beside the meshes, so a pack whose figures wear human garments gets its
// own copy of the first tone's face and skin.
void AddPlainSkin(CInstallation& game, const std::string& pack) {
    for (const bool male : {true, false}) {
        AddOnce(game, pack, FaceTextureName(male),
                PaintFace(kFacePixels, kSkinTones[0], male, Eyes::Open).Encode(".dds"));
        AddOnce(game, pack, SkinTextureName(male), Swatch(8, kSkinTones[0], kSkinTones[0]).Encode(".dds"));
    }
}

void AddSkinTones(CInstallation& game) {
    constexpr const char* kBodies[] = {"M_Basic_Coat", "M_Basic_Pants", "W_Basic_Coat2", "W_Basic_Pants",
                                       "W_Basic_Pants2"};
    constexpr const char* kItemFaces[] = {"001yanwu",         "002xuanwo",   "003pingy",  "004biansu",  "005shanshuo",
                                          "007shangyin",      "008xiayin",   "009bolang", "010luansu",  "011qingxie",
                                          "012jingzhongzhao", "013zhuanjia", "014fanshi", "015shengdun"};
    const auto add = [&](const std::string& stem, const CCanvas& picture) {
        game.AddToPack(kPlayerPack, stem + ".dds", picture.Encode(".dds"));
    };
    for (size_t tone = 0; tone < std::size(kSkinTones); ++tone) {
        const Color skin = kSkinTones[tone];
        // The first tone has no suffix: M_Basic_face, then M_Basic_face_1 to M_Basic_face_4.
        const std::string suffix = tone ? Format("_%d", tone) : "";
        for (const char* body : kBodies) add(body + suffix, Swatch(8, skin, skin));
        for (const char* face : kItemFaces) add(face + suffix, PaintFace(64, skin, true, Eyes::Dizzy));
        for (const bool male : {true, false}) {
            const char* letter = male ? "M" : "W";
            add(Format("%s_Basic_face%s", letter, suffix), PaintFace(kFacePixels, skin, male, Eyes::Open));
            // Blink pictures carry the tone's number even for the first tone. The last digit is
            // the stage: 0 is shut and 1 half shut, so M_Blink_0_1 is the first tone with
            // half-shut eyes.
            add(Format("%s_Blink_%d_0", letter, tone), PaintFace(kFacePixels, skin, male, Eyes::Shut));
            add(Format("%s_Blink_%d_1", letter, tone), PaintFace(kFacePixels, skin, male, Eyes::HalfShut));
        }
    }
    // The space before the dot belongs to the name; this is an entry beside W_Basic_Coat2.dds from
    // the loop, with the same picture.
    game.AddToPack(kPlayerPack, "W_Basic_Coat2 .dds", Swatch(8, kSkinTones[0], kSkinTones[0]).Encode(".dds"));
    // Comes after the loop, so that AddOnce passes over names that the loop has already filled.
    AddPlainSkin(game, kPlayerPack);
}

/// The shop frames an item by fixed heights, so its dummies are lifted to them.
void AddSkeletons(CInstallation& game) {
    constexpr Vec3 kHandsToMiddle{0, -1.5f, 10};
    for (const bool male : {true, false}) {
        game.AddToPack(kPlayerPack, male ? "male.hrc" : "female.hrc", MakeSkeleton(kPlayerPhysique).Write());
        // Three of the preset outfits come on skeletons of their own, made for the same motions.
        game.AddToPack(kPlayerPack, male ? "manbone.hrc" : "womanbone.hrc", MakeSkeleton(kPlayerPhysique).Write());
        // The builds differ in height on show, so each has its own lift. For the second dummy
        // kHandsToMiddle is added: the male one ends up at 3 - 1.5 = 1.5 and 10 forward.
        const Vec3 lift{0, male ? 3.0f : -1.5f, 0};
        // Used for both hands: 0.4 outwards and down for the first dummy, slightly past the middle
        // and forward for the second.
        const Vec3 hanging{0.4f, -0.9f, 0.1f}, shown{-0.12f, -0.55f, 0.5f};
        const char* letter = male ? "m" : "w";
        game.AddToPack(kPlayerPack, Format("%sshop0001.hrc", letter), PosedSkeleton({hanging, hanging}, lift).Write());
        game.AddToPack(kPlayerPack, Format("%sshop0002.hrc", letter),
                       PosedSkeleton({shown, shown}, lift + kHandsToMiddle).Write());
    }
    game.AddToPack(kPlayerPack, "mshop0003.hrc", PosedSkeleton({}, {-3, 4, 0}).Write());
    // Third-stage skeletons have a child's build. The one for maonv is the last stage of
    // AddCatGirl, which writes only stages 1 and 2 itself.
    for (const char* pet : {"xiongmao", "tianshixiong", "maonv", "girl"}) {
        game.AddToPack(kPetPack, Format("%s_bone_3.hrc", pet), MakeSkeleton(kBabyPhysique).Write());
    }
}

/// Wings and tails also come as models of their own, which the client hangs below the wearer's chest bone.
void AddMovingModel(CInstallation& game, const SampleGarment& garment, const std::string& stem) {
    const bool wings = garment.slot == kWingSlot;
    // The same lift is applied to the shape and to its hinge, so the model turns about the same
    // spot of the garment for either build.
    const Vec3 lift{0, garment.male ? 3.9f : 1.9f, garment.male ? 1.0f : -1.0f};
    const Vec3 hinge = (wings ? Vec3{0, 45, 3} : Vec3{0, 35, 2}) + lift;
    CSkeletonBuilder skeleton;
    // Both bones start at the hinge in the middle of the back, so the wings open like a book.
    const int left = skeleton.Add("Left", 0, hinge), right = skeleton.Add("Right", 0, hinge);

    const FigurePart part = MakeGarment(garment.code);
    // Only the first piece is taken, so a wing or tail garment must have at least one and should
    // keep its whole shape there. Its texture isn't stored here, because AddWardrobe has already
    // done that through AddMesh.
    const Shape shape = part.pieces[0].first.Moved(lift).Edited([&](Shape::Vertex& v) {
        // Wings are split at the middle: vertices with a negative x follow the right bone, the
        // rest the left one. A tail hangs on the left bone as a whole, so it swings without being
        // torn in two.
        const int bone = wings && v.position.x < 0 ? right : left;
        // Full weight on one bone keeps each half stiff.
        v.skin = {bone, bone, 1};
    });
    const auto flap = [&](float phase, auto bones) {
        // The sine is 0 at phase 0 and again at phase 1, so the motion closes on itself. A tail
        // swings 0.35 radians to either side; wings are shifted by 0.2 and go from -0.55 to 0.15.
        const float angle = 0.35f * std::sin(2 * kPi * phase) - (wings ? 0.2f : 0);
        bones[left].turn = Quat::RotationAxis({0, 1, 0}, angle);
        // The opposite angle makes the right wing mirror the left.
        bones[right].turn = Quat::RotationAxis({0, 1, 0}, -angle);
    };
    game.AddToPack(kPlayerPack, stem + "_g.hrc", skeleton.Write());
    game.AddToPack(kPlayerPack, stem + "_g.msh",
                   CMeshBuilder().AddSkinned(shape, CartoonSurface(part.pieces[0].second), skeleton).Write());
    // The motion of wings has the plain stem, 'stem.mot', while that of tails has the '_g' of its
    // model.
    game.AddToPack("Datas\\Motion.bin", stem + (wings ? ".mot" : "_g.mot"),
                   CMotionBuilder::Bake(skeleton, 40, 12, flap).Write());
}

/// A mesh for a skeleton that is one bone.
Bytes RigidMesh(CInstallation& game, const std::string& pack, const FigurePart& part) {
    CMeshBuilder mesh;
    for (const auto& [shape, texture] : part.pieces)
        mesh.AddSkinned(shape.BoundTo(0), CartoonSurface(texture), CSkeletonBuilder());
    for (const auto& [texture, bytes] : part.textures) AddOnce(game, pack, texture, bytes);
    return mesh.Write();
}

/// Item views show every prop as one of four parcels. Gives their lines of the dress table.
std::string AddProps(CInstallation& game) {
    constexpr std::pair<int32_t, Color> kParcels[] = {
        {100400, 0xFFFF70A8}, {100796, 0xFF58B0FF}, {100798, 0xFF60D080}, {100881, 0xFFB070FF}};
    game.AddToPack(kPropPack, "daoju.hrc", CSkeletonBuilder().Write());
    const Matrix tilt = Matrix::Scaling({0.85f, 0.85f, 0.85f}) * Matrix::RotationY(0.6f) * Matrix::RotationX(-0.35f);
    // The ribbon's bands are a little larger than the 16 by 14 by 16 box, so they stand out by 0.2
    // at the sides. Their heights differ as well, 14.4 and 14.5, which keeps the two tops from
    // lying in one plane where they cross.
    Shape ribbon = Shape::Box({3, 14.4f, 16.4f});
    ribbon += Shape::Box({16.4f, 14.5f, 3});
    // The two loops of the bow, sitting on the lid: the box ends at a height of 7 and they reach
    // from 6.8 to 10.4.
    for (const float side : Rig::kSides) ribbon += Blob({side * 3, 8.6f, 0}, {3, 1.8f, 1.5f});

    std::string table;
    for (const auto& [code, color] : kParcels) {
        // Box and ribbon are tilted by the same matrix as separate pieces, since they have
        // different textures.
        const FigurePart parcel = FigurePart()
                                      .Add(Shape::Box({16, 14, 16}).Transformed(tilt), Swatch(8, color, color))
                                      .Add(ribbon.Transformed(tilt), Swatch(8, 0xFFFFE890, 0xFFFFC848));
        const std::string name = Format("%d_parcel.msh", code);
        game.AddToPack(kPropPack, name, RigidMesh(game, kPropPack, parcel));
        table += Format("%d %s\r\n", code, name);
    }
    return table;
}

/// The outfits that the client knows by their codes. Gives their lines of the dress table.
std::string AddPresetOutfits(CInstallation& game) {
    // Where an outfit leaves a slot empty, its hair brings the face and its coat whatever else is missing.
    const std::pair<int32_t, std::vector<int32_t>> parts[] = {
        {959, {900001, 30101}},
        {960, {30201, 30301}},
        {961, {30401}},
        {962, {30501}},
        {963, {900007, 31101}},
        {964, {31202, 31302}},
        {965, {31401}},
        {966, {31501}},
        {967, {900007, 31102}},
        {968, {31201, 31301, 900011, 31502}},
        {971, {900001, 30103}},
        {972, {30203, 30303, 900005, 30501}},
        {979, {900001, 30102}},
        {980, {30202, 30302, 30401}},
        {981, {30502}},
        {982, {900007, 31103}},
        {983, {31203, 31303, 900011}},
        {984, {31501}},
        {1449, {30102}},
        {1450, {30201}},
        {1451, {30302}},
        {1452, {30501}},
        {1454, {31102}},
        {1455, {31203}},
        {1456, {31302}},
        {1457, {31502}},
        {1459, {30103}},
        {1460, {30202, 30301}},
        {1461, {30502}},
        {1462, {30401}},
        {1463, {31103}},
        {1464, {31202, 31301}},
        {1465, {31501}},
        {1466, {31401}},
    };
    std::string table;
    for (const auto& [code, garments] : parts) {
        // The file name is padded to six digits but the table's code is not: '959
        // 000959_preset.msh'.
        const std::string name = Format("%06d_preset.msh", code);
        AddMesh(game, kPlayerPack, name, Dressed(garments));
        table += Format("%d %s\r\n", code, name);
    }
    return table;
}

void AddWardrobe(CInstallation& game) {
    // By slot: the word in a file name, and the viewer's words for its list and its first figure.
    constexpr const char* kFileWords[] = {"face",  "hair",    "coat", "pant", "hand", "shoes", "",
                                          "glass", "chibang", "",     "",     "tail", "one",   "starface"};
    constexpr const char* kViewerTypes[] = {"head", "hair", "body", "leg", "hand", "foot"};
    constexpr const char* kViewerWords[] = {"head", "hair", "upper", "under", "glove", "foot"};
    // Codes from here on are bare body parts. They get a second file for the viewer's first
    // figure, so their slots must lie within the six kViewerWords.
    constexpr int32_t kFirstBodyPart = 900001;
    // The table starts with the props and presets, because those functions store their meshes and
    // hand back only the lines.
    std::string table = AddProps(game), viewerList;
    table += AddPresetOutfits(game);
    const auto add = [&](const SampleGarment& garment) {
        const int slot = garment.slot;
        // An example is 900001_man_face: code, build and the slot's word. The slots with an empty
        // word, 6, 9 and 10, have no name for a garment.
        const std::string stem = Format("%06d_%s_%s", garment.code, garment.male ? "man" : "woman", kFileWords[slot]);
        const FigurePart part = MakeGarment(garment.code);
        AddMesh(game, kPlayerPack, stem + ".msh", part);
        table += Format("%d %s.msh\r\n", garment.code, stem);
        // Coats, trousers, shoes and one-piece outfits are stored a second time under a name
        // ending in an underscore, with the same mesh.
        if (slot == 2 || slot == 3 || slot == 5 || slot == kSampleOnePieceSlot)
            AddMesh(game, kPlayerPack, stem + "_.msh", part);
        if (slot == kWingSlot || slot == kTailSlot) AddMovingModel(game, garment, stem);
        // The viewer lists the first six slots only; for wings, tails and the like there is no
        // word at that index. std::ssize is signed, so the comparison with an int slot is too.
        if (slot < std::ssize(kViewerTypes))
            viewerList += Format("%s.msh %s %s 0\r\n", stem, garment.male ? "boy" : "girl", kViewerTypes[slot]);
        if (garment.code >= kFirstBodyPart)
            AddMesh(game, kPlayerPack, Format("%s0007_%s.msh", garment.male ? "m" : "w", kViewerWords[slot]), part);
    };
    for (const SampleGarment& garment : kSampleGarments) add(garment);
    for (const SampleGarment& garment : kSampleGivenGarments) add(garment);
    // dress.txt exists twice with different contents: the pack's copy maps codes to files, with
    // the lines of dress-extra.txt appended, and the loose copy is the viewer's list. Both are
    // written after the loops, when all lines are there.
    game.AddToPack(kTablePack, "dress.txt", ToBytes(table + ReadSourceText(game.Sources() / "dress-extra.txt")));
    game.AddLoose("Datas\\dress.txt", ToBytes(viewerList));
}

void AddBackingDancers(CInstallation& game) {
    for (const char* name : {"mdance0001_changjing.hrc", "wdance0001_changjing.hrc"}) {
        game.AddToPack(kPlayerPack, name, MakeSkeleton(kPlayerPhysique).Write());
    }
    // The number in the file name is also the index of the outfit, so 0 is left out. The last
    // figure below takes outfit 3, which means that both lists need at least three outfits and the
    // male one four.
    for (const int i : {1, 2}) {
        AddMesh(game, kPlayerPack, Format("changjingnan%d.msh", i), Dressed(kSampleMaleOutfits[i]));
        AddMesh(game, kPlayerPack, Format("changjingnv%d.msh", i), Dressed(kSampleFemaleOutfits[i]));
    }
    // The extra garment is joined to the outfit before the mesh is built, so it is part of the
    // same file.
    AddMesh(game, kPlayerPack, "changjingdj.msh", Dressed(kSampleMaleOutfits[3]) += MakeGarment(30701));
}

/// Gives its line of the pets' dress table.
std::string AddPetHat(CInstallation& game) {
    const FigurePart hat = FigurePart()
                               .Add(Loft({{3.5f, 0, 0}, {-1.5f, 2.4f, 2.4f}}, 10), Swatch(16, 0xFF58B0FF, 0xFFB070FF))
                               .Add(Blob({0, 3.5f, 0}, {0.7f, 0.7f, 0.7f}), Swatch(8, 0xFFFFE890, 0xFFFFC848));
    const std::string stem = Format("%d_all_headear", kSamplePetHat);
    game.AddToPack(kPetPack, "1030000_all_headear.hrc", CSkeletonBuilder().Write());
    // Both names get the same hat. The textures go in with the first and are passed over for the
    // second.
    for (const char* ending : {".msh", "_.msh"})
        game.AddToPack(kPetPack, stem + ending, RigidMesh(game, kPetPack, hat));

    std::string fits;
    for (const int32_t kind : kSamplePets) {
        // One line for each kind of pet that can wear the hat. The key joins hat and pet: a hat 5
        // above 1040000 on kind 1000122 gives 500 + 1000122 = 1000622. Neighbouring hats are 100
        // apart, so kinds must differ by less than that to keep the keys distinct.
        fits += Format("%d %d 0  0 0 15.7  0 0 0  1 1 1\r\n", (kSamplePetHat - 1040000) * 100 + kind, kSamplePetHat);
    }
    game.AddToPack(kTablePack, "petheadear.txt", ToBytes(fits));
    return Format("%d %s.msh\r\n", kSamplePetHat, stem);
}

/// A pet's clothes are a texture for its trunk. Gives its line of the pets' dress table.
std::string AddPetShirt(CInstallation& game) {
    CCanvas stripes = Swatch(32, kWhite, kWhite);
    // Five stripes, starting at 10, 30, 50, 70 and 90 of the canvas's 100 units, each as tall as
    // the white gap above it.
    for (double y = 10; y < 100; y += 20) stripes.RoundRect({0, y, 100, 10}, 0).Fill(0xFF3878E0);
    const std::string name = Format("%d_all_coat.dds", kSamplePetShirt);
    game.AddToPack(kPetPack, name, stripes.Encode(".dds"));
    return Format("%d %s\r\n", kSamplePetShirt, name);
}

/// The cat girl (kind 1000122) grows through three stages, each on a skeleton of its own and in a dress of its own;
/// a stage's dress is its body part. She is a pet's size until the last stage, which has a child's build (its
/// skeleton is the shop's). Gives its lines of the pets' dress table.
std::string AddCatGirl(CInstallation& game) {
    constexpr int32_t kCatGirlBody = 1051003;
    // Two stages only: the third stage's skeleton comes from AddSkeletons.
    for (int stage = 1; stage <= 2; ++stage)
        game.AddToPack(kPetPack, Format("maonv_bone_%d.hrc", stage), MakeSkeleton(kPetPhysique).Write());
    AddPlainSkin(game, kPetPack);
    for (int stage = 1; stage <= 3; ++stage) {
        // The physique must follow the skeleton of the stage, so the last stage is fitted to the
        // child's build. The stage is also the index of the outfit, which uses 1 to 3.
        AddMesh(game, kPetPack, Format("%d_maonv_one_%d.msh", kCatGirlBody, stage),
                Dressed(kSampleFemaleOutfits[static_cast<size_t>(stage)]), stage < 3 ? kPetPhysique : kBabyPhysique);
    }
    // The table names the first stage only; the files of the others differ from it just in the
    // last digit.
    return Format("%d %d_maonv_one_1.msh\r\n", kCatGirlBody, kCatGirlBody);
}

void AddPets(CInstallation& game) {
    // Face and body codes are derived from the pet's kind, so a kind of 1000122 has its face at
    // 1010122 and its body at 1020122.
    constexpr int32_t kFaceCodes = 10000, kBodyCodes = 20000, kMannequin = 1041000;
    for (const char* name : {"chongwu.hrc", "chongwu_shop.hrc"})
        game.AddToPack(kPetPack, name, MakeSkeleton(kPetPhysique).Write());
    std::string table = AddPetHat(game);
    table += AddPetShirt(game);
    table += AddCatGirl(game);
    // Adds the line with the mesh, so a part can't be stored without being in the table.
    const auto add = [&](int32_t code, const char* word, const FigurePart& part) {
        const std::string name = Format("%d_all_%s.msh", code, word);
        AddMesh(game, kPetPack, name, part, kPetPhysique);
        table += Format("%d %s\r\n", code, name);
    };
    for (const int32_t kind : kSamplePets) {
        add(kind + kFaceCodes, "face", MakePetHead(kind));
        add(kind + kBodyCodes, "coat", MakePetBody(kind));
    }
    // The mannequin wears the body of the first sample pet and has no head.
    add(kMannequin, "coat", MakePetBody(kSamplePets[0]));
    // The daily tasks' award pets are of one piece, on skeletons of their own names.
    for (const char* name : {"liumanggou_bone_1.hrc", "dongji1_bone_1.hrc", "1051030_award_one_1.hrc"})
        game.AddToPack(kPetPack, name, MakeSkeleton(kPetPhysique).Write());
    // The second number is an index into kSamplePets, not a kind, so at least four sample pets are
    // needed.
    for (const auto& [body, kind] : {std::pair{1051013, 1}, {1051017, 2}, {1051020, 3}, {1051030, 0}}) {
        const std::string name = Format("%d_award_one_1.msh", body);
        FigurePart whole = MakePetHead(kSamplePets[kind]);
        // Head and body are joined into one part first, as these pets have a single mesh. Their
        // skeletons are written in the loop above.
        AddMesh(game, kPetPack, name, whole += MakePetBody(kSamplePets[kind]), kPetPhysique);
        table += Format("%d %s\r\n", body, name);
    }
    // The monster pets are one piece each, on skeletons of their own names.
    for (int32_t index = 0; index < kMonsterPetCount; ++index) {
        const int32_t kind = kFirstMonsterPet + index;
        const std::string_view word = kMonsterPetWords[index];
        // The skeleton is named by the pet's kind but the mesh by its body code, which is the kind
        // plus kMonsterPetBodyOffset. Only the body code goes into the table.
        game.AddToPack(kPetPack, Format("%d_%s_one_1.hrc", kind, word), MakeSkeleton(kPetPhysique).Write());
        const int32_t body = kind + kMonsterPetBodyOffset;
        const std::string name = Format("%d_%s_one_1.msh", body, word);
        AddMesh(game, kPetPack, name, MakeMonsterPet(kind), kPetPhysique);
        table += Format("%d %s\r\n", body, name);
    }
    // What a pet brings home from an outing is only a picture; Item2D_Pack's picture list paints them.
    for (const int32_t found :
         {101127, 101133, 101136, 101139, 101142, 1090000, 1090001, 1090002, 1090004, 1090900, 1090901, 1090902})
        table += Format("%d PetFind_%d.an\r\n", found, found);
    // So are the cabinet's sweets, rice dumpling, cake and rename card, and the daily tasks' cookie.
    for (const int32_t tool : {1090005, 1090006, 1090007, 1090011, 1090003})
        table += Format("%d PetTool_%d.an\r\n", tool, tool);
    // Written last, since the steps above each add lines to the one table.
    game.AddToPack(kTablePack, "petdress.txt", ToBytes(table));
}

void AddBabies(CInstallation& game) {
    const struct {
        int32_t code;
        const char* word;
        std::vector<int32_t> garments;
    } parts[] = {
        {1110000, "hair", {900002}},       {1110001, "face", {900001}}, {1110002, "hand", {900005}},
        {1110003, "coat", {30203}},        {1110004, "pant", {900004}}, {1110005, "shoes", {30501}},
        {1110006, "hair", {900008}},       {1110007, "face", {900007}}, {1110008, "hand", {900011}},
        {1110009, "one", {900009, 31302}}, {1110010, "shoes", {31502}},
    };
    std::string table;
    for (const auto& part : parts) {
        const std::string name = Format("%d_baobao_%s.msh", part.code, part.word);
        AddMesh(game, kBabyPack, name, Dressed(part.garments), kBabyPhysique);
        table += Format("%d %s\r\n", part.code, name);
    }
    // The babies' tools are only pictures, which Item2D_Pack's picture list paints.
    for (const int32_t tool : {1120000, 1120001, 1120002, 1120003, 1120004, 1120005})
        table += Format("%d BabyTool_%d.an\r\n", tool, tool);
    for (const char* name : {"1100000_baobaoman.hrc", "1100001_baobaowoman.hrc"})
        game.AddToPack(kBabyPack, name, MakeSkeleton(kBabyPhysique).Write());
    // The meshes take faces and skin from garments made for players, so this pack needs those
    // pictures as well.
    AddPlainSkin(game, kBabyPack);
    game.AddToPack(kTablePack, "Baby\\babydress.txt", ToBytes(table));
}

void AddElves(CInstallation& game) {
    std::string table;
    // The index gives both the code and the look: 1051102 wears female outfit 1, 1051103 outfit 2.
    // Both get the same wings, garment 17287, fitted to the child's build with the rest.
    for (const int i : {0, 1}) {
        const int32_t code = 1051102 + i;
        const std::string stem = Format("%d_jingling_one_1", code);
        game.AddToPack(kElfPack, stem + ".hrc", MakeSkeleton(kBabyPhysique).Write());
        AddMesh(game, kElfPack, stem + ".msh", Dressed(kSampleFemaleOutfits[1 + i]) += MakeGarment(17287),
                kBabyPhysique);
        table += Format("%d %s.msh\r\n", code, stem);
    }
    AddPlainSkin(game, kElfPack);
    game.AddToPack(kTablePack, "Baby\\ZodiacAngel\\angeldress.txt", ToBytes(table));
}

/// The wedding hall's fox and the intimate friends' flying companion: a pet's shapes, the second with wings.
void AddCompanions(CInstallation& game) {
    // Skeleton and mesh share a stem and a physique. No table line is written for these figures.
    const auto add = [&](const std::string& pack, const std::string& stem, const FigurePart& part) {
        game.AddToPack(pack, stem + ".hrc", MakeSkeleton(kPetPhysique).Write());
        AddMesh(game, pack, stem + ".msh", part, kPetPhysique);
    };
    FigurePart fox = MakePetHead(kSamplePets[1]);
    add(kPlayerPack, "dance0001_fox", fox += MakePetBody(kSamplePets[1]));
    FigurePart flyer = MakePetHead(kSamplePets[0]);
    flyer += MakePetBody(kSamplePets[0]);
    // The wings are a player's garment; AddMesh refits them to the pet together with its body.
    add(kPetPack, "1000238_feixing_one_1", flyer += MakeGarment(17287));
}

/// The star agency's figures: a player's build, with the star costumes and the fixed face and hands.
void AddStars(CInstallation& game) {
    constexpr const char* kTypeWords[] = {"hair", "coat", "pant", "shoes"};
    for (const bool male : {true, false}) {
        game.AddToPack(kStarPack, male ? "male.hrc" : "female.hrc", MakeSkeleton(kPlayerPhysique).Write());
    }
    AddPlainSkin(game, kStarPack);
    std::string table;
    // `code` names the file and the table line, while `garment` says whose shape it has, so a
    // costume can borrow the look of an ordinary garment. With `preview` the mesh is stored again
    // under a name ending in an underscore.
    const auto add = [&](int32_t code, const std::string& stem, int32_t garment, bool preview) {
        const FigurePart part = MakeGarment(garment);
        AddMesh(game, kStarPack, stem + ".msh", part);
        if (preview) AddMesh(game, kStarPack, stem + "_.msh", part);
        table += Format("%d %s.msh\r\n", code, stem);
    };
    add(900001, "900001_man_face", 900001, false);
    add(900005, "900005_man_hand", 900005, false);
    add(900011, "900011_woman_hand", 900011, false);
    for (const SampleStarCostume& costume : kSampleStarCostumes) {
        const std::string stem =
            Format("%d_%sstar_%s", costume.code, costume.male ? "man" : "woman", kTypeWords[costume.type]);
        // Type 0 is hair, which gets no second file; coats, trousers and shoes do.
        add(costume.code, stem, costume.garment, costume.type != 0);
    }
    game.AddToPack(kTablePack, "SuperStar.txt", ToBytes(table));
}

constexpr int kSampleCustomers = 60;

/// The star agency's sixty customers, each a skeleton and one mesh, in the sample looks taken in turn.
void AddCustomers(CInstallation& game) {
    const std::string& pack = kCustomerPack;
    AddPlainSkin(game, pack);
    // The meshes are built once per outfit and not once per customer, and their textures go into
    // the pack on the way.
    std::vector<Bytes> looks;
    // Male looks come first, then female ones. The list in braces needs both outfit tables to be
    // of one type.
    for (const auto* outfits : {&kSampleMaleOutfits, &kSampleFemaleOutfits}) {
        for (const SampleOutfit& outfit : *outfits) looks.push_back(SkinnedMesh(game, pack, Dressed(outfit)));
    }
    // All looks have the player's build, so one skeleton serves every customer, male or female.
    const Bytes skeleton = MakeSkeleton(kPlayerPhysique).Write();
    for (int i = 0; i < kSampleCustomers; ++i) {
        // The codes run from 22670 to 22729 and are padded in the names, as in 022670_star.msh.
        const int code = 22670 + i;
        game.AddToPack(pack, Format("%06d_star.hrc", code), skeleton);
        // The looks repeat when they run out: with 8 of them, customer 8 would look like customer
        // 0.
        game.AddToPack(pack, Format("%06d_star.msh", code), looks[static_cast<size_t>(i) % looks.size()]);
    }
}

}  // namespace

void AddFigures(CInstallation& game) {
    AddSkeletons(game);
    AddSkinTones(game);
    AddWardrobe(game);
    AddBackingDancers(game);
    AddPets(game);
    AddBabies(game);
    AddElves(game);
    AddCompanions(game);
    AddStars(game);
    AddCustomers(game);
}
