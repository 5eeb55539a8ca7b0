/*
 * Builds a pet's model in one of three styles: old-style pets share a skeleton and wear textures,
 * growing pets have a skeleton for each stage, and the rest are one mesh. CreatePetAvatar settles
 * the stage, which helps to pick the skeleton, and then writes the default parts into the record.
 * WearParts reads those defaults for the slots where nothing worn counts, so they must be written
 * first. The stage also chooses the mesh name within an item, with 0 standing for a pet without
 * stages.
 */
#include "avatar/CodeList.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/MonsterPets.h"
#include "avatar/dress/DressTables.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "net/msg/PlayerData.h"

namespace {

constexpr CodeRun kOldStylePets{1000000, 1000018};
constexpr int32_t kFirstOldStyleFace = 1010000;
constexpr int32_t kFirstOldStyleBody = 1020000;
/// A thousand codes for each stage.
constexpr CodeRun kStageItems{1051000, 1053999};

using DefaultParts = std::vector<std::pair<size_t, int32_t>>;

/// The pets that grow: each stage has a skeleton of its own.
struct GrowingPet {
    int32_t kind;
    std::string_view word;
    DefaultParts parts;
};

const GrowingPet kGrowingPets[] = {
    {1000120,
     "tianshixiong",
     {{0, 1051303}, {1, 1051302}, {2, 1051322}, {3, 1051305}, {4, 1051306}, {8, 1051304}, {9, 1051301}}},
    {1000121, "xiongmao", {{0, 1051308}, {1, 1051307}, {3, 1051310}, {4, 1051311}, {8, 1051309}}},
    {1000122, "maonv", {{0, 1051001}, {1, 1051003}, {4, 1051004}, {5, 1051005}, {9, 1051002}}},
    {1000123, "girl", {{0, 1051006}, {1, 1051008}, {4, 1051009}, {5, 1051010}, {9, 1051007}}},
};

/// The pets that are one mesh. A run of kinds has a run of body codes.
struct OnePiecePets {
    CodeRun kinds;
    // The body of the first kind in the run; the others follow in step, so 1000130 has 1051017 + 2
    // = 1051019.
    int32_t firstBody;
};

// No two runs overlap. The monster pets lie within the run from 1000143, and their bodies must
// agree with kMonsterPetBodyOffset: 1000145 gives 1051034 + 2 = 1051036, which is also 1000145 +
// 50891.
constexpr OnePiecePets kOnePiecePets[] = {
    {{1000124, 1000127}, 1051011}, {{1000128, 1000132}, 1051017},
    {{1000133, 1000134}, 1051023}, {1000135, 1051022},
    {{1000136, 1000142}, 1051025}, {{1000143, 1000171}, 1051034},
    {{1000172, 1000173}, 1051100}, {{1000200, 1000216}, 1051200},
    {{1000222, 1000238}, 1051222}, {1000305, 1051305},
    {{1000307, 1000310}, 1051307},
};

/// A one-piece pet that is not listed here has the skeleton that is named like its mesh.
constexpr std::pair<CodeRun, std::string_view> kSkeletons[] = {
    {1000125, "liumangzhu_bone_1.hrc"},      {1000126, "liumanggou_bone_1.hrc"},
    {1000127, "liumangyang_bone_1.hrc"},     {{1000128, 1000131}, "dongji1_bone_1.hrc"},
    {1000132, "xueren_bone_1.hrc"},          {1000137, "1051026_bianfu_one_1.hrc"},
    {1000138, "1051027_banggirl_one_1.hrc"}, {1000139, "1051028_tianshixiong_one_1.hrc"},
    {1000140, "1051029_hudie_one_1.hrc"},    {1000170, "1000170_tiger_one_1.hrc"},
    {1000200, "1000200_tuzi_one_1.hrc"},     {1000238, "1000238_feixing_one_1.hrc"},
    {1000305, "1000305_horse_one_1.hrc"},    {1000308, "1000308_zhaocaicat_one_1.hrc"},
};
// These four share a skeleton, the one named like the mesh of body 1051022, though each has a body
// code of its own.
constexpr CodeRun kOneCharacterPets{1000133, 1000136};
constexpr int32_t kOneCharacterBody = 1051022;

constexpr CodeRun kMonsterPets{kFirstMonsterPet, kFirstMonsterPet + kMonsterPetCount - 1};

constexpr CodeRun kGlowingPets{1000308, 1000310};

constexpr std::pair<CodeRun, float> kFixedScales[] = {
    {1000223, 1.2f}, {{1000224, 1000225}, 1.8f}, {{1000229, 1000230}, 1.5f}, {1000305, 1}, {1000307, 1},
    {1000310, 1.5f},
};
constexpr float kOldStyleScale = 1.8f;
constexpr float kLatePetScale = 3;

const GrowingPet* FindGrowingPet(int32_t kind) {
    for (const GrowingPet& pet : kGrowingPets) {
        if (pet.kind == kind) return &pet;
    }
    return nullptr;
}

std::optional<int32_t> OnePieceBody(int32_t kind) {
    for (const OnePiecePets& row : kOnePiecePets) {
        if (row.kinds.Has(kind)) return row.firstBody + (kind - row.kinds.first);
    }
    return std::nullopt;
}

// A kind of none of the three styles gets no parts. An old-style pet's face and body codes follow
// its place in the run: 1000003 has index 3, so face 1010003 and body 1020003.
DefaultParts DefaultPartsOf(int32_t kind) {
    if (const GrowingPet* pet = FindGrowingPet(kind)) return pet->parts;
    if (const auto body = OnePieceBody(kind)) return {{PetSlot::kBody, *body}};
    if (!kOldStylePets.Has(kind)) return {};

    const int32_t index = kind - kOldStylePets.first;
    DefaultParts parts{{PetSlot::kFace, kFirstOldStyleFace + index}, {PetSlot::kBody, kFirstOldStyleBody + index}};
    if (kind == 1000010) parts.emplace_back(PetSlot::kHead, 1030020);
    if (kind == 1000015) parts.emplace_back(PetSlot::kHead, 1030021);
    return parts;
}

// A growing pet at stage 0 counts as stage 1, because its skeletons are numbered from 1. A stage
// above 3 becomes 0 for an old-style pet and 1 for a newer one.
int StageOf(const CPetInfo& pet) {
    const bool exists = pet.m_byStage <= kLastPetStage && (pet.m_byStage > 0 || !FindGrowingPet(pet.m_nKind));
    if (exists) return pet.m_byStage;
    return pet.m_nKind < kFirstNewStylePet ? 0 : 1;
}

float ScaleOf(int32_t kind, bool sized) {
    for (const auto& [kinds, scale] : kFixedScales) {
        if (kinds.Has(kind)) return scale;
    }
    if (!sized) return 1;
    return kind < kFirstNewStylePet ? kOldStyleScale : kind >= kMonsterPets.first ? kLatePetScale : 1;
}

// The name is empty when the item has no mesh for this stage. Name 0 of a stageless item may be a
// texture, which a pet with stages can't wear as a mesh.
std::string_view MeshOf(int32_t code, int stage) {
    const CompanionDressRecord& item = GetPetDressTable()[code];
    if (kStagelessPetItems.Has(code)) {
        const bool isTexture = stage > 0 && Gbk::Contains(item.models[0], ".dds");
        return isTexture ? std::string_view() : item.models[0];
    }
    const auto itemStage = StageOfPetItem(code);
    if (!itemStage || (stage == 0 && *itemStage == 1)) return {};
    // The pet's stage decides, not the item's: at stage 3, item 1051005 gives name 3. Only at
    // stage 0 does the item's own stage count, so 1052005 gives name 2.
    return item.models[stage > 0 ? stage : *itemStage];
}

void WearParts(const CPetInfo& pet, int stage, CAvatar& model) {
    for (size_t slot = 0; slot < kCompanionPartCount; ++slot) {
        // Without stages, what is worn on the body and the face is only a texture.
        const bool keepsDefault =
            pet.m_anPart[slot] == kNoItem || (stage == 0 && (slot == PetSlot::kBody || slot == PetSlot::kFace));
        const int32_t code = keepsDefault ? pet.m_anDefaultPart[slot] : pet.m_anPart[slot];
        if (code == kNoItem) continue;
        // At stage 0 a head piece is a model with its own skeleton; from stage 1 on it is a plain
        // part like the others.
        if (stage == 0 && slot == PetSlot::kHead) AttachPetHeadPiece(model, pet.m_nKind, code, PetSlot::kHead, 0);
        else model.SetPlainPart(slot, LoadPartMesh(MeshOf(code, stage)));
    }
}

void WearTextures(const CPetInfo& pet, CAvatar& model) {
    const int32_t body = pet.m_anPart[PetSlot::kBody];
    if (body >= kStagelessPetItems.first && body <= kStagelessPetItems.last + 1) {
        model.SetPartTexture(PetSlot::kBody, GetPetDressTable()[body].models[0]);
    }
    if (!kStagelessPetItems.Has(pet.m_anPart[PetSlot::kFace])) return;
    const CompanionDressRecord& face = GetPetDressTable()[pet.m_anPart[PetSlot::kFace]];
    model.SetPartTexture(PetSlot::kFace, face.models[0]);
    // A body made for a stage picks the face texture of that stage: with body 1052004, name 2 is
    // set after name 0.
    if (const auto stage = StageOfPetItem(body)) model.SetPartTexture(PetSlot::kFace, face.models[*stage]);
}

}  // namespace

std::optional<size_t> StageOfPetItem(int32_t code) {
    if (!kStageItems.Has(code)) return std::nullopt;
    // Code 1051303 gives 303 / 1000 + 1 = 1, and 1053999 gives 2999 / 1000 + 1 = 3.
    return (code - kStageItems.first) / 1000 + 1;
}

// The first rule that fits decides, from the special to the general. Monster pets also have a
// one-piece body, but take their file from their word: 1000145 gives 1000145_aijiaotuo_one_1.hrc.
std::string PetSkeletonFile(int32_t kind, int stage) {
    if (kind < kFirstNewStylePet) return "chongwu.hrc";
    if (const GrowingPet* pet = FindGrowingPet(kind)) return Format("%s_bone_%d.hrc", pet->word, stage);
    if (kMonsterPets.Has(kind)) return Format("%d_%s_one_1.hrc", kind, kMonsterPetWords[kind - kMonsterPets.first]);
    for (const auto& [kinds, file] : kSkeletons) {
        if (kinds.Has(kind)) return std::string(file);
    }
    const auto body = kOneCharacterPets.Has(kind) ? kOneCharacterBody : OnePieceBody(kind);
    return body ? Gbk::Replace(GetPetDressTable()[*body].models[1], ".msh", ".hrc") : "";
}

void AttachPetHeadPiece(CAvatar& pet, int32_t petKind, int32_t code, size_t slot, std::optional<size_t> nameIndex) {
    std::unique_ptr<CAvatar> piece = NewAvatar(kHeadPieceSkeleton);
    if (!piece) return;
    // Piece and pet make one key: 1030020 on pet 1000010 gives -9980 * 100 + 1000010 = 2010. The
    // sum is made in 64 bits, and a key that doesn't fit 32 looks up kNoItem instead.
    const int64_t key = (int64_t{code} - 1040000) * 100 + petKind;
    const PetHeadEarRecord& fit =
        GetPetHeadEarTable()[std::in_range<int32_t>(key) ? static_cast<int32_t>(key) : kNoItem];

    piece->m_bHeadEarModel = true;
    // The mesh comes from the part code in the fitting record, not from `code`. Without a name
    // index the piece stays a bare skeleton.
    if (nameIndex) piece->SetPart(slot, LoadPartMesh(GetPetDressTable()[fit.partCode].GetName(*nameIndex)));
    pet.SetHeadAttachment(fit.placement);
    // The pet carries the piece where a wing model would go, and `piece` is empty from here on.
    pet.AttachWingModel(std::move(piece));
}

std::unique_ptr<CAvatar> CreatePetAvatar(CPetInfo& pet, bool sized, bool inUiView) {
    // Cleared before anything can fail, so no default of an earlier kind stays behind, even if the
    // skeleton is missing.
    pet.m_anDefaultPart.fill(kNoItem);
    const int stage = StageOf(pet);
    std::unique_ptr<CAvatar> model = NewAvatar(PetSkeletonFile(pet.m_nKind, stage));
    if (!model) return nullptr;

    if (kGlowingPets.Has(pet.m_nKind)) {
        model->m_effectCodes[EffectSlot::kPet] = pet.m_nKind;
        model->StartItemEffect(inUiView, EffectSlot::kPet);
    }
    for (const auto& [slot, code] : DefaultPartsOf(pet.m_nKind)) pet.m_anDefaultPart[slot] = code;
    WearParts(pet, stage, *model);
    // Comes after WearParts, which has put the default body and face meshes into the slots that
    // these textures go on.
    if (pet.m_nKind < kFirstNewStylePet) WearTextures(pet, *model);

    const float scale = ScaleOf(pet.m_nKind, sized);
    model->SetScale(scale, scale, scale);
    return model;
}
