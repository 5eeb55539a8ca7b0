// How the attachment view shows what a mail carries: the item's code says what it is.

#include <algorithm>

#include "avatar/AvatarPacks.h"
#include "avatar/CodeList.h"
#include "avatar/dress/DressRecords.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/mail/MailDlg.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

using namespace ItemRun;

// Two runs end one code further than the avatar view's.
constexpr CodeRun kTools{100000, 500000};
constexpr CodeRun kPictureOnly{500001, 599999};
constexpr CodeRun kBabyTools{1120000, 1130000};
constexpr size_t kOutfitSlot = 1, kFaceSlot = 9;

/// Props that are shown as another item's mesh; every other code as its own.
constexpr std::pair<CodeRun, int32_t> kPropMeshes[] = {
    {{600000, 619999}, 100400}, {{620000, 629999}, 100796}, {{630000, 639999}, 100798},
    {{640001, 640002}, 100881}, {{640003, 640006}, 100400}, {{641000, 642000}, 100400},
};

int32_t PropMeshOf(int32_t code) {
    for (const auto& [codes, shownAs] : kPropMeshes) {
        if (codes.Has(code)) return shownAs;
    }
    return code;
}

/// Worn where wings are.
const CodeList kWingSlotClothes = {17365, 17368, 17379, 17380, 17537, 17538, 20074, 20075, 20112,
                                   21743, 21744, 22652, 22654, 22658, 22659, 22662, 22663};
constexpr size_t kWingSlot = 8;
constexpr int32_t kHandsKind = 4;
constexpr int32_t kManFace = 900001, kWomanFace = 900007;

/// Part kinds that go into another slot than their number, without their item code.
constexpr std::pair<int32_t, int> kMovedKinds[] = {{50, 2}, {51, 1}, {57, 7}};

/// A piece of clothing alone on the shop figure of the sex that it is made for: gloves on the one that shows hands.
void ShowClothes(CCtlAvtShow& view, int32_t code) {
    const DressRecord& item = GetDressTable()[code];
    const bool male = item.partKind < PartKind::kWoman;
    const int32_t kind = item.partKind % PartKind::kWoman;
    const CPackScope pack(AvatarPack::kPlayers);
    view.SetLayoutMode(ShowLayout::Item);
    if (kind == kHandsKind) view.LoadModel(male ? "mshop0002.hrc" : "wshop0002.hrc", male);
    else view.LoadModel(male ? "mshop0001.hrc" : "wshop0001.hrc", male);
    if (IsPictureClothing(code)) return view.SetOverlayPicture(item.preview);

    // An expression is shown on a face, unless it brings its own skin.
    if (kind == PartKind::kExpression && !item.toneSwap) {
        view.SetPartMesh(0, GetDressTable()[male ? kManFace : kWomanFace].preview, false, 0);
    }
    const bool scroll = HasScrollingTexture(code);
    const auto* moved = std::ranges::find(kMovedKinds, kind, &std::pair<int32_t, int>::first);
    if (moved != std::end(kMovedKinds)) view.SetPartMesh(moved->second, item.preview, scroll, 0);
    else if (IsListed(kWingSlotClothes, code)) view.SetPartMesh(kWingSlot, item.preview, scroll, code);
    else view.SetPartMesh(kind, item.preview, scroll, code);
    if (item.toneSwap && view.GetModel()) view.GetModel()->SetPartTexture(kind, item.toneTextures[0]);
}

}  // namespace

void CMailDlg::EmptyAttachmentView() {
    m_attachment.Call(&CCtlAvtShow::Clear);
    m_attachment.Call(&CCtlAvtShow::SetOverlayPicture, "", "Item2D_Pack\\");
    HideCtrl("SetRcv");
}

bool CMailDlg::PreviewAttachment(int32_t code) {
    EmptyAttachmentView();
    CCtlAvtShow* view = m_attachment.Get();
    if (!view || code == kNoItem) return true;
    const bool male = OwnPlayer() && OwnPlayer()->IsMale();

    if (kTools.Has(code)) {
        view->ShowItem(code, male);
    } else if (kPictureOnly.Has(code)) {
        ShowCtrl("SetRcv");
    } else if (kPets.Has(code)) {
        const CPackScope pack(AvatarPack::kPets);
        view->ShowItem(code, male);
    } else if (kPetHeadPieces.Has(code) || kPetOutfits.Has(code) || kPetFaces.Has(code)) {
        const CPackScope pack(AvatarPack::kPets);
        view->SetLayoutMode(ShowLayout::PetItem);
        if (kPetHeadPieces.Has(code)) {
            view->ShowItem(code, male);
        } else {
            view->LoadModel("chongwu_shop.hrc", false);
            view->WearPetItem(kPetOutfits.Has(code) ? kOutfitSlot : kFaceSlot, code, false, false);
        }
        // These leave the mail marked unread.
        return false;
    } else if (kPetTools.Has(code)) {
        view->SetOverlayPicture(GetPetDressTable()[code].preview);
    } else if (kBabyTools.Has(code)) {
        view->SetOverlayPicture(GetBabyDressTable()[code].models[0]);
    } else if (kClothes.Has(code)) {
        ShowClothes(*view, code);
    } else {
        const CPackScope pack(AvatarPack::kProps);
        view->LoadModel("daoju.hrc", true);
        view->SetLayoutMode(ShowLayout::Item);
        view->SetCloseUp(true);
        view->SetPartMesh(1, GetDressTable()[PropMeshOf(code)].preview, false, 0);
    }
    return true;
}
