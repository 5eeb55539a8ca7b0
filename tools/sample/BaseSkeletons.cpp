/*
 * Generates the skeletons of the two avatars and four pets and files them in their packs. They
 * come from a single routine and differ only in scale.
 */
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/model/SkeletonBuilder.h"

namespace {

/// Motions name bones by index and pass between bodies, so all bodies have the same bones in the same order.
Bytes Biped(float height) {
    // Offsets are given in sixteenths of the height: at 64 a unit is 4, which puts the root at 34.
    const float unit = height / 16;
    CSkeletonBuilder bones("Bip01", {0, 8.5f * unit, 0});
    const auto add = [&](const std::string& name, int parent, const Vec3& offset) {
        return bones.Add("Bip01_" + name, parent, offset * unit);
    };
    const int pelvis = add("Pelvis", 0, {});
    // The inner call runs first, so a parent has its index before its child is added.
    const int chest = add("Spine1", add("Spine", pelvis, {0, 1, 0}), {0, 1.5f, 0});
    add("Head", add("Neck", chest, {0, 2, 0}), {0, 0.7f, 0});
    // The sign of x mirrors the sideways offsets. The left side is added first, which fixes the
    // bone order.
    for (const float x : {1.0f, -1.0f}) {
        const std::string side = x > 0 ? "L_" : "R_";
        const int arm = add(side + "UpperArm", add(side + "Clavicle", chest, {0.4f * x, 1.6f, 0}), {1.1f * x, 0, 0});
        add(side + "Finger2", add(side + "Hand", add(side + "Forearm", arm, {2.4f * x, 0, 0}), {2.1f * x, 0, 0}),
            {0.8f * x, 0, 0});
        add(side + "Foot", add(side + "Calf", add(side + "Thigh", pelvis, {0.8f * x, 0, 0}), {0, -4, 0}),
            {0, -3.8f, 0});
    }
    return bones.Write();
}

}  // namespace

void AddBaseSkeletons(CInstallation& game) {
    game.AddToPack("Datas\\Avatar.bin", "female.hrc", Biped(60));
    game.AddToPack("Datas\\Avatar.bin", "male.hrc", Biped(64));
    for (const char* pet : {"xiongmao", "tianshixiong", "maonv", "girl"}) {
        game.AddToPack("Datas\\petavatar.bin", Format("%s_bone_3.hrc", pet), Biped(30));
    }
}
