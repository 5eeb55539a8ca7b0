#include "dialog/wedding/CertificateDlg.h"

#include <algorithm>

#include "2DControl/dialog/ResultTexts.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/chat/WordFilter.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/wedding/PartnerFigure.h"
#include "net/msg/Couple.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "CertificateDlg\\";
constexpr Color kReadColor = 0xFFFFFFFF, kEditColor = 0xFFFFDED0, kSecondColor = 0xFF800080;
constexpr float kFigureFactor = 5.0f;

/// A certificate's picture: one, or `frames` numbered pictures after a prefix.
struct Background {
    int32_t item;
    std::string_view name;
    int frames;  ///< 0 for a single picture.
    uint32_t frameMs;
    Point at;
};

// The character's design has names of our own.
constexpr Background kBackgrounds[] = {
    {101271, "BGKoreanWedding.an", 0, 0, {162, 73}},
    {101272, "BGHappyDuo.an", 0, 0, {155, 73}},
    {101295, "cartoon", 4, 200, {155, 34}},
    {101296, "meiweibing.an", 0, 0, {164, 34}},
    {101297, "bear", 8, 400, {147, 32}},
    {101298, "sun.an", 0, 0, {157, 49}},
    {101299, "10299_", 8, 300, {147, 32}},
    {101300, "10030_", 7, 400, {152, 45}},
    {101301, "10301_", 9, 400, {154, 32}},
    {101302, "10302_", 8, 400, {154, 32}},
    {101303, "101303_", 6, 300, {154, 32}},
    {101304, "101304_", 7, 300, {154, 32}},
    {101315, "101315_", 7, 300, {154, 34}},
    {101316, "101316_", 7, 300, {154, 34}},
    {101318, "101318_", 6, 300, {154, 34}},
    {101319, "101319_", 8, 300, {154, 34}},
};
constexpr Background kOtherBackground = {0, "BGKoreanWedding.an", 0, 0, {177, 74}};

/// Each couple ring's two codes, the second twelve places on; 9 and 20 show the same ring.
constexpr int32_t kRingCodes[] = {1421, 1423, 1422, 1424, 1425, 1426, 2532, 12848, 13765, 16422, 21540,
                                  1432, 1428, 1427, 1429, 1430, 1431, 2533, 13766, 13765, 16419, 21539};

// A certificate refused for another reason shows nothing and leaves the dialog open.
const CResultTexts kErrors({{1, "数据库打开失败"}, {2, "该玩家没有情侣登记证"}, {3, "该玩家情侣登记证未装备"}},
                           kOtherResultsPassInSilence);
// The other results of a changed text show nothing.
const CResultTexts kTextResults({{0, "修改成功"}, {1, "数据库错误"}, {2, "修改失败"}}, kOtherResultsPassInSilence);

}  // namespace

int32_t CertificateRingCode(uint8_t index) {
    // Index 0, or one past the table, shows no ring.
    if (index < 1 || index > std::size(kRingCodes)) return kNoItem;
    return kRingCodes[index - 1];
}

CCertificateDlg::CCertificateDlg() : CDlgBase({.closeOnEscape = true}) {}

CCertificateDlg::~CCertificateDlg() {
    if (IsLoaded()) CUIPicMgr::Get().UnloadPics(kPictures);
}

void CCertificateDlg::Load() {
    CUIPicMgr::Get().LoadPics(kPictures);
    LoadDlgLayout("CertificateDlg\\CertificateDlg.xml");
    OnMessage(this, &CCertificateDlg::OnCertificate);
    OnMessage(this, &CCertificateDlg::OnTextChangeAck);
    CPlayerInfoMgr::Get().RequestCertificate();
}

void CCertificateDlg::OnCertificate(const CertificateAck& ack) {
    if (ack.result != 0) {
        if (kErrors.Show(ack.result)) Close();
        return;
    }
    PickBackground(ack.item);

    m_name = Find<CCtlEdit>("CateEdtLoversName");
    m_content = Find<CCtlEdit>("CateEdtContent");
    m_name.SetText(ack.name);
    m_content.SetText(ack.content);
    for (const auto& edit : {m_name, m_content}) {
        edit.Call(&CCtlEdit::SetBackColor, kSecondColor);
        Listen(edit, &CCtlEdit::OnTextChanged, [this] { OnTextChanged(); });
    }
    Find<CCtlLabel>("CateNumber").SetTextF("%d", ack.number);
    Find<CCtlAvtShow>("CateRingAvt").Call(&CCtlAvtShow::ShowItem, CertificateRingCode(ack.ring), false);
    ShowPartners(ack);

    OnClick("CateAcceptBtn", [this] { OnAcceptClick(); });
    const auto modify = OnClick("CateModifyBtn", [this] { OnModifyClick(); }).Disable();
    SetCloseControl(OnClick("CateQuitBtn", [this] { Close(); }));
    SetEditing(false);

    const CPlayerInfoMgr& cache = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = OwnPlayer();
    if (own && cache.GetVisitName() == own->m_szName && cache.m_nVisitSex == kFemale) modify.Enable();
}

void CCertificateDlg::PickBackground(int32_t item) {
    const auto* found = std::ranges::find(kBackgrounds, item, &Background::item);
    const Background& background = found == std::end(kBackgrounds) ? kOtherBackground : *found;
    m_bAnimated = background.frames > 0;
    const auto window = Find<CCtlStatic>("CateBackground");
    window.SetPosition(static_cast<float>(background.at.x), static_cast<float>(background.at.y));
    const CUIPicMgr& pictures = CUIPicMgr::Get();
    if (!m_bAnimated) {
        window.SetBackgroundFrames({pictures.GetPic(Format("%s%s", kPictures, background.name))});
        return;
    }
    PictureFrames frames;
    for (int frame = 0; frame < background.frames; ++frame)
        frames.push_back(pictures.GetPicFormat(nullptr, "%s%s%d%s", kPictures, background.name, frame, ".an"));
    window.SetBackgroundFrames(std::move(frames));
    window.Call(&CCtlStatic::SetFrameInterval, background.frameMs);
}

void CCertificateDlg::ShowPartners(const CertificateAck& ack) {
    const struct {
        const BondPartner& partner;
        const char *view, *name;
    } partners[] = {{ack.first, "CateAvtBoy", "CateNickNameBoy"}, {ack.second, "CateAvtGirl", "CateNickNameGirl"}};
    for (const auto& [partner, view, name] : partners) {
        const auto show = Find<CCtlAvtShow>(view);
        show.Call(&CCtlAvtShow::SetViewScale, kFigureFactor);
        ShowPartnerFigure(show.Get(), PartnerRecord(partner));
        Find<CCtlLabel>(name).SetText(partner.name);
    }
}

void CCertificateDlg::SetEditing(bool editing) {
    ShowCtrl("CateQuitBtn", !editing);
    ShowCtrl("CateAcceptBtn", editing);
    for (const auto& edit : {m_name, m_content}) {
        edit.SetEnabled(editing);
        edit.SetTextColor(editing ? kEditColor : kReadColor);
    }
}

void CCertificateDlg::OnTextChangeAck(const CertificateTextAck& ack) {
    kTextResults.Show(ack.result);
    if (ack.result == 1) Close();
}

void CCertificateDlg::OnTextChanged() {
    CWordFilter filter;
    for (const auto& edit : {m_name, m_content}) {
        const std::string typed = edit.GetText();
        // A clean text is left alone, and so is the caret in it.
        if (std::string filtered = filter.Filter(typed); filtered != typed) edit.SetText(filtered);
    }
}

void CCertificateDlg::OnAcceptClick() {
    const std::string name = CWordFilter().Filter(m_name.GetText());
    CPlayerInfoMgr::SendCertificateText(name, m_content.GetText());
    SetEditing(false);
}
