/*
 * Runs the jar board of the treasure house. BindBoard finds the controls the other methods draw
 * on, so it must come before any server answer. OnInfo lays the whole board from the server's
 * figures; a smash then goes from OnJarClick through the request to OnSmash, which plays the
 * effect, and after a delay to ShowSmashResult, which shows the prize. Counters are carried on
 * locally between boards. While m_bDevil is set, a jar click brings up the devil window instead of
 * a smash.
 */
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "base/Log.h"
#include "data/security/SecurityPassword.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "dialog/treasure/TreasureTables.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kSmashEffect = 311;
constexpr float kSmashEffectScale = 15;

/// The frames of a picture of the house's folder.
PictureFrames Frames(std::string_view name) {
    PictureFrames frames;
    CUIPicMgr::Get().GetPic(Format("TreasureHouse\\%s", name), &frames);
    return frames;
}

/// A prize's picture: "price_%d.an" on a jar, "pt_%d.an" on a find. Not every item has one.
std::optional<PictureFrames> PrizeFrames(std::string_view prefix, int32_t prize) {
    // Prefix "price" and prize 12 look for "TreasureHouse\price_12.an". If there is none, nullopt
    // lets the caller leave the control's present look.
    const std::string name = Format("TreasureHouse\\%s_%d.an", prefix, prize);
    if (!CUIPicMgr::Get().HasPic(name)) return std::nullopt;
    PictureFrames frames;
    CUIPicMgr::Get().GetPic(name, &frames);
    return frames;
}

// Gives the background and all four states the same frames, so the jar looks alike whether
// hovered, pushed or disabled. ShowOpenedJar later replaces only the Gray picture.
void SetJarPictures(CCtlButton& jar, const PictureFrames& frames) {
    jar.SetBackgroundFrames(frames);
    for (ButtonState state : {ButtonState::Gray, ButtonState::Hover, ButtonState::Focus, ButtonState::Pushed})
        jar.SetStatePictures(frames, state);
}

}  // namespace

// Control names count from 1 and the arrays from 0: jar 0 is the control "jar1".
void CTreasureHouseDlg::BindBoard() {
    OnClick("Play", [this] { m_bHammerArmed = true; });
    m_jarButtons = FindAll<CCtlButton>("jar%d", kTreasureJars, 1);
    for (int jar = 0; jar < kTreasureJars; ++jar) {
        OnClick(m_jarButtons[static_cast<size_t>(jar)], [this, jar] { OnJarClick(jar); });
        OnHover(m_jarButtons[static_cast<size_t>(jar)], [this](bool entered) { OnJarHover(entered); });
    }
    m_used = Find<CCtlLabel>("numuse").SetText("00/");
    m_available = Find<CCtlLabel>("numcanuse").SetText("00");
    // Takes the place of "numcanuse" once chances were bought; ShowAvailable switches between the
    // two.
    m_availableBought = Find<CCtlLabel>("numcanusered").SetText("00").Hide();
    m_hammers = Find<CCtlLabel>("numhammer").SetText("00");
    m_days = Find<CCtlLabel>("numday").With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, 0xFF1B0906); });
    HideCtrl("Lantern");
    Find("HammerNum");
    Find("usenum");
    m_badgeSlots = FindAll("badgeempty%d", kTreasureBadges, 1);
    m_findSlots = FindAll("obtain%d", kTreasureFinds, 1);
    OnClick("Devilok1", [] { CSecurityPassword::Get().Send(TreasureDevilReq{}); });
    // Declining leads through a second window back to an enabled board, but m_bDevil stays set, so
    // the next click on a jar brings the devil back.
    OnClick("Devilclose1", [this] {
        HideCtrl("WinMainDevil1");
        ShowCtrl("WinMainDevil2");
    });
    OnClick("Devilok2", [this] {
        HideCtrl("WinMainDevil2");
        EnableBoard();
    });
}

// Leaving a jar always puts the cursor back; entering one shows the hammer only if it is armed.
void CTreasureHouseDlg::OnJarHover(bool entered) {
    SetHammerCursor(entered && m_bHammerArmed);
}

void CTreasureHouseDlg::OnJarClick(int jar) {
    // Tested before the hammer, so the devil window opens even when no hammer is armed.
    if (m_bDevil) {
        SetHammerCursor(false);
        ShowDevil();
        return;
    }
    // One smash at a time: the answer is drawn on the jar that was asked for.
    if (!m_bHammerArmed || m_smash.IsAwaited()) return;
    // OnSmash and ShowSmashResult draw on this jar, so it must not change until the result has
    // been shown.
    m_nSmashedJar = jar;
    m_smash.Send(TreasureSmashReq{jar});
}

void CTreasureHouseDlg::OnInfo(const TreasureInfoAck& ack) {
    m_nFinds = 0;
    if (ack.result != 0) return;
    // Numbers the boards, so that a smash result still waiting for its delay can tell that a new
    // board was laid in the meantime.
    ++m_nBoardsLaid;
    m_badges = ack.badges;
    m_nHammers = ack.hammers;
    m_nChancesUsed = ack.chancesUsed;
    m_nChancesAvailable = ack.chancesAvailable;
    m_jars = ack.jars;
    m_nLoginDays = ack.loginDays;
    m_nVouchers = ack.vouchers;
    m_nRefreshes = ack.refreshes;
    m_bBought = ack.bought != 0;
    // Here the flag is only raised; a devil that was driven off lowers it in OnDevil.
    if (std::ranges::find(m_jars, TreasurePrize::kDevil) != m_jars.end()) m_bDevil = true;

    HideCtrl("HammerNum");
    HideCtrl("usenum");
    m_days.SetTextF("%03d", m_nLoginDays);
    ShowCounters();
    ShowAvailable();
    // Zeros are skipped and the rest closes up: finds of 5, 0, 7 fill slots 0 and 1 and leave
    // m_nFinds at 2, the slot for the next find.
    for (int32_t find : ack.finds) {
        if (find == 0) continue;
        ShowFind(m_nFinds, find);
        ++m_nFinds;
    }
    for (int jar = 0; jar < kTreasureJars; ++jar) {
        const int32_t content = m_jars[static_cast<size_t>(jar)];
        const auto& button = m_jarButtons[static_cast<size_t>(jar)];
        // Gold and unopened jars both count as whole. A whole jar that is disabled is restored, a
        // gold one still enabled only gets its picture, and an unopened one still enabled needs
        // nothing. Any other content is an opened jar.
        const bool whole = content == TreasurePrize::kGoldJar || content == TreasurePrize::kUnopened;
        // A board laid again after a stray smash result may show a jar opened that the server has whole.
        if (whole && !button.IsEnabled()) ShowWholeJar(jar, content);
        else if (content == TreasurePrize::kGoldJar) ShowGoldJar(jar);
        else if (!whole) ShowOpenedJar(jar, content);
    }
    for (int badge = 0; badge < kTreasureBadges; ++badge) {
        // A badge value names its picture, so 3 loads "3.an"; 0 leaves the slot's empty picture.
        if (const int32_t value = m_badges[static_cast<size_t>(badge)]; value != 0)
            m_badgeSlots[static_cast<size_t>(badge)].SetPicture(Format("TreasureHouse\\%d.an", value));
    }
}

// On success the contents sent replace m_jars and each jar ends up disabled, with or without a
// picture of its prize. The board itself is enabled again whatever the result.
void CTreasureHouseDlg::OnFlip(const TreasureFlipAck& ack) {
    if (ack.result == 0) {
        HideCtrl("WinMainNoticeOK1");
        m_jars = ack.value;
        for (int jar = 0; jar < kTreasureJars; ++jar) {
            const int32_t content = m_jars[static_cast<size_t>(jar)];
            // A prize without a picture of its own keeps the jar's disabled look.
            if (HasTreasurePicture(content)) ShowOpenedJar(jar, content);
            else m_jarButtons[static_cast<size_t>(jar)].Disable();
        }
    }
    EnableBoard();
}

void CTreasureHouseDlg::OnSmash(const TreasureSmashAck& ack) {
    // Taken before anything else, so that a result nobody waits for cannot mark m_nSmashedJar or
    // change the counters.
    if (m_smash.Take() != Awaited::Yes) {
        // A jar was smashed after all, perhaps another than the one shown: the board is laid again as the server
        // has it.
        LogWarning("CTreasureHouseDlg::OnSmash", "a smash result that nothing awaits; the board is asked for again");
        if (ack.result == 0) Send(TreasureInfoReq{});
        return;
    }
    SetHammerCursor(false);
    m_bHammerArmed = false;
    // Stays disabled through the reveal, so no other jar can be clicked before ShowSmashResult;
    // the refusals below leave it so and put up a notice or the devil window.
    EnableBoard(false);
    switch (ack.result) {
    case 0: break;
    case TreasureSmashAck::kNoChance:
    case TreasureSmashAck::kNoChanceLeft: return ShowNotice(1, "你还没有砸罐子的机会");
    case TreasureSmashAck::kChancesUsedUp: return ShowNotice(1, "您今天的砸罐子机会已经使用完，", "要继续请购买。");
    case TreasureSmashAck::kNoHammer: return ShowNotice(1, "你没有道具锤子", "请去跳几局吧");
    case TreasureSmashAck::kDevilThere: return ShowCtrl("WinMainDevil1");
    case TreasureSmashAck::kNewDay: return ShowNotice(1, "每日0时系统更新，", "请重新登录藏宝屋。");
    // Left disabled, the board could never be played again.
    default: return EnableBoard();
    }

    m_nLastPrize = ack.value;
    // Armed again after a success, so the next jar can be smashed without pressing "Play".
    m_bHammerArmed = true;
    // Counts every successful smash, also one that finds nothing; the find's slot is therefore
    // m_nFinds - 1.
    ++m_nFinds;
    const auto& jar = m_jarButtons[static_cast<size_t>(m_nSmashedJar)];
    // The general prize picture stands on the disabled jar during the delay; ShowOpenedJar then
    // puts the prize's own over it if there is one.
    jar.Disable().With([](CCtlButton& button) { button.SetStatePictures(Frames("price.an"), ButtonState::Gray); });
    ShowCtrl("Lantern");
    // The numbers change now, but the labels only when ShowCounters runs in ShowSmashResult.
    --m_nHammers;
    ++m_nChancesUsed;
    m_smashEffect.Stop();
    m_smashEffect.Play(kSmashEffect, EffectClass::Always, EffectPass::Overlay);
    m_smashEffect.SetTransform(TreasureJarEffectPosition(m_nSmashedJar), {},
                               {kSmashEffectScale, kSmashEffectScale, kSmashEffectScale});
    // The board number is captured by value. If it was 3 and an OnInfo makes it 4 before the delay
    // ends, the result counts as relaid.
    After(kRevealMs, [this, laid = m_nBoardsLaid] { ShowSmashResult(laid != m_nBoardsLaid); });
}

// The effect, the lantern and the board are put right in any case. On a relaid board the rest is
// left out: OnInfo has already drawn the server's jars and counters, and the prize must not be
// applied on top of them.
void CTreasureHouseDlg::ShowSmashResult(bool relaid) {
    m_smashEffect.Stop();
    // Has to come before the prizes are handled, since a devil disables the board again through
    // ShowDevil.
    EnableBoard();
    HideCtrl("Lantern");
    if (relaid) return;
    const int32_t prize = m_nLastPrize;
    if (HasTreasurePicture(prize)) ShowOpenedJar(m_nSmashedJar, prize);
    ShowCounters();
    // The first find has m_nFinds 1 and goes to slot 0. Finds beyond the last slot are counted but
    // not drawn.
    if (prize != TreasurePrize::kWings && m_nFinds <= kTreasureFinds) ShowFind(m_nFinds - 1, prize);

    switch (prize) {
    case TreasurePrize::kNothing: ShowNotice(1, "你太不幸啦，没有砸中任何东西。"); break;
    case TreasurePrize::kDevil:
        m_bDevil = true;
        ShowDevil();
        break;
    case TreasurePrize::kExtraChance:
        ++m_nChancesAvailable;
        ShowAvailable();
        break;
    case TreasurePrize::kVoucher: ++m_nVouchers; break;
    case TreasurePrize::kWings: ShowNotice(1, "恭喜您砸到金罐子，获得翅膀", "奖励请到邮箱查收"); break;
    default: break;
    }
}

// Only a success ends the devil's hold. Being too poor merely disables the window, and other
// results change nothing here.
void CTreasureHouseDlg::OnDevil(const TreasureDevilAck& ack) {
    if (ack.result == 0) {
        ShowNotice(1, "恭喜您成功赶走了恶魔，", "可以继续游戏了。");
        Find("WinMainDevil1").Disable().Hide();
        m_bDevil = false;
    } else if (ack.result == TreasureDevilAck::kTooPoor) {
        // Closing the notice lets the devil window be used again.
        ShowNotice(1, "对不起，M币不足！", "请去充值");
        DisableCtrl("WinMainDevil1");
    }
}

// With the board disabled, the devil window has to be answered before play goes on.
void CTreasureHouseDlg::ShowDevil() {
    ShowCtrl("WinMainDevil1");
    EnableBoard(false);
}

void CTreasureHouseDlg::ShowWholeJar(int jar, int32_t content) const {
    // A new board can be laid where the last one was opened: the gold jar, too, takes the hammer again.
    m_jarButtons[static_cast<size_t>(jar)].Enable().With(
        [jar](CCtlButton& button) { SetJarPictures(button, Frames(Format("jar%d.an", jar + 1))); });
    // Must follow the ordinary jar pictures, which would otherwise cover the gold ones.
    if (content == TreasurePrize::kGoldJar) ShowGoldJar(jar);
}

void CTreasureHouseDlg::ShowOpenedJar(int jar, int32_t content) const {
    m_jarButtons[static_cast<size_t>(jar)].Disable().With([content](CCtlButton& button) {
        // Only the Gray state is changed, the one a disabled jar shows. Without a picture for the
        // content the jar keeps its last look.
        if (auto frames = PrizeFrames("price", content)) button.SetStatePictures(std::move(*frames), ButtonState::Gray);
    });
}

// Changes only the look; enabling a jar that was opened before is up to ShowWholeJar.
void CTreasureHouseDlg::ShowGoldJar(int jar) const {
    m_jarButtons[static_cast<size_t>(jar)].With([](CCtlButton& button) { SetJarPictures(button, Frames("gold.an")); });
}

// Pads to two digits: 7 hammers read "07", and 3 chances used read "03/", the slash leading over
// to the label of the available chances.
void CTreasureHouseDlg::ShowCounters() const {
    m_hammers.SetTextF("%02d", m_nHammers);
    m_used.SetTextF("%02d/", m_nChancesUsed);
}

void CTreasureHouseDlg::ShowAvailable() const {
    (m_bBought ? m_availableBought : m_available).SetTextF("%02d", m_nChancesAvailable);
    // Exactly one of the two labels is visible, the one just written.
    m_availableBought.SetVisible(m_bBought);
    m_available.SetVisible(!m_bBought);
}

void CTreasureHouseDlg::ShowFind(int slot, int32_t prize) const {
    // The wings take a slot and leave its picture.
    if (slot < 0 || slot >= kTreasureFinds || prize == TreasurePrize::kWings) return;
    // A prize without a "pt" picture leaves the slot as it was, though it has been counted.
    if (auto frames = PrizeFrames("pt", prize)) m_findSlots[static_cast<size_t>(slot)].SetBackgroundFrames(*frames);
}
