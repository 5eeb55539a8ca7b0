// The card over a house figure's head: name, level, title or badges, honours, family, plant marks and the item pack
// that takes turns with them, and the love house's chat bubbles.

#include "2DControl/QelUIMgr.h"
#include "2DControl/UiLayer.h"
#include "2DControl/controls/ChatBubble.h"
#include "2DControl/controls/CtlStatic.h"
#include "avatar/dress/DressTables.h"
#include "data/player/HeadEffects.h"
#include "data/player/Honours.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "scene/actor/SceneActor.h"
#include "state/State.h"
#include "state/house/HouseLooks.h"
#include "state/house/HouseResident.h"
#include "state/room/RoomCast.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr Rect kCardRect{-70, -35, 30, 15};
constexpr Rect kNameRect{-60, -35, 40, 15}, kLevelRect{-70, -35, 100, 15}, kLevelPictureRect{-70, -35, -45, -10};
constexpr Rect kTitleRect{-40, -70, 80, -45}, kFirstBadgeRect{-35, -70, -10, -45};
constexpr Rect kEmblemRect{-20, -42, 0, -22}, kFamilyNameRect{8, -37, 28, -17};
constexpr Rect kFirstPlantTipRect{-50, -57, -24, -31}, kArrowRect{-10, -65, 10, -45};
constexpr Rect kPackRect{-107, -101, 107, 10}, kLargeHonourRect{-76, -47, -20, -17};
// Places fill from the middle outwards, left before right, 36 pixels apart: the first view spans
// -16 to 16, the second -52 to -20, the third 20 to 52. CreateCard indexes this by view, so it
// needs at least kHonourViews entries.
constexpr int kHonourX[] = {-16, -52, 20, -88, 56, -124, 92};
constexpr int kHonourY = -75, kHonourWidth = 32, kHonourHeight = 34;
// Each step equals the width of its first cell, so neighbours touch: the badges start at -35, -10
// and so on, the plant marks at -50, -24 and so on.
constexpr int kBadgeStep = 25, kPlantTipStep = 26;

constexpr Color kCardOutline = 0xff2b2b2b, kMasterName = 0xffff7600;
/// A man's chat, then a woman's.
constexpr Color kBubbleColors[] = {0xff3958a7, 0xff7c0037};
constexpr std::string_view kBadgePictures = "PlayerInformationDlg\\";

// AlternatePacks shows the pack for ten seconds, then the card for forty, and repeats.
constexpr uint32_t kPackShownMs = 10'000, kCardShownMs = 40'000;

/// Four pixels for each byte of a text, as the card spaces its labels.
float WidthOf(std::string_view text) {
    return 4.0f * static_cast<float>(text.size());
}

CtlHandle<CCtlLabel> AddLabel(CCtlStatic& card, const Rect& rect) {
    return CreateChild<CCtlLabel>(card, "empty.an", rect);
}

/// Bold white text in a dark outline.
CtlHandle<CCtlLabel> AddTextLabel(CCtlStatic& card, const Rect& rect) {
    return AddLabel(card, rect).With([](CCtlLabel& label) {
        label.SetFontHeight(14);
        label.SetBold();
        label.SetTextColor(kWhite);
        label.SetShadow(OutlineKind::Thick, kCardOutline);
        label.SetText("");
    });
}

Rect Shifted(const Rect& rect, int dx) {
    return rect.Offset({dx, 0});
}

// A handle whose control is gone yields a default position instead of a null dereference, so
// layout code can use the result unchecked.
template <class Control>
Vec2 PositionOf(const UiHandle<Control>& control) {
    const Control* shown = control.Get();
    return shown ? shown->GetPosition() : Vec2{};
}

}  // namespace

// Builds every part of the card once, empty and hidden; ShowCard fills it from a record later. On
// failure m_pCardWindow stays null, which ShowCard and the refresh methods test before touching
// the card.
void CHouseResident::CreateCard() {
    // The love house gives each resident a window of their own.
    CCtlStatic* parent = CQelUIMgr::Get().GetSubWindow(m_seat.love ? m_seat.resident : 0);
    if (!parent) return;
    const CPackScope pack(kUiPack);
    const CUIFolderScope folder("Room\\");
    m_pCardWindow = std::make_unique<CCtlStatic>();
    // One deeper than the parent window, set before the window is created and attached.
    m_pCardWindow->SetDepth(parent->GetDepth() + 1);
    if (!m_pCardWindow->Create("empty.an", kCardRect)) return m_pCardWindow.reset();
    parent->AddChild(*m_pCardWindow);
    m_pCardWindow->SetVisible(false);
    CCtlStatic& card = *m_pCardWindow;

    m_card.name = AddTextLabel(card, kNameRect);
    m_card.level = AddTextLabel(card, kLevelRect);
    m_card.levelPicture = AddLabel(card, kLevelPictureRect);
    m_card.title = AddLabel(card, kTitleRect).With([](CCtlLabel& label) {
        label.SetFontHeight(14);
        label.SetShadow(OutlineKind::Shadow, kBlack);
        label.SetText("");
    });
    for (size_t badge = 0; badge < kBadges; ++badge)
        m_card.badges[badge] = AddLabel(card, Shifted(kFirstBadgeRect, kBadgeStep * static_cast<int>(badge)));
    m_card.emblem = AddLabel(card, kEmblemRect);
    m_card.familyName = AddTextLabel(card, kFamilyNameRect);
    m_card.familyName.Hide();
    for (size_t tip = 0; tip < kPlantTips; ++tip)
        m_card.plantTips[tip] = AddLabel(card, Shifted(kFirstPlantTipRect, kPlantTipStep * static_cast<int>(tip)));
    {
        const CUIFolderScope arrows("Arrow\\");
        m_card.arrow = CreateChild<CCtlLabel>(card, "arrow.an", kArrowRect);
        m_card.arrow.Hide();
    }
    for (size_t view = 0; view < kHonourViews; ++view) {
        const Rect rect{kHonourX[view], kHonourY, kHonourX[view] + kHonourWidth, kHonourY + kHonourHeight};
        m_card.honours[view] = CreateChild<CCtlAvtShow>(card, "empty.an", rect);
    }
    m_card.largeHonour = CreateChild<CCtlAvtShow>(card, "empty.an", kLargeHonourRect);
    m_card.largeHonour.Hide();
    m_card.pack = AddLabel(card, kPackRect);
    m_card.pack.Hide();
    // Reached just when the card itself was made, so a love-house resident without a card has no
    // bubbles either.
    if (m_seat.love) CreateBubbles();
}

// The bubbles are children of the resident's window, not of the card, so hiding the card does not
// hide them. Element 0 is the man's and element 1 the woman's, the order shared by kBubbleColors
// and AttachBubble. One that cannot be made leaves its element null.
void CHouseResident::CreateBubbles() {
    CCtlStatic* parent = CQelUIMgr::Get().GetSubWindow(m_seat.resident);
    if (!parent) return;
    for (size_t bubble = 0; bubble < m_apBubble.size(); ++bubble) {
        std::unique_ptr<CChatBubble> made = CChatBubble::ForSeat(*parent);
        if (!made) continue;
        made->SetTextColor(kBubbleColors[bubble]);
        parent->AddChild(*made);
        m_apBubble[bubble] = std::move(made);
    }
}

// Null until AttachBubble has chosen one. The pointer does not own the bubble; m_apBubble does.
CChatBubble* CHouseResident::Bubble() const {
    return m_pBubble;
}

// Picks the bubble by the resident's sex and ties it to the figure. Both are cleared first, so
// text from an earlier occupant cannot linger in the one not chosen. The choice is kept even when
// there is no actor yet, but the bubble is then not attached, so the call must be repeated once
// the actor exists.
void CHouseResident::AttachBubble(const CPlayerInfo& record) {
    for (const auto& bubble : m_apBubble) {
        if (bubble) bubble->Clear();
    }
    m_pBubble = m_apBubble[record.IsMale() ? 0 : 1].get();
    if (!m_pBubble || !m_pActor) return;
    m_pActor->AttachNameWindow(*m_pBubble);
}

// Fills the card from the record. The name goes first because the level label and level picture
// are placed by its position and length.
void CHouseResident::ShowCard(const CPlayerInfo& own) {
    if (!m_pCardWindow) return;
    m_pCardWindow->SetVisible(true);
    m_card.name.SetText(own.m_szName);
    const Vec2 name = PositionOf(m_card.name);
    // The level starts where the name ends: with the name at x -60, a ten-byte name puts it at
    // -20.
    m_card.level.SetPosition(name.x + WidthOf(own.m_szName), PositionOf(m_card.level).y);
    // A player with ranks gets the title from ShowBadges instead, which writes it if there turns
    // out to be no badge to show.
    if (!own.m_bHasRanks) SetTitle(own, false);
    ShowHonours(own);
    // The love house looks at the badges whatever the record says of them.
    if (own.m_bHasRanks || m_seat.love) ShowBadges(own);
    SetLevelLabel(own);
    // The unknown level is ruled out first, so that its marker value is never judged as a real
    // level.
    const bool master = own.m_wLevel != kUnknownLevel && IsMasterLevel(own.m_wLevel);
    m_card.name.SetTextColor(master ? kMasterName : kWhite);
    ShowFamily(own);
    // The love house's plant cells stay empty: its pots speak for themselves.
    if (!m_seat.love) ShowPlantTips(own);
    m_card.arrow.SetVisible(IsOwn());
}

void CHouseResident::SetTitle(const CPlayerInfo& own, bool changed) {
    const TitleLook look = HouseTitleOf(own, changed);
    m_card.title.With([&](CCtlLabel& label) {
        label.SetFontHeight(14);
        label.SetTextColor(look.color);
        label.SetShadow(OutlineKind::Shadow, look.shadow);
        label.SetText(look.text);
    });
    // Must follow SetText, because the centring reads the length of the text just set.
    CentreTitle(own);
}

void CHouseResident::CentreTitle(const CPlayerInfo& own) {
    const bool emblem = !own.m_szFamilyName.empty() && own.m_wFamilyEmblem >= 0;
    // Half of four pixels a byte, with 20 added to the length: a ten-byte title starts at x -60.
    // With a family the title sits at -70, above the family line; without one it drops to -44.
    const float x = -2.0f * static_cast<float>(m_card.title.GetText().size() + 20);
    m_card.title.SetPosition(x, emblem ? static_cast<float>(kTitleRect.top) : -44.0f);
}

void CHouseResident::ShowBadges(const CPlayerInfo& own) {
    const std::vector<HonourEntry>* worn = nullptr;
    if (const HonourLists* lists = CPlayerInfoMgr::Get().Honours().GetHonourLists(own.m_szName))
        worn = &lists->m_vecEquipped;
    // Worn honours take the place of badges, so neither badges nor title are touched then.
    if (worn && !worn->empty()) return;

    const CPackScope pack(kUiPack);
    // All cells are blanked first, since a kind without a badge or without a dress record sets no
    // picture below and would otherwise keep the old one.
    for (const auto& badge : m_card.badges) badge.SetPicture(std::string(kBadgePictures).append("empty.an"));
    for (size_t kind = 0; kind < kBadges; ++kind) {
        const int32_t badge = own.m_anRank[kind];
        // The love house is told the badge's item itself; the single house its number in the head-effect table.
        const std::optional<int32_t> item = badge == -1   ? std::nullopt
                                            : m_seat.love ? std::optional(badge)
                                                          : BadgeItemOf(badge);
        const DressRecord* dress = item ? GetDressTable().Find(*item) : nullptr;
        if (dress) m_card.badges[kind].SetPicture(std::string(kBadgePictures).append(dress->preview));
    }
    const size_t count = BadgeRowLength(own.m_anRank, Order());
    const float y = PositionOf(m_card.badges[0]).y;
    // Spreads the first cells of the row for the number of badges counted, keeping the height they
    // already have; ShowFamily settles that height.
    for (size_t badge = 0; badge < count; ++badge)
        m_card.badges[badge].SetPosition(static_cast<float>(BadgeRowX(badge, count)), y);
    // Badges and title share the same place, so the title is emptied when there are badges and
    // written again when there are none.
    if (count > 0) m_card.title.SetText("");
    else SetTitle(own, true);
}

// Lays out the card for a player with or without a family. It counts as one just when there is a
// name and the emblem number is not negative, the same test CentreTitle makes, and the two must
// agree or title and badges would stand at different heights.
void CHouseResident::ShowFamily(const CPlayerInfo& own) {
    if (!own.m_szFamilyName.empty() && own.m_wFamilyEmblem >= 0) {
        // A card built again must not climb further.
        m_card.arrow.SetPosition(kArrowRect.left, kArrowRect.top - 25);
        const size_t frame = static_cast<size_t>(own.m_wFamilyEmblem);
        if (frame < m_emblems.size()) m_card.emblem.With([&](CCtlLabel& label) { label.SetFrame(m_emblems[frame]); });
        m_card.familyName.SetText(own.m_szFamilyName).Show();
        const Vec2 family = PositionOf(m_card.familyName);
        // The emblem stands left of the name by its length: for a name of 8 bytes at x 8 that is
        // 52 pixels, so x -44. The large honour then goes 45 further left, to -89, which is why
        // the emblem is moved first.
        m_card.emblem.SetPosition(family.x - (WidthOf(own.m_szFamilyName) + 20), family.y - 3);
        m_card.largeHonour.SetPosition(PositionOf(m_card.emblem).x - 45, PositionOf(m_card.largeHonour).y);
        return;
    }
    m_card.arrow.SetPosition(kArrowRect.left, kArrowRect.top);
    m_card.familyName.Hide();
    // With no family line beneath them the badges come down to -45. Their x is kept, so the
    // spacing ShowBadges gave them survives.
    for (const auto& badge : m_card.badges) badge.SetPosition(PositionOf(badge).x, -45);
    // The last loaded frame stands for having no family.
    if (!m_emblems.empty()) m_card.emblem.With([&](CCtlLabel& label) { label.SetFrame(m_emblems.back()); });
    m_card.largeHonour.SetPosition(-16, PositionOf(m_card.largeHonour).y);
}

void CHouseResident::ShowPlantTips(const CPlayerInfo& own) {
    for (size_t tip = 0; tip < kPlantTips; ++tip) {
        // A mark without a frame, or with one beyond the loaded m_tips, leaves its cell as it is.
        const std::optional<size_t> frame = PlantTipFrameOf(tip, own.m_abyPlantTip);
        if (frame && *frame < m_tips.size())
            m_card.plantTips[tip].With([&](CCtlLabel& label) { label.SetFrame(m_tips[*frame]); });
    }
}

// Shows the level as text or, where LevelPictureOf has one for it, as a picture. The old picture
// is emptied first, so a change to a level without a picture, or to a hidden one, leaves none
// behind.
void CHouseResident::SetLevelLabel(const CPlayerInfo& own) {
    {
        const CPackScope pack(kUiPack);
        m_card.levelPicture.SetPicture("Room\\empty.an");
    }
    // The single house shows the level even to a player who hides it; the love house keeps it hidden.
    const bool hidden = m_seat.love && own.m_anHouseSetting[0] != 0;
    m_card.level.SetText(HouseLevelText(hidden ? kUnknownLevel : own.m_wLevel));
    if (own.m_wLevel == kUnknownLevel || hidden) return;
    const Vec2 name = PositionOf(m_card.name);
    // Measured from the name: for a ten-byte name at (-60, -35) the picture lands at (30, -15).
    m_card.levelPicture.SetPosition(name.x + WidthOf(own.m_szName) + 50, name.y + 20);
    if (const std::optional<size_t> picture = LevelPictureOf(own.m_wLevel)) {
        m_card.levelPicture.SetBackgroundFrames(m_levelPictures[*picture]);
        // The picture replaces the text set above; both would otherwise show.
        m_card.level.SetText("");
    }
}

// Puts the worn honours into the small views and a special one into the large view. Without lists
// for this name everything stays as it was, including m_bHonoursShown.
void CHouseResident::ShowHonours(const CPlayerInfo& own) {
    const HonourLists* lists = CPlayerInfoMgr::Get().Honours().GetHonourLists(own.m_szName);
    if (!lists) return;
    for (const auto& view : m_card.honours) view.Call(&CCtlAvtShow::Clear);
    m_card.honourIds.fill(kNoItem);
    m_card.largeHonourId = kNoItem;
    // Bounded by the shorter of the two lists, so three worn honours against two owned show two.
    const size_t count = std::min(lists->m_vecEquipped.size(), lists->m_vecAll.size());
    m_bHonoursShown = count > 0;
    // Only this card's title gives way: the housemate's honours are not the player's.
    m_card.title.SetVisible(!m_bHonoursShown);
    std::optional<int32_t> large;
    size_t next = 0;
    // A special item takes no small view, so next advances just for ordinary ones. If several
    // special items come up, the last one met is shown; the search ends once the small views are
    // full.
    for (size_t index = 0; index < count && next < kHonourViews; ++index) {
        const int32_t id = lists->m_vecEquipped[index].m_nId;
        if (IsSpecialItemId(id)) {
            large = id;
            continue;
        }
        m_card.honourIds[next] = id;
        m_card.honours[next++].Call(&CCtlAvtShow::ShowItem, id, true);
    }
    // A large honour that has been taken off goes with the others.
    m_card.largeHonour.SetVisible(large.has_value());
    if (!large) return;
    m_card.largeHonourId = *large;
    m_card.largeHonour.Call(&CCtlAvtShow::ShowItem, *large, true);
}

void CHouseResident::RefreshBadges() {
    const CPlayerInfo* record = Record();
    if (!record || !m_pCardWindow) return;
    ShowHonours(*record);
    ShowBadges(*record);
}

void CHouseResident::RefreshLevel() {
    if (const CPlayerInfo* record = Record(); record && m_pCardWindow) SetLevelLabel(*record);
}

void CHouseResident::OnItemPack(const ItemPackNotice& notice) {
    // Each figure shows its own seat's pack; the single house has only seat 0.
    CPlayerInfo* record = Record();
    if (notice.seat != m_seat.resident || !record) return;
    record->m_bItemPackShown = notice.shown;
    // When the pack is taken away, the record keeps the last code and just the shown flag changes.
    if (notice.shown) record->m_nItemPack = notice.code;
    if (!notice.shown) {
        // Ends the alternation and brings the card back at once, without waiting for the current
        // turn to run out.
        m_bPackAlternates = false;
        return ShowPackOrCard(false);
    }
    m_bPackAlternates = true;
    const CPackScope pack(kUiPack);
    PictureFrames frames;
    const int count = IState::GetItemAnimFrames(notice.code).frames;
    // Frames are numbered from 0: pack 12 with three frames loads 12_0.an, 12_1.an and 12_2.an.
    for (int frame = 0; frame < count; ++frame)
        frames.push_back(
            CUIPicMgr::Get().GetPicFormat(nullptr, "Item2D_Pack\\%d%s%d%s", notice.code, "_", frame, ".an"));
    m_card.pack.SetBackgroundFrames(std::move(frames));
    // Starts a full pack turn even if the card was showing. The pack itself becomes visible on the
    // next AlternatePacks call.
    m_nPackStamp = LocalTime().Now();
    m_nPackMode = PackMode::Pack;
}

// Swaps the pack with the name, level, badges, honours and title. The arrow, family name, emblem
// and plant marks are left alone and stay beside the pack.
void CHouseResident::ShowPackOrCard(bool pack) {
    m_card.pack.SetVisible(pack);
    for (const CtlHandle<CCtlLabel>* label : {&m_card.name, &m_card.levelPicture, &m_card.level})
        label->SetVisible(!pack);
    for (const auto& badge : m_card.badges) badge.SetVisible(!pack);
    for (const auto& view : m_card.honours) view.SetVisible(!pack);
    // The card comes back as the honours left it.
    m_card.title.SetVisible(!pack && !m_bHonoursShown);
    m_card.largeHonour.SetVisible(!pack && m_card.largeHonourId != kNoItem);
}

// Meant to be called repeatedly while a pack is held. It applies the current side before checking
// the time, so a change of side is seen on the following call.
void CHouseResident::AlternatePacks() {
    if (!m_bPackAlternates) return;
    const uint32_t now = LocalTime().Now();
    const bool pack = m_nPackMode == PackMode::Pack;
    ShowPackOrCard(pack);
    // The unsigned difference stays right when the clock wraps past its maximum, which comparing
    // against a stored end time would not.
    if (now - m_nPackStamp > (pack ? kPackShownMs : kCardShownMs)) {
        m_nPackMode = pack ? PackMode::Card : PackMode::Pack;
        m_nPackStamp = now;
    }
}
