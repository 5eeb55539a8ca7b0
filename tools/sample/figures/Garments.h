#pragma once

#include "avatar/MonsterPets.h"
#include "sample/figures/Modelling.h"
#include "sample/figures/Wardrobe.h"

/// The client finds skin by these names when it changes the tone.
constexpr const char* FaceTextureName(bool male) {
    return male ? "900001_man_face.dds" : "W_Basic_face.dds";
}
constexpr const char* SkinTextureName(bool male) {
    return male ? "M_Basic_Coat.dds" : "W_Basic_Coat2.dds";
}

/// The model of one of kSampleGarments. Wings and tails are on the chest bone.
FigurePart MakeGarment(int32_t code);
FigurePart MakeHair(int32_t code);
/// Of one of kSamplePets, at a player's size.
FigurePart MakePetHead(int32_t kind);
FigurePart MakePetBody(int32_t kind);
/// Of one of the monster pets, head and body in one.
FigurePart MakeMonsterPet(int32_t kind);
