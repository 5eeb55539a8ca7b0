/*
 * Turns the server's trial answers into window texts and button states, and sends the player's
 * accept and finish clicks back. The wording comes from one table indexed by constellation, the
 * state text and both buttons from another indexed by trial state. A successful accept or finish
 * does not fill in the new state here: it asks for the trial again, and that reply redraws the
 * window. Showing the window disables the star board "ZoStar", and closing it enables the board
 * again.
 */
#include "dialog/card/CardZodiacTrial.h"

#include "2DControl/controls/CtlLabel.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "system/InstanceMgr.h"

namespace {

constexpr std::string_view kNotAllLit = "本星座的星星没有被全部点亮，无法接受星座考验，请继续收集星座精灵点亮星星！";
constexpr std::string_view kPassed = "恭喜你通过了本星座的考验！你获得了10个星座精灵，你现在可以召唤本星座的守护神了！";
constexpr std::string_view kPassedWithAngel =
    "恭喜你通过了本星座的考验！你获得了10个星座精灵，你现在可以召唤本星座的守护神了！你累计通过了6个星座考验，"
    "可以召唤星座小天使！";
constexpr int32_t kNotAllLitResult = 2;

// How a trial's progress is worded: one running number, a plain done or not done, or three
// separate counts.
enum class Progress { Count, Done, ThreeCounts };

// The format must take exactly what its progress kind passes: one %d for Count, three for
// ThreeCounts. Done does not read it, so it stays empty there.
struct TrialRow {
    std::string_view description;
    Progress progress;
    std::string_view format;
};

/// By constellation.
constexpr TrialRow kTrials[kZodiacCount] = {
    {"白羊座是不畏艰难的化身，累计在线30小时，既可完成白羊考验！", Progress::Count, "已累计%d小时"},
    {"温柔的金牛座，每天都会虔诚的祈祷，连续10天在天使许愿池旁许愿，即可完成金牛考验！", Progress::Count,
     "已连续许愿%d天"},
    {"天生敏锐的双子座，不畏惧任何挑战，请在一局游戏中刚好获得100个COOL,且不能GAME OVER，才可通过考验！",
     Progress::Done, ""},
    {"巨蟹座非常顾家，必须连续5天，每天家族签到一次，才能完成巨蟹考验！", Progress::Count, "已连续%d天签到"},
    {"超级领袖狮子座的超级考验：Tarvio模式下组队战5级难度以上歌曲（含5级），累计获得50场胜利。", Progress::Count,
     "已累计%d场胜利"},
    {"处女座知性友好，愿意为伙伴付出。连续7天，每天为他人浇灌植物10盆，才能通过考验！", Progress::Count,
     "已连续%d天浇灌他人植物"},
    {"天秤座重视平衡、拿捏恰当的考验：尝试在狩猎模式下，自身血量少于50%时狩猎成功，并且不杀死猎物！", Progress::Done,
     ""},
    {"充满神秘气息的天蝎座，需要进行神秘的炼金考验！成功合成爱心弹头（红）2次，爱心弹头（黄）2次，僵尸弹头1次，"
     "即可完成天蝎考验！",
     Progress::ThreeCounts, "已合成%d次爱心弹头（红），%d次爱心弹头（黄），%d次僵尸弹头"},
    {"射手座战斗力非凡的考验！请在PK、激战、宝石对战模式下各获得5场胜利！", Progress::ThreeCounts,
     "已胜利%d场PK、%d场激战、%d场宝石对战"},
    {"摩羯座是耐心与毅力的代表，每日坚持播种，成功收获4次植物（种类不限），即可完成摩羯考验！", Progress::Count,
     "已收获%d次植物"},
    {"水瓶座是出了名的细心，得分最后一位刚好为2，才可通过考验！", Progress::Done, ""},
    {"温柔浪漫的双鱼座，需要进行情侣模式的考验，请累计进行30场情侣模式且双方达到满心！", Progress::Count,
     "已累计%d场满心情侣模式"},
};

// OnTrial picks a row by the numeric value of the trial state, so the rows must stay in the order
// of that enum.
struct StateRow {
    std::string_view text;
    bool acceptShown, acceptEnabled, finishShown, finishEnabled;
};

/// By trial state.
constexpr StateRow kStates[] = {{"未接受", true, true, false, false},
                                {"进行中", true, false, false, false},
                                {"已完成", false, false, true, true},
                                {"已通过", false, false, true, false}};

}  // namespace

// The description is a view into the constant table and stays valid after the answer is gone; the
// progress text is built anew and owned by the result.
std::optional<ZodiacTrialText> ZodiacTrialTextOf(const ZodiacTrialAck& ack) {
    if (ack.sign >= kZodiacCount) return std::nullopt;
    const TrialRow& row = kTrials[ack.sign];
    ZodiacTrialText text{row.description, {}};
    // A passed trial also counts as done, so its progress does not fall back to "未完成" once it has
    // been finished.
    const bool done = ack.state == ZodiacTrialState::Done || ack.state == ZodiacTrialState::Passed;
    // For the three counts, the bytes 0, 1, 2, 2 give the eighth constellation 2 red, 2 yellow and
    // 1 zombie bullet.
    const auto& p = ack.progress;
    switch (row.progress) {
    case Progress::Count: text.progress = Format(row.format, ack.Count()); break;
    case Progress::Done: text.progress = done ? "已完成" : "未完成"; break;
    // The first of the four bytes is not shown, and the others are shown from the last.
    case Progress::ThreeCounts: text.progress = Format(row.format, int{p[3]}, int{p[2]}, int{p[1]}); break;
    }
    return text;
}

// The sign is held by reference, so each request names the constellation that is open when it is
// sent. The referenced byte must outlive this object.
CCardZodiacTrial::CCardZodiacTrial(CPlayerInformationDlg& card, const uint8_t& sign)
    : CUiComponent(card), m_card(card), m_bySign(sign) {}

void CCardZodiacTrial::Bind() {
    HideCtrl("ZoTask");
    for (const char* label : {"taskinfo", "taskcurstate", "taskTotalState"}) Find<Ctl2D::CCtlLabel>(label).SetText("");
    DisableCtrl("ZoTaskAccept");
    DisableCtrl("ZoTaskOK");
    // Accepting clears the progress of a trial already running, so the request goes out only once
    // the player agrees.
    OnClick("ZoTaskAccept", [this] {
        Ask(MessageKind::OkCancel, "你只能同时进行1个星座考验，接受新的考验将会清空当前考验的进度！是否继续？",
            [this] { Send(ZodiacTrialAcceptReq{m_bySign}); });
    });
    OnClick("ZoTaskOK", [this] { Send(ZodiacTrialFinishReq{m_bySign}); });
    OnClick("ZoTaskClose", [this] {
        HideCtrl("ZoTask");
        EnableCtrl("ZoStar");
    });
    OnMessage(this, &CCardZodiacTrial::OnTrial);
    OnMessage(this, &CCardZodiacTrial::OnAccepted);
    OnMessage(this, &CCardZodiacTrial::OnFinished);
}

// Shows the accept button greyed and hides the finish button. It serves a refusal as well as the
// moments after an acceptance, until the fresh state arrives.
void CCardZodiacTrial::ShowNotReady() const {
    Find("ZoTaskAccept").Show().Disable();
    Find("ZoTaskOK").Hide().Disable();
}

void CCardZodiacTrial::RefuseNotAllLit() {
    Notice(kNotAllLit);
    ShowNotReady();
}

void CCardZodiacTrial::OnTrial(const ZodiacTrialAck& ack) {
    if (ack.result != 0) return;
    // A constellation past the twelve keeps the description and the progress, but its state is still shown.
    if (const std::optional<ZodiacTrialText> text = ZodiacTrialTextOf(ack)) {
        Find<Ctl2D::CCtlLabel>("taskinfo").SetText(text->description);
        Find<Ctl2D::CCtlLabel>("taskTotalState").SetText(text->progress);
    }
    // A state past the table, or a negative one that wraps to a huge size, leaves the label and
    // buttons as they were; the window still opens.
    if (const auto state = static_cast<size_t>(ack.state); state < std::size(kStates)) {
        const StateRow& row = kStates[state];
        Find<Ctl2D::CCtlLabel>("taskcurstate").SetText(row.text);
        Find("ZoTaskAccept").SetVisible(row.acceptShown).SetEnabled(row.acceptEnabled);
        Find("ZoTaskOK").SetVisible(row.finishShown).SetEnabled(row.finishEnabled);
    }
    ShowCtrl("ZoTask");
    DisableCtrl("ZoStar");
}

void CCardZodiacTrial::OnAccepted(const ZodiacTrialAcceptAck& ack) {
    if (ack.result == 0) {
        Notice("你接受了考验，赶快去努力完成吧！");
        ShowNotReady();
        Send(ZodiacTrialReq{m_bySign});
    } else if (ack.result == kNotAllLitResult) {
        RefuseNotAllLit();
    }
}

void CCardZodiacTrial::OnFinished(const ZodiacTrialFinishAck& ack) {
    if (ack.result != 0) return;
    // The angel text appears only when the count is exactly 6 or the full number of
    // constellations; a count of 7 gets the plain one.
    const bool angel = ack.value == 6 || ack.value == kZodiacCount;
    Notice(angel ? kPassedWithAngel : kPassed);
    Send(ZodiacTrialReq{m_bySign});
    // The partner's name is empty until the partner's record has arrived, and then only the shown
    // player's stars are asked for.
    Send(ZodiacStarsReq{m_card.Shown().m_szName});
    if (!m_card.Partner().m_szName.empty()) Send(ZodiacStarsReq{m_card.Partner().m_szName});
}
