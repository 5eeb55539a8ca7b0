/*
 * Shows the furniture of a family's room and lets the head or a vice head rearrange it in the
 * disposal window. Each kind has numbered variants, of which one is visible; variant 0 is the
 * default piece and the others are bought. The server's list fills m_owned and m_placed and sets
 * the room to the placed pieces. Clicking a slot only changes what is visible, saving turns the
 * visible variants into codes, and the reply to that makes the list be fetched again, which brings
 * the room back to what the server holds.
 */
#include "state/family/FamilyRoomFurniture.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/family/FamilyMgr.h"
#include "state/family/StateFamilyRoom.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

// The one kind that carries text, so changing its variant has to move the notice too.
constexpr int kNoticeBoard = static_cast<int>(FamilyShopSection::NoticeBoards);

/// A kind of furniture as the room shows it and as the disposal window draws it.
struct FurnitureKind {
    // A variant can consist of several controls, as the notice board does with its three; they are
    // shown and hidden together.
    std::initializer_list<const char*> controls;  ///< Those of one variant, with its number.
    // With 5 the numbers run from 0 to 4, so four pieces can be bought.
    int variants;                                 ///< In the room, the default piece among them.
    const char* picture;                          ///< In the disposal window, with the variant.
    // Added to the variant this gives the code sent to the server: message board 2 is 200 + 2 =
    // 202.
    int32_t firstCode;                            ///< The default piece's.
};

// The index is the kind throughout: sections of the shop are cast to it, and m_pieces, m_owned and
// m_placed use it as well. The rows must therefore keep the order of FamilyShopSection.
const std::array<FurnitureKind, kFurnitureKinds> kKinds = {{
    {{"BnFamCheckIn%d"}, 5, "FamilyRoom\\check%d.an", 0},
    {{"BnFamBBS%d"}, 5, "FamilyRoom\\message%d.an", 200},
    {{"affiche%d", "affichehead%d", "affichedetail%d"}, 3, "FamilyRoom\\afficheshop%d.an", 300},
    {{"clockshow%d"}, 3, "FamilyRoom\\clock%d.an", 400},
    {{"BnFamFortune%d"}, 3, "FamilyRoom\\bank%d.an", 500},
}};

constexpr const char* kEmptySlot = "FamilyRoom\\empty.an";
constexpr const char* kNoPermission = "对不起，您没有相应权限！";

std::array<int, kFurnitureKinds> RoomVariants() {
    std::array<int, kFurnitureKinds> counts{};
    for (size_t kind = 0; kind < counts.size(); ++kind) counts[kind] = kKinds[kind].variants;
    return counts;
}

}  // namespace

// Turns an article's code into kind and variant, or nothing if the room cannot show it. The number
// must be in the shop's catalogue and also below the count of variants: for a kind with 3 variants
// the numbers 1 and 2 pass and 3 does not, even if the shop sells it.
std::optional<FurnitureSpot> FurnitureSpotOfCode(int32_t code, const FamilyShopCatalogue& catalogue,
                                                 const std::array<int, kFurnitureKinds>& variants) {
    if (code < 1) return std::nullopt;
    const FamilyArticle article = FamilyArticleOfCode(code);
    const auto kind = static_cast<size_t>(article.section);
    // Props have no place in the room.
    if (kind >= variants.size()) return std::nullopt;
    // Articles count from 1 while the catalogue's vector counts from 0, so a number equal to the
    // size is still valid. The comparison is one that copes with signed against unsigned.
    if (article.number < 1 || std::cmp_greater(article.number, catalogue[kind].size())) return std::nullopt;
    if (article.number >= variants[kind]) return std::nullopt;
    return FurnitureSpot{static_cast<int>(kind), article.number};
}

// Expects one variant per kind, 0 for the default piece. With {0, 2, 0, 1, 0} the message board
// gets 202, the clock 401 and the others their first codes. If all are 0 there is no request.
std::optional<FamilyDisposalReq> DisposalOf(const std::array<int, kFurnitureKinds>& variants) {
    int sum = 0;
    for (const int variant : variants) sum += variant;
    if (sum == 0) return std::nullopt;
    const auto code = [&variants](FamilyShopSection kind) {
        const auto index = static_cast<size_t>(kind);
        return kKinds[index].firstCode + variants[index];
    };
    return FamilyDisposalReq{.noticeBoard = code(FamilyShopSection::NoticeBoards),
                             .treasury = code(FamilyShopSection::CashBoxes),
                             .clock = code(FamilyShopSection::Clocks),
                             .messageBoard = code(FamilyShopSection::MessageBoards),
                             .signInBoard = code(FamilyShopSection::CheckInBoards)};
}

void CFamilyRoomFurniture::Bind() {
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
        m_pieces[kind].Bind(*this, kKinds[kind].controls, kKinds[kind].variants);
        // The default pieces stand in until the furniture list arrives.
        m_pieces[kind].Show(0);
    }
    HideCtrl("DisposalWin");
    OnClick("RoomDisposal", [this] { OnRoomDisposalClick(); });
    OnClick("CloseDisposal", [this] { m_room.SwitchView(CStateFamilyRoom::kProfileView); });
    OnClick("SaveDisposal", [this] { OnSaveDisposalClick(); });
    m_kinds.Bind("DisposalType%d", kFurnitureKinds, [this](int kind) { OnDisposalTypeClick(kind); });
    m_kinds.Select(0);
    m_slots.Bind("itemcheck%d", kSlots, [this](int slot) { OnDisposalItemClick(slot); });
    m_scroll = Find<CCtlScrollBar>("disposalscroll");
    m_scroll.With([](CCtlScrollBar& bar) {
        bar.SetLineStep(1);
        bar.EnableMouseWheel(true);
    });
    Listen(m_scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int position) { OnDisposalScroll(position); });

    OnMessage(this, &CFamilyRoomFurniture::OnFurnitureListAck);
    OnMessage(this, &CFamilyRoomFurniture::OnDisposalSaveAck);
}

void CFamilyRoomFurniture::Start() {
    // Asks for the room being viewed, which may belong to another family.
    Send(FamilyFurnitureReq{m_room.ViewedId()});
}

void CFamilyRoomFurniture::ShowNotice(std::string_view text) {
    const int shown = m_pieces[kNoticeBoard].Shown();
    for (int board = 0; board < kKinds[kNoticeBoard].variants; ++board) {
        // The other boards are emptied, so just the visible one holds the notice; ShowVariant
        // counts on finding it there.
        Find<CCtlLabel>(Format("affichedetail%d", board)).SetText(board == shown ? text : "");
    }
}

int CFamilyRoomFurniture::VisibleVariant(int kind) const {
    // Shown can be negative when no variant is visible; that counts as the default piece, so the
    // result can serve as an index and as part of a code.
    return std::max(m_pieces.at(static_cast<size_t>(kind)).Shown(), 0);
}

void CFamilyRoomFurniture::ShowVariant(int kind, int variant) {
    CVariantSet& pieces = m_pieces.at(static_cast<size_t>(kind));
    if (kind != kNoticeBoard) return pieces.Show(variant);
    // The text has to be read before the switch, while the old board is still the visible one.
    // ShowNotice asks which board is shown, so it has to come after the switch.
    const std::string notice = Find<CCtlLabel>(Format("affichedetail%d", VisibleVariant(kind))).GetText();
    pieces.Show(variant);
    ShowNotice(notice);
}

void CFamilyRoomFurniture::OnFurnitureListAck(const FamilyFurnitureAck& ack) {
    // The owned pieces are dropped even when the request failed, whereas the placed ones are kept
    // until a good list arrives.
    for (std::vector<FamilyShopItem>& owned : m_owned) owned.clear();
    if (ack.result == kFamilyDatabaseError) return Notice("列表初始化错误！");
    if (ack.result != 0) return;
    // Zero is the default piece, so a kind for which the list names no placed piece falls back to
    // it.
    m_placed = {};
    const FamilyShopCatalogue& catalogue = CFamilyMgr::Get().m_shop;
    for (const FamilyFurniture& piece : ack.pieces) {
        const auto spot = FurnitureSpotOfCode(piece.code, catalogue, RoomVariants());
        if (!spot) continue;
        const auto kind = static_cast<size_t>(spot->kind);
        // The variant counts from 1 and the catalogue from 0, hence the minus one. The copy then
        // gets the variant as its number, which FillSlot and OnDisposalItemClick use to pick the
        // picture and the piece.
        FamilyShopItem& item = m_owned[kind].emplace_back(catalogue[kind][static_cast<size_t>(spot->variant - 1)]);
        item.number = spot->variant;
        if (piece.placed) m_placed[kind] = spot->variant;
    }
    // Exactly the placed piece of each kind shows, whatever was previewed or placed before.
    for (int kind = 0; kind < kFurnitureKinds; ++kind) ShowVariant(kind, m_placed[static_cast<size_t>(kind)]);
}

void CFamilyRoomFurniture::OnRoomDisposalClick() {
    const uint8_t duty = m_room.OwnDuty();
    // Furniture may be moved in the own family's room only, by its head or a vice head. On refusal
    // the button is unchecked again, as the window does not open.
    if (!m_room.IsOwnFamily() || (duty != FamilyDuty::kHead && duty != FamilyDuty::kViceHead)) {
        Find<CCtlButton>("RoomDisposal").SetChecked(false);
        return Notice(kNoPermission);
    }
    Find<CCtlButton>("RoomDisposal").SetChecked(true);
    m_kinds.Select(0);
    m_nKind = 0;
    ShowDisposalPage();
    m_room.SwitchView(CStateFamilyRoom::kDisposalView);
}

void CFamilyRoomFurniture::ShowDisposalPage() {
    const std::vector<FamilyShopItem>& owned = Owned(m_nKind);
    m_scroll.With([&owned](CCtlScrollBar& bar) {
        // The position is the index of the piece in the first slot, so the range ends where the
        // last piece reaches the last slot: two pieces more than slots give 0 to 2. Fewer pieces
        // than slots would give a negative end, hence the floor of 0.
        bar.SetRange(0, std::max(static_cast<int>(owned.size()) - kSlots, 0));
        // Moved even where it stays, so that the slots follow with the next update.
        bar.SetPos(bar.GetPos());
    });
    m_slots.Select(CRadioGroup::kNone);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Slots without a piece are disabled and lose name and picture, or they would keep those
        // of the kind shown before.
        const bool filled = std::cmp_less(slot, owned.size());
        Find(Format("itemcheck%d", slot)).SetEnabled(filled);
        Find<CCtlLabel>(Format("itemname%d", slot)).SetText("");
        if (filled) FillSlot(slot, owned[static_cast<size_t>(slot)]);
        else Find(Format("item%d", slot)).SetPicture(kEmptySlot);
    }
}

void CFamilyRoomFurniture::FillSlot(int slot, const FamilyShopItem& item) {
    Find<CCtlLabel>(Format("itemname%d", slot)).SetText(item.name);
    Find(Format("item%d", slot)).SetPicture(kEmptySlot).SetPicture(Format(kKinds[m_nKind].picture, item.number));
}

void CFamilyRoomFurniture::OnDisposalTypeClick(int kind) {
    m_nKind = kind;
    ShowDisposalPage();
}

void CFamilyRoomFurniture::OnDisposalScroll(int position) {
    const std::vector<FamilyShopItem>& owned = Owned(m_nKind);
    // Slots past the end of the list keep their contents; ShowDisposalPage has already emptied
    // those that the kind cannot fill.
    for (int slot = 0; slot < kSlots && position >= 0 && std::cmp_less(position + slot, owned.size()); ++slot) {
        FillSlot(slot, owned[static_cast<size_t>(position + slot)]);
    }
}

void CFamilyRoomFurniture::OnDisposalItemClick(int slot) {
    const std::vector<FamilyShopItem>& owned = Owned(m_nKind);
    // The slot is relative to the scroll position: with the bar at 3, slot 2 means piece 5.
    // Without a scroll bar the list counts as unscrolled.
    const size_t index = static_cast<size_t>(std::max(m_scroll ? m_scroll.Get()->GetPos() : 0, 0) + slot);
    // A preview in the room; m_placed stays as it is and nothing is sent until the player saves.
    if (index < owned.size()) ShowVariant(m_nKind, owned[index].number);
}

void CFamilyRoomFurniture::OnSaveDisposalClick() {
    // Read before SwitchView, which would make the answer true each time. If the profile was
    // already showing there is no arrangement to save.
    const bool wasClosed = m_room.GetView() == CStateFamilyRoom::kProfileView;
    m_room.SwitchView(CStateFamilyRoom::kProfileView);
    if (wasClosed) return;
    std::array<int, kFurnitureKinds> visible{};
    for (int kind = 0; kind < kFurnitureKinds; ++kind) visible[static_cast<size_t>(kind)] = VisibleVariant(kind);
    if (const auto request = DisposalOf(visible)) Send(*request);
}

void CFamilyRoomFurniture::OnDisposalSaveAck(const FamilyDisposalAck& ack) {
    if (ack.result == 0) Notice("会所布置成功");
    else if (ack.result == 1) Notice("对不起，您没有权限！");
    // Requested after success and refusal alike: a refused arrangement is thereby replaced in the
    // room by the pieces that the server has as placed.
    Start();
}
