/*
 * Prepares a dressed figure for each seated player and shows one of them at a time when an item
 * acts. Seat has to run first, as Show gives up when the seat's view holds no model. Show picks
 * the view, sets the face and starts the motion; Update watches that motion and takes the view and
 * the frame away once it has stopped.
 */
#include "state/play/MatchItemAvatars.h"

#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/motion/MotionDb.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "state/play/PlayRules.h"
#include "state/play/PlayScreen.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

/// The figure stands low in its view and near, from the knees up, so that the face of the item can be seen.
constexpr Vec3 kFigureOffset{0, -80, 0};
constexpr float kFigureScale = 4.5f;

}  // namespace

CMatchItemAvatars::CMatchItemAvatars(CPlayScreen& screen) : CUiComponent(screen), m_screen(screen) {
    const auto views = FindAll<CCtlAvtShow>("avttarget%d", static_cast<int>(kSeatCount));
    std::ranges::copy(views, m_views.begin());
    m_frame = Find("itemavtar").Hide();
    for (const auto& view : m_views) view.Hide();
}

void CMatchItemAvatars::Seat() {
    const CPackScope pack(AvatarPack::kPlayers);
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(slot);
        CCtlAvtShow* view = m_views[slot].Get();
        if (!player || !view) continue;
        // The figure wears what the stage shows.
        CPlayerInfo dressed = *player;
        // Only the copy is changed, so the room's own record keeps the equipment the player really
        // has.
        dressed.m_anEquip = StageOutfit(player->m_anEquip, player->m_anBasePart);
        std::unique_ptr<CAvatar> figure = CreateAvatar(dressed);
        if (!figure) continue;
        // Face 0 stands until Show passes an item's kind in its place. This has to come before the
        // figure is moved into the view.
        figure->SetFaceTexture(player->m_bySkinTone, 0, player->IsMale());
        view->Clear();
        view->AttachModel(std::move(figure), player->IsMale());
        view->SetViewOffset(kFigureOffset.x, kFigureOffset.y, kFigureOffset.z);
        view->SetViewScale(kFigureScale);
    }
}

void CMatchItemAvatars::Show(uint8_t slot, uint8_t kind) {
    // Each lookup depends on the one before, so a slot out of range never indexes m_views. A
    // failed lookup returns before the others are hidden, and a portrait already on show stays.
    const CPlayerInfo* player = slot < kSeatCount ? CRoomData::Get().GetPlayer(slot) : nullptr;
    CCtlAvtShow* view = player ? m_views[slot].Get() : nullptr;
    CAvatar* figure = view ? view->GetModel() : nullptr;
    if (!figure) return;
    for (const auto& other : m_views) other.Hide();
    view->SetVisible(true);
    const bool male = player->IsMale();
    figure->SetFaceTexture(player->m_bySkinTone, kind, male);
    figure->PlayMotion(CMotionDb::Get().GetMotion(MotionList::kItemReaction, kind, male), false);
    m_frame.Show();
}

void CMatchItemAvatars::Update() {
    // The results take the portrait away.
    if (m_screen.Phase() == PlayPhase::Over && !std::exchange(m_bOver, true)) m_frame.Hide();
    if (m_screen.Phase() != PlayPhase::Playing || m_screen.IsSpectating()) return;
    // The frame is hidden and then shown again only if a visible figure is still moving, so it
    // goes in the same pass in which the last motion is found to have stopped.
    m_frame.Hide();
    for (const auto& view : m_views) {
        CAvatar* figure = view.IsVisible() ? view.Get()->GetModel() : nullptr;
        if (!figure) continue;
        if (figure->GetMotionPlayer().IsPlaying()) m_frame.Show();
        else view.Hide();
    }
}
