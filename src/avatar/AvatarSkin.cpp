// An avatar's skin tone, face pictures and blinking. Meshes are made with the textures of tone 0, whose names
// therefore tell which materials are skin.

#include "avatar/Avatar.h"
#include "avatar/dress/DressTables.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "base/Random.h"
#include "data/player/PlayerInfo.h"
#include "system/InstanceMgr.h"
#include "system/render/MeshRes.h"

namespace {

// The two names are kept apart because one does not always follow from the other: the man's plain
// face is 900001_man_face.dds, but his other tones are built from M_Basic_face.
struct SkinTexture {
    std::string_view plain;  ///< The file of tone 0.
    std::string_view stem;   ///< Of the other tones' files.
};

// The face comes first.
constexpr SkinTexture kFemaleSkin[] = {
    {"W_Basic_face.dds", "W_Basic_face"},     {"W_Basic_Coat2.dds", "W_Basic_Coat2"},
    {"W_Basic_Coat2 .dds", "W_Basic_Coat2"},  {"W_Basic_Pants.dds", "W_Basic_Pants"},
    {"W_Basic_Pants2.dds", "W_Basic_Pants2"},
};
constexpr SkinTexture kMaleSkin[] = {
    {"900001_man_face.dds", "M_Basic_face"},
    {"M_Basic_Coat.dds", "M_Basic_Coat"},
    {"M_Basic_Pants.dds", "M_Basic_Pants"},
};

/// Empty for the plain face.
constexpr std::string_view kFaceStems[CAvatar::kFaceCount] = {
    "",          "001yanwu",    "002xuanwo", "003pingy",  "004biansu",  "005shanshuo",      "",
    "009bolang", "007shangyin", "008xiayin", "010luansu", "011qingxie", "012jingzhongzhao", "013zhuanjia",
    "014fanshi", "015shengdun",
};

/// The later slots hold accessories that show no skin.
constexpr size_t kTonedSlotCount = 15;

/// How long each step waits before it shows its picture. The first wait is drawn anew for every blink.
constexpr std::array<uint32_t, 4> kBlinkPeriods = {4000, 1000, 100, 50};
// Together these give pauses from 3000 to 3999.
constexpr uint32_t kLeastBlinkPause = 3000;
constexpr uint32_t kBlinkPauseSpread = 1000;

bool IsTone(int tone) {
    return tone >= 0 && tone < CAvatar::kToneCount;
}

bool IsFace(int face) {
    return face >= 0 && face < CAvatar::kFaceCount;
}

std::span<const SkinTexture> SkinOf(bool male) {
    if (male) return kMaleSkin;
    return kFemaleSkin;
}

// The stem W_Basic_face gives W_Basic_face.dds for tone 0 and W_Basic_face_2.dds for tone 2.
std::string TonedFile(std::string_view stem, int tone) {
    return tone == 0 ? Format("%s.dds", stem) : Format("%s_%d.dds", stem, tone);
}

std::string SkinFile(const SkinTexture& skin, int tone) {
    return tone == 0 ? std::string(skin.plain) : TonedFile(skin.stem, tone);
}

std::string FaceFile(int tone, int face, bool male) {
    return kFaceStems[face].empty() ? SkinFile(SkinOf(male).front(), tone) : TonedFile(kFaceStems[face], tone);
}

CTextureRef LoadTexture(std::string_view name) {
    return CTextureRef(CTextureMgr::Get().LoadTexture(name));
}

}  // namespace

// Textures are added in the order of the skin table, so that entry i belongs to row i;
// ApplySkinTextures depends on this. Two rows of the woman's table share a stem, and each still
// gets its own entry.
void CAvatar::LoadSkinTextures(int tone, int face, bool male) {
    m_skinTextures.push_back(LoadTexture(FaceFile(tone, face, male)));
    // The rest of the body has tone 0 by itself.
    if (tone == 0) return;
    for (const SkinTexture& skin : SkinOf(male).subspan(1)) m_skinTextures.push_back(LoadTexture(SkinFile(skin, tone)));
}

void CAvatar::ApplySkinTextures(size_t slotCount, bool male) {
    // Only as many rows as have textures: just the face at tone 0, the whole table otherwise.
    const auto skins = SkinOf(male).first(m_skinTextures.size());
    for (const auto& part : std::span(m_pParts).first(slotCount)) {
        if (!part) continue;
        CMeshRes& mesh = *part->GetMesh();
        for (size_t material = 0; material < mesh.GetMaterialCount(); ++material) {
            for (size_t i = 0; i < skins.size(); ++i) {
                // Compares the name stored in the mesh, not the texture now shown, so a material
                // is still recognised after it has been swapped.
                if (!Gbk::EqualNoCase(mesh.GetMaterial(material)->name, skins[i].plain)) continue;
                part->SetMaterialTexture(material, m_skinTextures[i]);
            }
        }
    }
}

// The parts let go of their swaps before the references are dropped. The textures of single parts
// go too, so whoever set one with SetPartTexture has to set it again.
void CAvatar::ReleaseSkinTextures() {
    for (const auto& part : m_pParts) {
        if (part) part->RemoveTextureSwaps();
    }
    m_skinTextures.clear();
    for (CTextureRef& texture : m_partTextures) texture = {};
}

void CAvatar::SetSkinTone(int tone, bool male) {
    ReleaseSkinTextures();
    // For tone 0 the release was enough, as the meshes' own textures are that tone. An invalid
    // tone ends the same way.
    if (tone == 0 || !IsTone(tone)) return;
    LoadSkinTextures(tone, 0, male);
    ApplySkinTextures(kTonedSlotCount, male);
}

void CAvatar::SetFaceTexture(int tone, int face, bool male) {
    // Held until the new ones are, so that what both need is not read again.
    const std::vector<CTextureRef> previous = std::exchange(m_skinTextures, {});
    // Done before the check, so an invalid tone or face leaves the avatar with the meshes' own
    // textures.
    ReleaseSkinTextures();
    if (!IsTone(tone) || !IsFace(face)) return;

    // The new set is complete before it replaces the old one, so pictures found in both stay
    // loaded. Showing another face later leaves this set alone.
    if (face == 0) {
        std::vector<CTextureRef> faces;
        for (int each = 0; each < kFaceCount; ++each) faces.push_back(LoadTexture(FaceFile(tone, each, male)));
        m_faceTextures = std::move(faces);
    }
    LoadSkinTextures(tone, face, male);
    // Covers every slot, while SetSkinTone stops before slot 15.
    ApplySkinTextures(PartSlot::kCount, male);
}

// Has to follow SetFaceTexture, which strips the swaps from all parts, the expression included.
void CAvatar::ShowExpressionFace(const CPlayerInfo& player, int face) {
    CModelInstance* expression = GetPart(PartSlot::kExpression);
    if (face == 0 || !expression || !IsFace(face) || !IsTone(player.m_bySkinTone)) return;
    // Happens before the item is checked, so an expression without toned textures goes back to its
    // own picture.
    expression->RemoveTextureSwaps();
    if (!GetDressTable()[player.m_anEquip[PartSlot::kExpression]].toneSwap) return;
    SetPartTexture(PartSlot::kExpression, FaceFile(player.m_bySkinTone, face, player.m_bySex == kMale));
}

void CAvatar::SetPartTexture(size_t slot, std::string_view name) {
    CModelInstance* part = GetPart(slot);
    if (!part || name.empty()) return;
    m_partTextures[slot] = LoadTexture(name);
    // Sends the part's other materials back to the mesh's textures, so that no swap from an
    // earlier skin tone remains beside the new picture.
    part->RemoveTextureSwaps();
    part->SetTexture(m_partTextures[slot]);
}

void CAvatar::StartBlinking(int tone, bool male) {
    ReleaseBlinkTextures();
    if (!IsTone(tone)) return;
    const char* sex = male ? "M" : "W";
    // Built from the stem even for tone 0, so a man's open eyes come from M_Basic_face.dds and not
    // from the plain file.
    const std::string open = TonedFile(SkinOf(male).front().stem, tone);
    // Four pictures for the four entries of kBlinkPeriods. UpdateBlink uses one index for both, so
    // the two counts must stay equal.
    for (const std::string& name :
         {open, Format("%s_Blink_%d_0.dds", sex, tone), Format("%s_Blink_%d_1.dds", sex, tone), open}) {
        m_blinkTextures.push_back(LoadTexture(name));
    }
    m_blinkPeriods = kBlinkPeriods;
    m_blinkIndex = 0;
    m_blinkStamp = LocalTime().Now();
    m_bHasBlink = m_bBlinkOn = true;
}

void CAvatar::ReleaseBlinkTextures() {
    m_blinkTextures.clear();
    m_bHasBlink = false;
}

// One step per elapsed wait: after the pause the open face is shown, 1000 later the first blink
// picture, 100 later the second, and 50 later the open face again. Then the next pause begins.
void CAvatar::UpdateBlink() {
    if (!m_bHasBlink || !m_bBlinkOn || m_blinkTextures.empty()) return;
    if (!LocalTime().CheckElapsed(m_blinkStamp, m_blinkPeriods[m_blinkIndex], true)) return;
    // Drawn as step 0 ends, so the new value counts from the next round and the first pause is
    // always 4000. A random 2468 gives 1234 % 1000 + 3000 = 3234.
    if (m_blinkIndex == 0) m_blinkPeriods[0] = (SharedRandom() >> 1) % kBlinkPauseSpread + kLeastBlinkPause;
    // Without a face part the steps still run on, so a face put on later joins in at the current
    // step.
    if (CModelInstance* face = GetPart(PartSlot::kFace)) face->SetTexture(m_blinkTextures[m_blinkIndex]);
    m_blinkIndex = (m_blinkIndex + 1) % m_blinkTextures.size();
}
