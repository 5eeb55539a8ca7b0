/*
 * Carries the founding of a family from the first click to the new record. The server must first
 * agree that the player may found one, which opens an emptied form; the filled form is checked
 * here, confirmed by the player and sent. The name check in between only informs and is not
 * required for submitting. Success returns the player to the list tab with the own record
 * requested again.
 */
#include "state/family/FamilyCentreCreate.h"

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Gbk.h"
#include "data/chat/WordFilter.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "state/family/StateFamilyCenter.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::array kFormEdits = {"EditFamilyName", "EditAffiche", "EditIntro"};

// The founding check shows nothing for a refusal that it does not list.
const CResultTexts kFoundCheckRefusals({{-1, "您的等级尚未达到要求"},
                                        {-2, "尚未开放家族功能"},
                                        {-3, "已加入其他家族"},
                                        {-4, "申请家族请准备家族创建卡,在商城中可以购买获得"},
                                        {-5, "已申请加入其他家族"}},
                                       kOtherResultsPassInSilence);
// These replies do nothing on the refusals that they do not list.
const CResultTexts kNameCheckReplies({{0, "此家族名称可以使用"}, {-1, "家族名称不合法或已被使用"}},
                                     kOtherResultsPassInSilence);
const CResultTexts kFoundRefusals({{-1, "家族信息错误"}, {-2, "家族名称已经存在,请重新申请"}, {-5, "数据库错误"}},
                                  kOtherResultsPassInSilence);

/// The word filter masks with "%" among other marks, so a masked name shows it too.
bool HasIllegalMark(std::string_view name) {
    return Gbk::Contains(name, "%");
}

}  // namespace

void CFamilyCentreCreate::Bind() {
    // The form stays hidden until the founding check is answered with zero.
    HideCtrl("Family0.1");
    Find<CCtlStatic>("Family0.1").Call(&CCtlStatic::EnableWheelScroll, true);
    Find<CCtlEdit>("EditIntro").Call(&CCtlEdit::SetSingleLine, false);
    m_badges.Bind({});
    OnClick("CreatFamily", [] { Send(FamilyFoundCheckReq{}); });
    OnClick("checkname", [this] { OnCheckNameClick(); });
    OnClick("submitcreate", [this] { OnSubmitCreateClick(); });
    OnClick("cancelcreate",
            [this] { m_centre.SwitchTab(CStateFamilyCenter::kCreateTab, CStateFamilyCenter::kListTab); });
    OnMessage<FamilyFoundCheckAck>([this](const FamilyFoundCheckAck& ack) {
        if (ack.result != 0) {
            kFoundCheckRefusals.Show(ack.result);
            return;
        }
        ShowCtrl("Family0.1");
        // The form opens empty, so nothing typed in an earlier attempt is left in it.
        for (const char* edit : kFormEdits) Find<CCtlEdit>(edit).SetText("");
    });
    OnMessage<FamilyNameCheckAck>([](const FamilyNameCheckAck& ack) { kNameCheckReplies.Show(ack.result); });
    OnMessage<FamilyFoundAck>([this](const FamilyFoundAck& ack) { OnCreateAck(ack.result); });
}

void CFamilyCentreCreate::OnCheckNameClick() {
    const std::string name = Find<CCtlEdit>("EditFamilyName").GetText();
    if (name.empty()) return Notice("请输入家族名称");
    const std::string filtered = CWordFilter().Filter(name);
    // The filtered name is tested, so a masked word is refused here without a request to the
    // server.
    if (HasIllegalMark(filtered)) return Notice("名称包含非法字符，请重新输入");
    Send(FamilyNameCheckReq{filtered});
}

void CFamilyCentreCreate::OnSubmitCreateClick() {
    const std::string name = Find<CCtlEdit>("EditFamilyName").GetText();
    const std::string slogan = Find<CCtlEdit>("EditAffiche").GetText();
    const std::string introduction = Find<CCtlEdit>("EditIntro").GetText();
    const std::optional<int> badge = m_badges.GetBadge();
    // The checks stop at the first gap, so the player is told of one missing entry at a time:
    // badge, name, slogan, introduction.
    if (!badge) return Notice("请选择家族徽章");
    if (name.empty()) return Notice("请输入家族名称");
    if (slogan.empty()) return Notice("请输入家族口号");
    if (introduction.empty()) return Notice("请输入家族简介");
    CWordFilter filter;
    // A name must pass the filter unchanged, while slogan and introduction are accepted and sent
    // in masked form. The second test catches a "%" that the player typed and the filter left
    // alone.
    if (filter.Filter(name) != name || HasIllegalMark(name)) return Notice("名称包含非法字符，请重新输入");
    const FamilyFoundReq request{.name = name,
                                 .slogan = filter.Filter(slogan),
                                 .introduction = filter.Filter(introduction),
                                 .badge = static_cast<uint16_t>(*badge)};
    // The request is captured by value, so what is sent is what was confirmed, even if the edits
    // change while the question is open.
    Ask(MessageKind::OkCancel, "确定要建立“" + name + "”家族吗？", [request] { Send(request); });
}

void CFamilyCentreCreate::OnCreateAck(int32_t result) {
    // A refusal leaves the form and its text in place for another try.
    if (result != 0) {
        kFoundRefusals.Show(result);
        return;
    }
    Notice("家族创建成功！");
    // The own record does not know the new family yet; when it comes again it asks for its members itself, and a
    // request now would bring those of the family the record still names.
    Send(OwnRecordReq{});
    // The cached members belong to the family known before, so they are dropped until the new ones
    // arrive.
    CFamilyMgr::Get().m_ownFamily.members.clear();
    m_centre.ShowJoinButton(CStateFamilyCenter::JoinButton::SeeOwn);
    ShowCtrl("dibandfamily");
    HideCtrl("exitfamily");
    m_centre.SwitchTab(CStateFamilyCenter::kCreateTab, CStateFamilyCenter::kListTab);
}
