/*
 * The steps that every letter goes through: finding the paper, checking the text, sending, and
 * telling the result. Callers run CheckLetter first and go on to SendLetter only if the refusal is
 * empty, because SendLetter checks nothing itself.
 */
#include "dialog/mail/Letters.h"

#include "2DControl/dialog/ResultTexts.h"
#include "data/chat/WordFilter.h"
#include "data/item/ItemBagMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/mail/MailRules.h"
#include "net/msg/Mail.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

namespace {

// The mail dialog and the roommate board alike show nothing for a result they do not list.
const CResultTexts kSendResults({{0, "邮件已发送"},
                                 {1, "邮件发送失败,收件人昵称不正确"},
                                 {2, "信件Title或内容过长"},
                                 {4, "发送失败，对方信箱已满"},
                                 {-1, "非族长不能使用此功能"}},
                                kOtherResultsPassInSilence);

}  // namespace

uint8_t OwnLetterPaper() {
    const CPlayerInfo* own = OwnPlayer();
    const bool hasBag = !CItemBagMgr::Get().GetRecords().empty();
    return own && hasBag ? LetterPaperIndex(own->m_inEffect[BagPosition::LetterPaper]) : 0;
}

CheckedLetter CheckLetter(std::string_view receiver, std::string_view title, std::string_view content) {
    if (receiver.empty()) return {.refusal = "收件人不能为空"};
    CWordFilter filter;
    CheckedLetter letter{.title = filter.Filter(title)};
    // A title that the filter changes is refused, and the player has to retype it. Content is
    // treated more mildly: it goes out in its filtered form, with no notice.
    if (letter.title != title) return {.refusal = "邮件主题包含非法字符，请重新输入"};
    letter.content = filter.Filter(content);
    return letter;
}

void SendLetter(std::string_view receiver, const CheckedLetter& letter, uint8_t paper) {
    Send(MailSendReq{std::string(receiver), letter.title, letter.content, LetterPaperStyle(paper)});
    // Requested after the letter, so that the record can already reflect the postage.
    Send(OwnRecordReq{});
}

void ShowLetterResult(int32_t result) {
    kSendResults.Show(result);
}
