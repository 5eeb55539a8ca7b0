/*
 * Builds hidden gift pictures and counts for the seats of a festival round and reveals them piece
 * by piece. The constructor makes one container per seat that has a dancer with a name window,
 * loads the seat's layout into it, and then hides the layout's controls. Later calls pass through
 * Shown, which turns the container visible and stops the call when the seat has none. Pictures
 * made here are reached through pointers in m_seats, layout controls by name and seat number. Both
 * festivals run the same code and differ in a table of files and positions.
 */
#include "state/play/VQFestival.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/effects/CtlEffect.h"
#include "base/Format.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// What differs between the festivals: the seat layout, and the pictures of the others' and the own gifts.
struct FestivalFiles {
    // Takes the seat number, counted from 0.
    const char* seatLayout;
    const char* othersBig;
    const char* othersSmall;
    Rect othersGift;  ///< Moved down by the row.
    const char* othersBigCount;
    const char* othersSmallCount;
    int othersBigCountLeft;
    const char* ownBigCount;
    const char* ownSmallCount;
    const char* ownBig;
    const char* ownSmall;
    Rect ownGift;  ///< Moved down by the row.
};

constexpr FestivalFiles kRedBags{"GamePlay_VQ\\HongBao\\WinHonbbao%d.xml",
                                 "HongBao\\otherdahongbao.an",
                                 "HongBao\\otherxiaohongbao.an",
                                 {-40, -12, 110, 238},
                                 "HongBao\\otherdahongbaonum.an",
                                 "HongBao\\otherxiaohongbaonum.an",
                                 20,
                                 "HongBao\\mydahongbaonum.an",
                                 "HongBao\\myxiaohongbaonum.an",
                                 "HongBao\\dahongbaoopen.an",
                                 "HongBao\\xiaohongbaoopen.an",
                                 {-60, -55, 100, 165}};
// Chocolate fills the big fields and flowers the small ones. Own and received gifts share their
// digit pictures here, unlike the red bags.
constexpr FestivalFiles kLovers{"GamePlay_VQ\\HongBao\\WinLover%d.xml",
                                "HongBao\\otherqiaokeli.an",
                                "HongBao\\otherxianhua.an",
                                {-70, -17, 80, 228},
                                "HongBao\\qiaokelinum.an",
                                "HongBao\\xianhuanum.an",
                                20,
                                "HongBao\\qiaokelinum.an",
                                "HongBao\\xianhuanum.an",
                                "HongBao\\myqiaokeli.an",
                                "HongBao\\myxianhua.an",
                                {-85, -50, 120, 155}};

// Anything but RedBags gets the lovers' files. The constructor returns before this for None.
const FestivalFiles& FilesOf(VQFestivalKind festival) {
    return festival == VQFestivalKind::RedBags ? kRedBags : kLovers;
}

// The picture of labels that have nothing of their own to draw: the container and the givers'
// names.
constexpr const char* kEmpty = "HongBao\\empty.an";
constexpr const char* kBurst = "HongBao\\hongbaoeft.an";
constexpr Rect kContainerRect{-50, 100, 50, 200};
/// The bursts of an opened bag, by their bottom edge: five down the column, two above the head.
constexpr int kBurstBottoms[] = {190, 240, 290, 340, 390};
constexpr int kHighBurstBottoms[] = {-85, -35};
// BuildSeat fills ownBursts from the last row down to the first by kOwnRows - 1 - i, so a
// different number of bottoms would leave rows without a burst or index outside the array.
static_assert(std::size(kBurstBottoms) == CVQFestival::kOwnRows && std::size(kHighBurstBottoms) == 2);
constexpr Rect kRiseRect{-115, -256, 131, 0};
/// The tops of the others' two rows, and the bottoms of the five own rows.
constexpr int kOthersRows[] = {-128, -78};
// Row 0 is the lowest, and each further row sits 51 higher.
constexpr int kOwnRowBottoms[] = {369, 318, 267, 216, 165};
// The small count of received red bags starts 10 further left; the other received counts use the
// first rectangle.
constexpr Rect kCountRect{20, 0, 170, 258}, kSmallCountRect{10, 0, 170, 258};
constexpr Rect kOwnCountRect{52, -12, 135, 30}, kOwnNameRect{-15, -35, 85, 0};
constexpr uint16_t kCountDigits = 3;
constexpr Color kOwnNameColor = 0xffe6ff3f;
/// What the seat layouts hold for each seat, all hidden at first.
constexpr const char* kSeatControls[] = {"WinDaHongbaoup", "WinXiaoHongbaoup", "dahongbaonum", "xiaohongbaonum",
                                         "WinWuya"};

// Only top and bottom change, so the size stays: {20, 0, 170, 258} moved by -128 is {20, -128,
// 170, 130}.
Rect Moved(const Rect& rect, int down) {
    return {rect.left, rect.top + down, rect.right, rect.bottom + down};
}

// Hides the control before the parent takes it over. The pointer passed in is empty afterwards, so
// callers keep the returned reference, which is good only as long as the parent keeps the child.
template <class Control>
Control& Hidden(CCtlBase& parent, std::unique_ptr<Control> control) {
    control->SetVisible(false);
    return parent.AddChild(std::move(control));
}

CCtlLabel& AddPicture(CCtlBase& parent, std::string_view picture, const Rect& rect) {
    auto label = std::make_unique<CCtlLabel>();
    label->Create(picture, rect);
    return Hidden(parent, std::move(label));
}

CCtlNumLabel& AddCount(CCtlBase& parent, std::string_view digits, const Rect& rect) {
    auto count = std::make_unique<CCtlNumLabel>();
    count->SetHideZero(true);  // A count of gifts reads without leading zeros.
    count->Create(rect, 0, digits, kCountDigits);
    return Hidden(parent, std::move(count));
}

/// Big bags, and chocolate, are kind B; the small bags and the flowers kind A.
size_t PairIndexOf(GiftKind kind) {
    // The index into the pictures, counts and received bursts of a seat: B is 0, A is 1. None
    // would also land on 1, so ShowOwnGift returns before it gets here with None.
    return kind == GiftKind::B ? 0 : 1;
}

void ShowCount(CCtlNumLabel* count, int value) {
    if (!count) return;
    count->SetNumber(value);
    count->SetVisible(true);
}

// Restarting makes a picture that is already visible play from its beginning again.
void ShowPicture(CCtlLabel* picture) {
    if (!picture) return;
    picture->SetVisible(true);
    picture->RestartAnimation();
}

}  // namespace

CVQFestival::CVQFestival(VQFestivalKind festival, CPlayCast& cast) : m_festival(festival) {
    // Without a festival no container is made, and the show calls then find nothing to show.
    if (festival == VQFestivalKind::None) return;
    const CPackScope pack(kUiPack);
    const CUIFolderScope folder("");
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        CStageDancer* dancer = cast.DancerOfSlot(slot);
        CCtlBase* overhead = dancer ? dancer->m_pNameWindow.Get() : nullptr;
        // A seat needs a dancer, a name window and a window around that; if one is lacking, its
        // container stays empty and the later passes skip it. The gifts become siblings of the
        // name window.
        if (CSpriteWindow* window = overhead ? overhead->GetParent() : nullptr) BuildSeat(slot, *window);
    }
    // A seat layout leaves the picture folder at its own, so the pictures made here come first.
    const FestivalFiles& files = FilesOf(festival);
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        if (m_containers[slot])
            CQelUIMgr::Get().CreateWindowFromXml(*m_containers[slot], Format(files.seatLayout, static_cast<int>(slot)));
    }
    // This must follow the layouts, because it looks up the controls that they create.
    for (size_t slot = 0; slot < kSeatCount; ++slot) FindSeat(slot);
}

CVQFestival::~CVQFestival() = default;

// Makes all pictures and counts of one seat, hidden, as children of a container that is hidden
// too. m_seats only points at them; the container in m_containers keeps them alive.
void CVQFestival::BuildSeat(size_t slot, CSpriteWindow& window) {
    const FestivalFiles& files = FilesOf(m_festival);
    auto container = std::make_unique<CCtlStatic>();
    container->Create(kEmpty, kContainerRect);
    container->SetVisible(false);
    // The unique pointer is moved away at the end, but the object stays where it is, so this
    // reference holds throughout.
    CCtlStatic& seat = *container;
    Seat& built = m_seats[slot];
    // The bursts go down the column while the own rows go up it, so each row's burst is the one just below it.
    for (size_t i = 0; i < std::size(kBurstBottoms); ++i) {
        const int bottom = kBurstBottoms[i];
        // The burst with bottom 190 goes to row 4, whose bottom is 165, and the one with bottom
        // 390 to row 0, whose bottom is 369.
        built.ownBursts[kOwnRows - 1 - i] = &AddPicture(seat, kBurst, {-70, bottom - 100, 30, bottom});
    }
    for (size_t i = 0; i < std::size(kHighBurstBottoms); ++i) {
        const int bottom = kHighBurstBottoms[i];
        built.receivedBursts[i] = &AddPicture(seat, kBurst, {-65, bottom - 100, 35, bottom});
    }
    built.rise = &AddPicture(seat, "HongBao\\hongbaoupeft.an", kRiseRect);
    // What the seat received: the big gifts (kind B) in the first of the others' rows, the small ones in the second,
    // each row over its burst.
    for (size_t i = 0; i < std::size(kOthersRows); ++i) {
        const int row = kOthersRows[i];
        CCtlLabel& big = AddPicture(seat, files.othersBig, Moved(files.othersGift, row));
        CCtlLabel& small = AddPicture(seat, files.othersSmall, Moved(files.othersGift, row));
        CCtlNumLabel& bigCount = AddCount(seat, files.othersBigCount, Moved(kCountRect, row));
        CCtlNumLabel& smallCount =
            AddCount(seat, files.othersSmallCount,
                     Moved(m_festival == VQFestivalKind::RedBags ? kSmallCountRect : kCountRect, row));
        // Row 0 keeps the big gift and row 1 the small one, the same order as PairIndexOf, so
        // ShowReceived can pick picture and count by kind.
        built.received.pictures[i] = i == PairIndexOf(GiftKind::B) ? &big : &small;
        built.received.counts[i] = i == PairIndexOf(GiftKind::B) ? &bigCount : &smallCount;
    }
    for (size_t i = 0; i < kOwnRows; ++i) {
        const int row = kOwnRowBottoms[i];
        OwnRow& own = m_seats[slot].own[i];
        // The name is written as text on the empty picture; ShowOwnGift fills it in.
        own.giver = &AddPicture(seat, kEmpty, Moved(kOwnNameRect, row));
        own.giver->SetTextColor(kOwnNameColor);
        // Big first, then small, as PairIndexOf expects. Both kinds lie on the same spot, and
        // ShowOwnGift reveals the one that was given.
        own.gifts.counts = {&AddCount(seat, files.ownBigCount, Moved(kOwnCountRect, row)),
                            &AddCount(seat, files.ownSmallCount, Moved(kOwnCountRect, row))};
        own.gifts.pictures = {&AddPicture(seat, files.ownBig, Moved(files.ownGift, row)),
                              &AddPicture(seat, files.ownSmall, Moved(files.ownGift, row))};
    }
    // The window is handed a reference, while the owning pointer goes to m_containers.
    window.AddChild(seat);
    m_containers[slot] = std::move(container);
}

void CVQFestival::FollowDancers(CPlayCast& cast) {
    // Outside the closing show the containers are not moved from here.
    if (!m_bClosingShow) return;
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        CStageDancer* dancer = cast.DancerOfSlot(slot);
        if (m_containers[slot] && dancer) m_containers[slot]->SetPosition(dancer->GetScreenPosition());
    }
}

// Takes a seat's gifts away. The pointers in m_seats lead into the container, so both have to go
// together; a pointer left behind would dangle.
void CVQFestival::Remove(size_t slot) {
    if (slot >= kSeatCount) return;
    m_seats[slot] = {};
    m_containers[slot].reset();
}

// Asking for the container also makes it visible, which its children need to be seen. The show
// methods call this first and stop on null.
CCtlStatic* CVQFestival::Shown(size_t slot) const {
    CCtlStatic* container = Container(slot);
    if (container) container->SetVisible(true);
    return container;
}

void CVQFestival::ShowGiven(size_t slot, GiftKind kind, int count) {
    // The container is shown even for None, since Shown runs before the kind is looked at.
    if (!Shown(slot) || kind == GiftKind::None) return;
    const CQelUIMgr& ui = CQelUIMgr::Get();
    const int seat = static_cast<int>(slot);
    const bool big = kind == GiftKind::B;
    // These controls come from the seat's layout, not from BuildSeat, so they are looked up by
    // name, and one that is not found is skipped.
    if (CCtlBase* gift = ui.FindControlIndexed(big ? "WinDaHongbaoup" : "WinXiaoHongbaoup", seat))
        gift->SetVisible(true);
    // If the control is not a number label the cast gives null, which ShowCount ignores.
    if (auto* number =
            dynamic_cast<CCtlNumLabel*>(ui.FindControlIndexed(big ? "dahongbaonum" : "xiaohongbaonum", seat)))
        ShowCount(number, count);
}

void CVQFestival::StartGiving(size_t slot, GiftKind kind) {
    if (!Shown(slot)) return;
    // The rise plays for None too; only the start effect depends on the kind.
    ShowPicture(m_seats[slot].rise);
    if (kind == GiftKind::None) return;
    const int seat = static_cast<int>(slot);
    // The name ends in the seat and then a 1: a big gift at seat 2 restarts DahongbaoStart21.
    if (CCtlEffect* effect = CQelUIMgr::Get().FindEffect(
            Format("%s%d1", kind == GiftKind::B ? "DahongbaoStart" : "XiaohongbaoStart", seat)))
        effect->Restart();
}

// Reveals what the seat received, one row per kind. A kind with a count of zero or less keeps its
// row untouched; a row shown by an earlier call is not hidden again.
void CVQFestival::ShowReceived(size_t slot, int kindA, int kindB) {
    if (!Shown(slot)) return;
    const Seat& seat = m_seats[slot];
    for (const auto& [kind, count] : {std::pair{GiftKind::B, kindB}, std::pair{GiftKind::A, kindA}}) {
        if (count <= 0) continue;
        ShowPicture(seat.received.pictures[PairIndexOf(kind)]);
        ShowCount(seat.received.counts[PairIndexOf(kind)], count);
    }
    // Big gifts light their own glow, small ones both.
    if (kindA > 0 || kindB > 0) ShowPicture(seat.receivedBursts[PairIndexOf(GiftKind::B)]);
    if (kindA > 0) ShowPicture(seat.receivedBursts[PairIndexOf(GiftKind::A)]);
}

// Fills one of the own rows, 0 being the lowest. A row past the last is ignored, although the
// container has been made visible by then.
void CVQFestival::ShowOwnGift(size_t slot, size_t row, GiftKind kind, std::string_view giver,
                              std::optional<int> amount) {
    if (!Shown(slot) || row >= kOwnRows) return;
    const OwnRow& own = m_seats[slot].own[row];
    own.giver->SetTextF("%s", giver);
    own.giver->SetVisible(true);
    // A giver without a gift shows the name alone, with no burst, picture or count.
    if (kind == GiftKind::None) return;
    ShowPicture(m_seats[slot].ownBursts[row]);
    ShowPicture(own.gifts.pictures[PairIndexOf(kind)]);
    // Without an amount the count is left as it was, hidden unless an earlier call showed it.
    if (amount) ShowCount(own.gifts.counts[PairIndexOf(kind)], *amount);
}

void CVQFestival::ShowNoGift(size_t slot) {
    if (!Shown(slot)) return;
    const CQelUIMgr& ui = CQelUIMgr::Get();
    const int seat = static_cast<int>(slot);
    if (CCtlBase* crow = ui.FindControlIndexed("WinWuya", seat)) crow->SetVisible(true);
    if (CCtlEffect* flight = ui.FindEffectIndexed("WuyaStart", seat)) flight->Restart();
}

// Gives the effects numbered 1 and 2 of the festival, or two null pointers without one. The lookup
// can come back empty, so callers should check both entries.
std::array<CCtlEffect*, 2> CVQFestival::OpeningEffects() const {
    if (m_festival == VQFestivalKind::None) return {};
    const char* name = m_festival == VQFestivalKind::RedBags ? "TransHongbao" : "TransLover";
    const CQelUIMgr& ui = CQelUIMgr::Get();
    return {ui.FindEffectIndexed(name, 1), ui.FindEffectIndexed(name, 2)};
}

// Like the lookups below, gives null for a seat without a container. The container is asked for
// first, so m_seats is read only for a seat that has one.
const CCtlLabel* CVQFestival::OwnGiver(size_t slot, size_t row) const {
    return Container(slot) && row < kOwnRows ? m_seats[slot].own[row].giver : nullptr;
}

// Both kinds have a label in each row from the start, so a pointer here does not mean that the
// amount is visible.
const CCtlNumLabel* CVQFestival::OwnAmount(size_t slot, size_t row, GiftKind kind) const {
    return Container(slot) && row < kOwnRows ? m_seats[slot].own[row].gifts.counts[PairIndexOf(kind)] : nullptr;
}

const CCtlNumLabel* CVQFestival::ReceivedCount(size_t slot, GiftKind kind) const {
    return Container(slot) ? m_seats[slot].received.counts[PairIndexOf(kind)] : nullptr;
}

const CCtlLabel* CVQFestival::Rise(size_t slot) const {
    return Container(slot) ? m_seats[slot].rise : nullptr;
}

const CCtlLabel* CVQFestival::OwnBurst(size_t slot, size_t row) const {
    return Container(slot) && row < kOwnRows ? m_seats[slot].ownBursts[row] : nullptr;
}

// B gives the first burst, which ShowReceived plays for either kind, and A the second, which it
// plays for small gifts only.
const CCtlLabel* CVQFestival::ReceivedBurst(size_t slot, GiftKind kind) const {
    return Container(slot) ? m_seats[slot].receivedBursts[PairIndexOf(kind)] : nullptr;
}

// Hides the layout's controls of a seat until a show method needs them, and hooks the end of the
// crow's flight.
void CVQFestival::FindSeat(size_t slot) {
    if (!m_containers[slot]) return;
    const CQelUIMgr& ui = CQelUIMgr::Get();
    const int seat = static_cast<int>(slot);
    for (const char* name : kSeatControls) {
        if (CCtlBase* control = ui.FindControlIndexed(name, seat)) control->SetVisible(false);
    }
    // The crow of a player who got nothing flies off at the end of the closing show.
    if (CCtlEffect* crow = ui.FindEffectIndexed("WuyaStart", seat)) {
        // The handler uses this object, so it is registered with m_lifetime. It keeps the seat
        // number and looks the crow up again when the flight ends, because the control may be gone
        // by then.
        crow->OnFinish.Add(m_lifetime, [this, seat](CCtlEffect*) {
            if (!m_bClosingShow) return;
            if (CCtlBase* window = CQelUIMgr::Get().FindControlIndexed("WinWuya", seat)) window->SetVisible(false);
        });
    }
}
