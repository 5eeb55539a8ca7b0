/*
 * Builds a star's figure, starts the waiting motion for its sex and moves the finished model into
 * an avatar control, which then owns it.
 */
#include "avatar/view/StarModel.h"

#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/motion/MotionLists.h"
#include "data/player/PlayerInfo.h"
#include "data/star/SuperStarData.h"
#include "system/files/Pack.h"
#include "system/render/ResourceMgr.h"

bool CreateStarModel(Ctl2D::CCtlAvtShow& view, const StarInfo& star) {
    return ShowStarFigure(view, MakeStarModelFigure(star));
}

bool ShowStarFigure(Ctl2D::CCtlAvtShow& view, const CPlayerInfo& figure) {
    std::unique_ptr<CAvatar> model;
    {
        const CPackScope pack(AvatarPack::kStars);
        model = CreateSimpleAvatar(figure);
    }
    // On failure the control is not touched and keeps what it showed.
    if (!model) return false;
    {
        // Motions have a pack of their own, so the model's scope is closed before this one opens.
        const CPackScope pack(MotionPack::kStars);
        model->PlayMotion(
            CResourceMgr::Get().GetMotion(figure.IsMale() ? "mingxing01_m_wait.mot" : "mingxing02_w_wait.mot"));
    }
    view.AttachModel(std::move(model), figure.IsMale());
    return true;
}
