/*
 * Runs a photo booth in which two players dress, pose and place their figures before the host
 * takes the picture. The player's own changes go out as requests: clothes, poses, mirroring and
 * the background are drawn once the server acknowledges them, while moves and turns show at once.
 * The partner's changes arrive as messages and are applied to m_partner, so each client keeps both
 * figures up to date. Load binds the controls and message handlers first, then builds the figures
 * and fills the item thumbnails when the item catalogue is ready. The figures' stored state is
 * what DrawPreview renders and what MakePhoto packs into the photo request.
 */
#include "dialog/house/PhotoSticker.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/ChatSysMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfo.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "net/msg/LoveHouse.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"

namespace {

// The constructor loads the pictures and the destructor unloads them under this same name, so the
// two calls must stay paired.
constexpr std::string_view kPictures = "PhotoSticker\\";
constexpr int kShutterSound = 294;
constexpr uint32_t kPreviewWidth = 408, kPreviewHeight = 280;
// View offsets for the two figures, the host's to the left. Moves add to them, and the photo
// request carries the result.
constexpr Vec3 kHostPlace{-13, -5, 0}, kPartnerPlace{23, -5, 0};

/// What the category buttons browse, by the number in their data text, and the part slot that it dresses.
struct Category {
    int32_t code;
    int32_t slot;
};
// The position in this table is the number that ChooseCategory receives: number 0 browses 2000 and
// dresses slot 2, number 3 browses 4000 and dresses slot 4. Reordering the rows would therefore
// change what the buttons do.
constexpr std::array<Category, 11> kCategories{{{2000, 2},
                                                {3000, 3},
                                                {5000, 5},
                                                {4000, 4},
                                                {7000, 7},
                                                {1000, 1},
                                                {6000, 6},
                                                {9000, 0},
                                                {18000, 8},
                                                {17000, 9},
                                                {19000, 11}}};
/// Buttons that the booth does not offer.
constexpr std::array kHiddenCategories{4, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Indices into a figure's items and base parts. A one-piece covers the top and trousers slots
// together, and an expression may take over the face slot, so Wear treats these pairs specially.
constexpr size_t kTopSlot = 2, kTrousersSlot = 3, kExpressionSlot = 6, kFaceSlot = 0;

// A one-piece has one part kind for men and another for women, offset by kWoman, and both must
// match.
bool IsOnePiece(int32_t partKind) {
    return partKind == PartKind::kOnePiece || partKind == PartKind::kOnePiece + PartKind::kWoman;
}

/// What the mall sells for M coins in that category, to the gender's figures.
const ItemList* ListOf(int32_t category, uint8_t sex) {
    // The gender is added to the category code to get the mall's tab. Null comes back when there
    // is no such tab or no list for it, and callers treat null as an empty list.
    const auto kind = CategoryOfTab(category + sex);
    return kind ? CItemInfoMgr::Get().Lists().FindItemList(CategoryKey(*kind, Currency::MCoins)) : nullptr;
}

/// A button's data text names what it stands for.
int NumberOf(const CtlHandle<>& button, int otherwise) {
    // The fallback serves only a button that the layout lacks. A button whose text is not a number
    // gives 0, as atoi does.
    return button ? std::atoi(button.Get()->GetTagText().c_str()) : otherwise;
}

// Meant for steps of one: with a count of 25, -1 becomes 24 and 25 becomes 0. A value further
// below zero would also land on the last one.
int32_t Wrap(int32_t value, int32_t count) {
    return value < 0 ? count - 1 : value % count;
}

}  // namespace

bool CPhotoSticker::Figure::IsMale() const {
    return record->IsMale();
}

// Both records are kept as pointers and read for as long as the dialog runs, so they must outlive
// it. The number of poses to step through depends on the player's own gender.
CPhotoSticker::CPhotoSticker(bool host, const CPlayerInfo& own, const CPlayerInfo& partner)
    : CDlgBase({.layout = "PhotoSticker\\PhotoSticker.xml"}),
      m_bHost(host),
      m_own{.record = &own},
      m_partner{.record = &partner},
      m_nPoseCount(own.m_bySex == kMale ? 25 : 27) {
    CUIPicMgr::Get().LoadPics(kPictures);
}

CPhotoSticker::~CPhotoSticker() {
    // TryGet, because the picture manager may already be gone when the dialog is destroyed.
    if (CUIPicMgr* pictures = CUIPicMgr::TryGet()) pictures->UnloadPics(kPictures);
}

void CPhotoSticker::Load() {
    // The target that DrawPreview renders the figures into; m_preview is the same texture in the
    // form a label can show.
    m_previewTexture =
        CTextureRef(CTextureMgr::Get().CreateTexture("Ps_Photo_preview", kPreviewWidth, kPreviewHeight, true));
    m_preview = CTextureMgr::Get().FillPictureRect(m_previewTexture);
    BindControls();
    {
        // The backgrounds come from the UI pack. The scope ends with this block, before
        // BuildFigure opens the players' pack for the models.
        const CPackScope pack(kUiPack);
        for (int i = 0; i < kBackgroundCount; ++i) {
            m_backgrounds[i] = CTextureMgr::Get().LoadPicture(Format("Datas\\UI\\PhotoSticker\\PS_BG_%d.png", i));
            // A texture reference is kept next to each picture, for as long as the dialog may show
            // it.
            m_backgroundTextures[i] = CTextureRef(m_backgrounds[i].texture);
        }
    }

    // The inviter stands on the left on both clients.
    BuildFigure(m_bHost ? m_own : m_partner, "Avt_Host", kHostPlace);
    BuildFigure(m_bHost ? m_partner : m_own, "Avt_Partner", kPartnerPlace);
    // Only the own figure turns with the mouse here; the partner's is turned by BoothPartnerTurn.
    m_own.view.With([this](Ctl2D::CCtlAvtShow& view) {
        view.m_bMouseRotation = true;
        Listen(view.OnClick, [this] { SendTurn(); });
    });
    // Needs the models that BuildFigure has just attached, since PlayPose does nothing without
    // one.
    PlayPose(m_own);
    PlayPose(m_partner);
    Find<Ctl2D::CCtlLabel>("lbl_Pose").SetTextF("动作 %d", m_own.pose);

    // Registered even when the catalogue is ready, which does no harm because OnCatalogueReady
    // acts only while m_bWaiting is set.
    Listen(CItemInfoMgr::Get().ReadyListeners(), [this] { OnCatalogueReady(); });
    if (CItemInfoMgr::Get().IsReady()) {
        m_pItems = ListOf(m_nCategory, m_own.record->m_bySex);
        FillThumbnails(0);
        const int size = m_pItems ? static_cast<int>(m_pItems->size()) : 0;
        Find<Ctl2D::CCtlScrollBar>("scl_scroll").Call(&Ctl2D::CCtlScrollBar::SetRange, 0, size);
    } else {
        // Given up, a late catalogue closes no box that has opened since.
        WaitForServer("请稍候……", [this] { m_bWaiting = false; });
        // Tells OnCatalogueReady that the message box on screen is this dialog's wait, and so is
        // its to close.
        m_bWaiting = true;
    }
    ShowBackground();
}

void CPhotoSticker::BindControls() {
    Find("Window");
    HideCtrl("preview");
    OnClick("btn_Preview", [this] { DrawPreview(); });
    OnClick("btn_Preview_close", [this] {
        // Undoes the two steps of DrawPreview, which locks the main window while the preview is
        // open.
        EnableCtrl("Window");
        HideCtrl("preview");
    });
    Find("lbl_Avt_photo");
    Find("lbl_Avt_photo_BG");
    OnClick("btn_TakePhoto", [this] { TakePhoto(); });
    OnClick("btn_exit", [this] { Leave(); });

    m_chat.Attach({.edit = "edtbox_Text",
                   .mainList = "txtlst_ChatList",
                   .modes = false,
                   .expressionButton = "expression1",
                   .hornButton = "btn_sendText",
                   .frameWindow = "Win_Chat",
                   .booth = true});
    CChatSysMgr::Get().AttachControls(m_chat);

    OnClick("btn_PosNext", [this] { StepPose(1); });
    OnClick("btn_PosPrev", [this] { StepPose(-1); });
    // Only the host picks the background. The partner's buttons are disabled and the choice
    // arrives as BoothPartnerBackground.
    OnClick("btn_BGNext", [this] { StepBackground(1); }).SetEnabled(m_bHost);
    OnClick("btn_BGPrev", [this] { StepBackground(-1); }).SetEnabled(m_bHost);
    // Mirrored, the figure's left is the view's right.
    OnClick("btn_avt_left", [this] { Move({m_own.mirrored ? 1.0f : -1.0f, 0, 0}); });
    OnClick("btn_avt_right", [this] { Move({m_own.mirrored ? -1.0f : 1.0f, 0, 0}); });
    OnClick("btn_avt_up", [this] { Move({0, 1, 0}); });
    OnClick("btn_avt_down", [this] { Move({0, -1, 0}); });
    // Out and in move the figure along the view's depth, so mirroring does not matter to them as
    // it does to left and right.
    OnClick("btn_avt_out", [this] { Move({0, 0, 1}); });
    OnClick("btn_avt_in", [this] { Move({0, 0, -1}); });
    OnClick("btn_avt_Reverse", [this] { ToggleMirror(); });
    Find("lbl_Pose");

    // The position counts items, not pages: it is the index shown by the first thumbnail. At
    // position 6 thumbnail 0 shows item 6, and one line step leads to item 9.
    const auto scroll = Find<Ctl2D::CCtlScrollBar>("scl_scroll").With([](Ctl2D::CCtlScrollBar& bar) {
        bar.SetLineStep(3);
        bar.SetPageSize(kThumbnails);
        bar.EnableMouseWheel(true);
    });
    Listen(scroll, &Ctl2D::CCtlScrollBar::OnPosChanged, [this](Ctl2D::CCtlBase*, int position) {
        m_nFirstThumbnail = position;
        FillThumbnails(position);
    });
    for (int i = 0; i < kThumbnails; ++i) {
        Find<Ctl2D::CCtlAvtShow>(Format("avt_normal_%d", i));
        const auto button = Find(Format("btn_normal_%d", i));
        // The button's number is read once, while binding, and kept in the handler.
        OnClick(button, [this, thumbnail = NumberOf(button, i)] { TryOn(thumbnail); });
    }
    for (int i = 0; i < kCategoryButtons; ++i) {
        const auto button = Find(Format("btn_%d", i));
        // The check marks go by the button's place in the layout, the category by the number in
        // its data text; the two need not agree. Clearing the other buttons makes the group behave
        // like radio buttons.
        OnClick(button, [this, i, number = NumberOf(button, i)] {
            for (int other = 0; other < kCategoryButtons; ++other)
                Find<Ctl2D::CCtl3StateButton>(Format("btn_%d", other)).SetChecked(other == i);
            ChooseCategory(number);
        });
    }
    // These are the numbers in the control names, not those in the data text that index
    // kCategories.
    for (const int hidden : kHiddenCategories) HideCtrl(Format("btn_%d", hidden));

    OnMessage<BoothDressAck>([this](const BoothDressAck& ack) {
        if (ack.result == 0) Wear(m_own, m_nPartSlot, m_nChosenItem);
    });
    // The slot and the item come from the other client, and Wear checks the slot before using it.
    OnMessage<BoothPartnerDress>(
        [this](const BoothPartnerDress& dress) { Wear(m_partner, dress.slot, dress.itemCode); });
    OnMessage<BoothPoseAck>([this](const BoothPoseAck& ack) {
        if (ack.result == 0) PlayPose(m_own);
        Find<Ctl2D::CCtlLabel>("lbl_Pose").SetTextF("动作%d", m_own.pose);
    });
    OnMessage<BoothPartnerPose>([this](const BoothPartnerPose& pose) {
        // The partner's poses run as far as their own gender's list.
        if (pose.value < 0 || pose.value >= (m_partner.IsMale() ? 25 : 27)) return;
        m_partner.pose = pose.value;
        PlayPose(m_partner);
    });
    OnMessage<BoothBackgroundAck>([this](const BoothBackgroundAck& ack) {
        if (ack.result == 0) ShowBackground();
    });
    OnMessage<BoothPartnerBackground>([this](const BoothPartnerBackground& background) {
        // The value becomes an index into m_backgrounds, so a number outside the list is dropped
        // before it is stored.
        if (background.value < 0 || background.value >= kBackgroundCount) return;
        m_nBackground = background.value;
        ShowBackground();
    });
    OnMessage<BoothPhotoAck>([this](const BoothPhotoAck& ack) {
        // The new photo is requested at once, while the dialog stays until the player confirms the
        // notice.
        if (ack.result == BoothPhotoAck::kTaken) {
            Notice("照片拍摄成功,已经挂在爱的小屋相框中。", [this] { SetClosed(); });
            FetchHousePhoto();
        } else if (ack.result == BoothPhotoAck::kTooPoor) {
            Notice("您的余额不足，照片拍摄失败");
        }
    });
    // The partner's side of a photo: the shutter is played here because TakePhoto plays it only
    // for the host.
    OnMessage<BoothPhotoTaken>([this] {
        Notice("对方已退出大头贴模式", [this] { SetClosed(); });
        PlaySE(kShutterSound);
        FetchHousePhoto();
    });
    OnMessage<BoothPartnerMove>([this](const BoothPartnerMove& move) {
        // Kept as well as shown, because MakePhoto takes the position from the figure and not from
        // its view.
        m_partner.position = move.value;
        m_partner.view.Call(&Ctl2D::CCtlAvtShow::SetViewOffset, move.value.x, move.value.y, move.value.z);
    });
    OnMessage<BoothMirrorAck>([this](const BoothMirrorAck& ack) {
        if (ack.result == 0) m_own.view.Call(&Ctl2D::CCtlAvtShow::SetMirrorMotion, m_own.mirrored);
    });
    OnMessage<BoothPartnerMirror>([this](const BoothPartnerMirror& mirror) {
        m_partner.mirrored = mirror.value != 0;
        m_partner.view.Call(&Ctl2D::CCtlAvtShow::SetMirrorMotion, m_partner.mirrored);
    });
    // The turn is not stored in the figure: it goes into the view's orbit, where MakePhoto reads
    // it back. Pitch, yaw and zoom travel as x, y and z, in the order that SendTurn packs them.
    OnMessage<BoothPartnerTurn>([this](const BoothPartnerTurn& turn) {
        m_partner.view.Call(
            &Ctl2D::CCtlAvtShow::SetOrbit,
            Ctl2D::CCtlAvtShow::Orbit{.pitch = turn.value.x, .yaw = turn.value.y, .zoom = turn.value.z});
    });
    OnMessage<BoothLeaveAck>([this] { SetClosed(); });
    OnMessage<BoothPartnerLeft>([this] { SetClosed(); });
    OnMessage<LoveHousePartnerLeave>([this] { Notice("对方已经不在爱的小屋内，点确定退出", [this] { SetClosed(); }); });
}

// Sets up one figure from its player's record. The view handle is found first, since everything
// drawn goes through it; the state is filled in even if the layout has no such view.
void CPhotoSticker::BuildFigure(Figure& figure, std::string_view view, Vec3 position) {
    figure.view = Find<Ctl2D::CCtlAvtShow>(view);
    figure.position = position;
    // A copy, so clothes tried on in the booth do not change the player's record.
    figure.items = figure.record->m_anEquip;
    // An empty slot is ruled out before its code is used to look up the dress table. The flag
    // tells Wear that the top and trousers are a single piece.
    figure.suit = std::ranges::any_of(
        figure.items, [](int32_t code) { return code != kNoItem && IsOnePiece(GetDressTable()[code].partKind); });
    figure.view.With([&](Ctl2D::CCtlAvtShow& show) {
        show.SetLayoutMode(ShowLayout::Still);
        show.SetViewScale(1.0f);
        show.SetViewOffset(position.x, position.y, position.z);
        // The players' pack is open while the avatar is created, as it is in Wear when meshes are
        // exchanged.
        const CPackScope pack(AvatarPack::kPlayers);
        show.AttachModel(CreateAvatar(*figure.record), figure.IsMale());
    });
}

// Plays the figure's current pose from its gender's list. A missing view, model or motion leaves
// the figure as it is.
void CPhotoSticker::PlayPose(Figure& figure) const {
    Ctl2D::CCtlAvtShow* view = figure.view.Get();
    CAvatar* model = view ? view->GetModel() : nullptr;
    if (!model) return;
    if (auto motion =
            CMotionDb::Get().GetMotion(MotionList::kPhotoPose, static_cast<size_t>(figure.pose), figure.IsMale()))
        model->PlayMotion(std::move(motion), false, false);
}

// Puts the picture on both the stage and the chooser. m_nBackground must be a valid index, which
// StepBackground ensures by wrapping and the partner's handler by its range check.
void CPhotoSticker::ShowBackground() const {
    for (const char* label : {"lbl_AvtBg", "lbl_AvtBg_chose"})
        Find(label).SetBackgroundFrames({m_backgrounds[m_nBackground]});
}

void CPhotoSticker::OnCatalogueReady() {
    // The exchange reads and clears the flag in one step, so a second notification, or one that
    // comes after the wait was given up, does nothing.
    if (!std::exchange(m_bWaiting, false)) return;
    CQelUIMgr::Get().CloseMessageBox();
    Find<Ctl2D::CCtl3StateButton>("btn_0").SetChecked(true);
    ChooseCategory(0);
}

void CPhotoSticker::ChooseCategory(int number) {
    // A number beyond the table is ignored and the current category stays.
    if (number < 0 || number >= static_cast<int>(kCategories.size())) return;
    m_nCategory = kCategories[number].code;
    m_nPartSlot = kCategories[number].slot;
    m_pItems = ListOf(m_nCategory, m_own.record->m_bySex);
    // Back to the top of the new list. The thumbnails are filled directly here, so they do not
    // depend on the scroll bar reporting a change.
    m_nFirstThumbnail = 0;
    FillThumbnails(0);
    const int size = m_pItems ? static_cast<int>(m_pItems->size()) : 0;
    Find<Ctl2D::CCtlScrollBar>("scl_scroll").With([&](Ctl2D::CCtlScrollBar& bar) {
        // The highest position is the last item's index: 40 items give 0 to 39. An empty list
        // gives 0 to 0 instead of an end below the start.
        bar.SetRange(0, std::max(size - 1, 0));
        bar.SetPos(0);
    });
}

// Shows consecutive items from `first` on. With 20 items and `first` at 18, thumbnails 0 and 1
// show items 18 and 19 and the rest stay blank, since each view is cleared before it is filled.
void CPhotoSticker::FillThumbnails(int first) {
    const bool male = m_own.IsMale();
    for (int i = 0; i < kThumbnails; ++i) {
        Find<Ctl2D::CCtlAvtShow>(Format("avt_normal_%d", i)).With([&](Ctl2D::CCtlAvtShow& view) {
            view.Clear();
            view.SetHighlightPart(Ctl2D::CCtlAvtShow::kNoHighlight);
            view.SetLayoutMode(ShowLayout::Item);
            const size_t index = static_cast<size_t>(first + i);
            // The sign of `first` is tested as well, because a negative number turns into a huge
            // one in the cast to size_t.
            if (m_pItems && first >= 0 && index < m_pItems->size()) view.ShowItem((*m_pItems)[index]->code, male);
        });
    }
}

// Asks to wear the item behind a thumbnail: with the list scrolled to 6, thumbnail 2 is item 8.
// The figure changes only when BoothDressAck reports 0. A click on a blank thumbnail is ignored.
void CPhotoSticker::TryOn(int thumbnail) {
    const size_t index = static_cast<size_t>(m_nFirstThumbnail + thumbnail);
    if (!m_pItems || index >= m_pItems->size()) return;
    m_nChosenItem = (*m_pItems)[index]->code;
    Send(BoothDressReq{.slot = m_nPartSlot, .itemCode = m_nChosenItem});
}

// Puts an item on a figure and settles the slots that it affects. The order matters: an old
// one-piece is taken apart first, then the new mesh goes on, and the skin tone is applied last,
// over the finished set of parts.
void CPhotoSticker::Wear(Figure& figure, int32_t slot, int32_t code) {
    // The other booth may name any slot: only the figure's own are dressed.
    if (slot < 0 || slot >= static_cast<int32_t>(kAvatarSlotCount) || code == kNoItem) return;
    const CPackScope pack(AvatarPack::kPlayers);
    const auto part = static_cast<size_t>(slot);
    Ctl2D::CCtlAvtShow* view = figure.view.Get();
    const DressRecord& dress = GetDressTable()[code];
    // Replacing either half of a one-piece leaves the other half bare, so that slot gets the
    // record's base item. With a one-piece on, a new top in slot 2 brings base trousers back to
    // slot 3.
    if (figure.suit && (part == kTopSlot || part == kTrousersSlot)) {
        WearBaseItem(figure, part == kTopSlot ? kTrousersSlot : kTopSlot);
        figure.suit = false;
    }
    // Comes after the step above: when one one-piece replaces another, the trousers just restored
    // are removed again and the flag ends up true.
    if (IsOnePiece(dress.partKind)) {
        if (view) view->SetPartMesh(static_cast<int>(kTrousersSlot), "", false, kNoItem);
        figure.suit = true;
    }
    if (view) view->SetPartMesh(slot, dress.model, HasScrollingTexture(code), code);
    figure.items[part] = code;
    // An expression marked toneSwap takes the place of the face, so the face slot's mesh is
    // emptied. Any other expression needs the base face beneath it, which an earlier one may have
    // removed.
    if (part == kExpressionSlot) {
        if (!dress.toneSwap) {
            WearBaseItem(figure, kFaceSlot);
        } else if (view) {
            const int32_t base = figure.record->m_anBasePart[kFaceSlot];
            view->SetPartMesh(static_cast<int>(kFaceSlot), "", HasScrollingTexture(base), base);
        }
    }

    CAvatar* model = view ? view->GetModel() : nullptr;
    if (!model) return;
    const uint8_t tone = figure.record->m_bySkinTone;
    // The figure's general tone is set before the loop gives the marked items their own texture
    // for that tone.
    model->SetSkinTone(tone, figure.IsMale());
    for (size_t i = 0; i < figure.items.size(); ++i) {
        if (figure.items[i] == kNoItem) continue;
        const DressRecord& worn = GetDressTable()[figure.items[i]];
        // An item may have fewer textures than there are tones: with three textures, tone 3 is
        // skipped instead of reading past the end.
        if (worn.toneSwap && tone < worn.toneTextures.size()) model->SetPartTexture(i, worn.toneTextures[tone]);
    }
}

// Returns a slot to what the player's record has as its base part. Where the record has none, an
// empty model name is passed and the dress table is not asked. It opens no pack itself and relies
// on the scope held by Wear.
void CPhotoSticker::WearBaseItem(Figure& figure, size_t slot) {
    const int32_t base = figure.record->m_anBasePart[slot];
    const std::string model = base == kNoItem ? std::string() : GetDressTable()[base].model;
    figure.view.Call(&Ctl2D::CCtlAvtShow::SetPartMesh, static_cast<int>(slot), std::string_view(model),
                     HasScrollingTexture(base), base);
}

// The number advances and wraps here, and the motion starts when the acknowledgement arrives. From
// the last of 27 poses, 26, the next step leads to 0.
void CPhotoSticker::StepPose(int step) {
    m_own.pose = Wrap(m_own.pose + step, m_nPoseCount);
    Send(BoothPoseReq{m_own.pose});
}

// The label is redrawn by the acknowledgement's handler, which reads the index stored here.
void CPhotoSticker::StepBackground(int step) {
    m_nBackground = Wrap(m_nBackground + step, kBackgroundCount);
    Send(BoothBackgroundReq{m_nBackground});
}

// Shown at once without waiting for an answer. The whole position is sent instead of the step, so
// the receiver can set it without knowing the earlier one.
void CPhotoSticker::Move(Vec3 by) {
    m_own.position += by;
    m_own.view.Call(&Ctl2D::CCtlAvtShow::SetViewOffset, m_own.position.x, m_own.position.y, m_own.position.z);
    Send(BoothMoveReq{m_own.position});
}

// The view has already turned the figure with the mouse; this only reports the resulting orbit.
void CPhotoSticker::SendTurn() const {
    const Ctl2D::CCtlAvtShow* view = m_own.view.Get();
    if (!view) return;
    const Ctl2D::CCtlAvtShow::Orbit& orbit = view->GetOrbit();
    Send(BoothTurnReq{Vec3{orbit.pitch, orbit.yaw, orbit.zoom}});
}

// Stores the new state and sends it; the view is mirrored when BoothMirrorAck reports 0.
void CPhotoSticker::ToggleMirror() {
    m_own.mirrored = !m_own.mirrored;
    Send(BoothMirrorReq{static_cast<uint8_t>(m_own.mirrored)});
}

// Renders both figures into the preview texture, then lays that label over one with the chosen
// background. The inner block matters: its scopes end before the texture is shown, giving back
// first the render target and then the saved render states.
void CPhotoSticker::DrawPreview() {
    DisableCtrl("Window");
    ShowCtrl("preview");
    {
        CRenderSysD3D& renderer = CRenderSysD3D::Get();
        const CRenderStateScope states;
        const CRenderTargetScope target(m_previewTexture);
        // If the texture could not be made the target, nothing is drawn.
        if (target) {
            renderer.GetDefaultBlock().Apply();
            const DeviceLight light{.diffuse = {1, 1, 1, 1}, .specular = {0, 0, 0, 0}, .direction = {0.3f, -0.5f, 1}};
            renderer.SetLight(0, &light);
            renderer.SetAmbient(110, 110, 110);
            renderer.SetNormalizeNormals(true);
            renderer.SetViewMatrix(Matrix::LookAt({0, 0, -120}, {0, 0, 0}, {0, 1, 0}));
            // A parallel projection, so depth does not change a figure's size. The 128 by 87 field
            // has nearly the shape of the 408 by 280 texture, about 1.47 against 1.46, which keeps
            // the figures from looking stretched.
            renderer.SetProjMatrix(Matrix::Ortho(128, 87, 5, 75000));
            // Cleared to zero, alpha included, so the background label shows wherever no figure is
            // drawn.
            renderer.Clear(ClearFlags::All, 0, 1.0f);
            for (const Figure* figure : {&m_own, &m_partner}) {
                if (const Ctl2D::CCtlAvtShow* view = figure->view.Get(); view && view->GetModel())
                    view->GetModel()->RenderParts();
            }
            // Takes away the light that was set for the preview, so it does not stay on for later
            // drawing.
            renderer.SetLight(0, nullptr);
        }
    }
    Find("lbl_Avt_photo").SetBackgroundFrames({m_preview}).Show();
    Find("lbl_Avt_photo_BG").SetBackgroundFrames({m_backgrounds[m_nBackground]});
}

void CPhotoSticker::TakePhoto() {
    if (!m_bHost) return Notice("摆好POSE后，通知邀请者进行拍摄哦");
    Ask(MessageKind::OkCancel, "拍摄照片并张贴至爱的小屋需要100M币 确定要拍摄吗？", [this] {
        // The request is built when the player confirms, so it holds the figures as they stand
        // then. The shutter sounds on sending, before the server's answer is known.
        CSecurityPassword::Get().Send(MakePhoto());
        PlaySE(kShutterSound);
    });
}

// Collects the background and the full state of both figures, enough to rebuild the scene without
// an image. Position, pose, mirroring and clothes come from the figure, the turn from its view,
// and the body data from the player's record.
BoothPhotoReq CPhotoSticker::MakePhoto() const {
    BoothPhotoReq request;
    HousePhoto& photo = request.photo;
    photo.background = m_nBackground;
    const auto describe = [](const Figure& figure, HousePhoto::Figure& into) {
        into.position = figure.position;
        // Without a view the turn keeps the request's initial value.
        if (const Ctl2D::CCtlAvtShow* view = figure.view.Get()) {
            const Ctl2D::CCtlAvtShow::Orbit& orbit = view->GetOrbit();
            into.turn = {orbit.pitch, orbit.yaw, orbit.zoom};
        }
        into.mirrored = figure.mirrored;
        into.pose = figure.pose;
        into.items = figure.items;
        into.sex = figure.record->m_bySex;
        into.bodySize = figure.record->m_byBodySize;
        into.skinTone = figure.record->m_bySkinTone;
    };
    // Only the host takes photos, so the own figure is the host's.
    describe(m_own, photo.host);
    describe(m_partner, photo.partner);
    return request;
}

void CPhotoSticker::FetchHousePhoto() {
    Send(LoveHouseInfo{});
    // The photo held so far is marked absent as the house's data is asked for again. There may be
    // no house data object, hence TryGet.
    if (CCohabitHouseData* house = CCohabitHouseData::TryGet()) house->m_photo.present = 0;
}

// Closes without waiting for BoothLeaveAck, so a late or lost answer does not keep the player in
// the booth.
void CPhotoSticker::Leave() {
    Send(BoothLeaveReq{});
    SetClosed();
}
