/*
 * Turns a banner notice into a line of text and runs it through a strip for a fixed number of
 * passes. A notice sets the kind, text, passes and start time, and the render call then draws,
 * checks whether the pass is over and counts it down. The kind chooses both the row of the style
 * table and the pictures.
 */
#include "data/notice/BannerMgr.h"

#include "base/Gbk.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/render/Sprite2D.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr int kPasses = 3;
constexpr uint32_t kFrameMs = 200;

struct BannerKind {
    std::string_view format;
    Color outline;
    Color text = kWhite;
    Rect scroll = {302, 9, 370, 69};
    int textShift = 0;
};

constexpr std::string_view kConfession = "玩家%s对玩家%s告白说：%s", kSaying = "玩家%s对玩家%s说：%s";

// Kinds count from 1, so kind 1 is row 0. Each format must take three strings: sender, receiver
// and text.
constexpr BannerKind kKinds[] = {
    {kConfession, 0xFF8E0072},
    {"玩家%s和玩家%s喜结连理：%s", 0xFF900000},
    {kSaying, 0xFF000000},
    {kSaying, 0xFFFF0042, 0xFFFFFC0A},
    {"玩家%s召唤玩家%s：%s", 0xFF43004D},
    {kConfession, 0xFF900000, kWhite, {302, 9, 362, 86}},
    {kConfession, 0xFF900000, kWhite, {282, 4, 423, 81}},
    {kConfession, 0xFF900000, kWhite, {302, 9, 370, 69}, -29},
    {kConfession, 0xFFFFE539},
};

bool IsPlayOrReplay(StateId screen) {
    return (screen >= StateId::Gameplay && screen <= StateId::GamePlayVQ) || screen == StateId::Replay ||
           screen == StateId::ReplayVQ;
}

}  // namespace

void CBannerMgr::OnBanner(const BannerNotice& banner) {
    // Kinds outside 1 to 9 stop here, which keeps every later `m_nKind - 1` inside the table.
    if (banner.result != 0 || banner.kind < 1 || banner.kind > std::ssize(kKinds)) return;
    m_nKind = banner.kind;
    m_text.Start(Format(kKinds[m_nKind - 1].format, banner.from, banner.to, banner.text));
    m_nPassesLeft = kPasses;
    m_nStart = LocalTime().Now();
}

void CBannerMgr::Render() {
    if (!IsShowing()) return;
    if (!IsPlayOrReplay(IScreens::Get().GetCurrentId())) Draw();
    if (!m_text.HasPassed()) return;
    m_text.Restart();
    // The flag is cleared only when the last pass ends, because the left side is tested first; so
    // the server is told once.
    if (--m_nPassesLeft == 0 && std::exchange(m_bOwnPending, false)) Send(BannerShownReq{});
}

void CBannerMgr::Draw() const {
    const BannerKind& kind = kKinds[m_nKind - 1];
    DrawAnimation("Item2D_Pack\\BannerBack%d.an", {0, 20, kWidth, 58}, 0);

    // The line comes out from under the scroll.
    const Rect room{kWidth - m_text.GetOffset() + kind.textShift, 21, kWidth, 57};
    // The room is as wide as the offset less the shift: at offset 100 without a shift it runs from
    // 236 to 336. The text loses its end until it fits, so more of it appears as it moves left.
    std::string_view shown = m_text.GetText();
    while (!shown.empty() && CScrollingText::WidthOf(shown) > room.Width()) shown = Gbk::Cut(shown, shown.size() - 1);
    CPicSprite line;
    line.SetTextOutline({OutlineKind::Shadow, kind.outline});
    line.DrawText(CScrollingText::Font(), shown, room, TextFlags::SingleLine | TextFlags::VCenter, kind.text);

    DrawAnimation("Item2D_Pack\\BannerScroll%d.an", kind.scroll, 1);
}

void CBannerMgr::DrawAnimation(std::string_view format, const Rect& place, uint32_t depth) const {
    PictureFrames frames;
    CUIPicMgr::Get().GetPicFormat(&frames, format, m_nKind);
    // Without pictures the remainder below would divide by zero.
    if (frames.empty()) return;
    CPicSprite sprite;
    sprite.SetSize(place.Width(), place.Height());
    sprite.SetStretch(true);
    sprite.SetDepth(depth);
    // With four frames, 1300 ms after the start gives 1300 / 200 = 6, and 6 % 4 picks frame 2.
    sprite.DrawPicture(static_cast<float>(place.left), static_cast<float>(place.top),
                       frames[(LocalTime().Now() - m_nStart) / kFrameMs % frames.size()]);
}
