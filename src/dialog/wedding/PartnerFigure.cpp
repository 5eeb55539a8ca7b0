#include "dialog/wedding/PartnerFigure.h"

#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/DressInfo.h"
#include "system/files/Pack.h"

namespace {

constexpr int kStandAction = 3;
constexpr std::array<size_t, 4> kBodySlots = {1, 2, 3, 5};

}  // namespace

CPlayerInfo PartnerRecord(const BondPartner& partner) {
    CPlayerInfo player;
    player.m_szName = partner.name;
    player.m_bySex = partner.sex;
    player.m_byBodySize = partner.bodySize;
    for (size_t i = 0; i < kBodySlots.size(); ++i) player.m_anBasePart[kBodySlots[i]] = partner.body[i];
    const IDressInfo* dress = IDressInfo::TryGet();
    for (const int32_t code : partner.items) {
        if (!dress || code == kNoItem) continue;
        if (const std::optional<size_t> slot = PartnerSlotOfKind(dress->GetPartKind(code)))
            player.m_anEquip[*slot] = code;
    }
    player.FillDefaultAvatar();
    return player;
}

void ShowPartnerFigure(Ctl2D::CCtlAvtShow* view, const CPlayerInfo& player) {
    if (!view) return;
    const CPackScope pack(AvatarPack::kPlayers);
    view->Clear();
    view->SetViewOffset(0, -90, 0);
    view->AttachModel(CreateAvatar(player), player.IsMale());
    view->PlayAction(kStandAction, true);
}
