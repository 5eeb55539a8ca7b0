#pragma once

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/item/BagSession.h"

class CBagPages;
class CEquippedPanel;
struct ChestAck;
struct UseItemAck;
struct ValueGainAck;

/// The texts of a refused use or wear that the bag, the mall and the wardrobe all tell alike; the three positive codes
/// are gifts, told in the same box. Each of them adds rows of its own.
inline constexpr CResultTexts::Row kUseRefusals[] = {
    {11, "恭喜您获得小喇叭，请查收邮件"},
    {12, "恭喜您获得红包，请查收邮件"},
    {13, "恭喜您的活动点数增加1点"},
    {-2, "尚未达到物品装备等级"},
    {-3, "没有该物品的信息"},
    {-5, "不能装备异性服装"},
    {-6, "日卡只能在凌晨5:00-晚上17:00之间使用"},
    {-7, "夜卡只能在晚上17:00-凌晨5:00之间使用"},
    {-23, "情侣登记证装备后就不能再卸下"},
    {-25, "男生不能装备"},
    {-26, "没有情侣不能装备"},
    {-27, "魅力任务卡接了不能取消"},
    {-28, "魅力等级不足不能接任务"},
    {-29, "任务进行中"},
    {-30, "任务已完成"},
    {-31, "有低级魅力任务没做"},
    {-32, "有魅力徽章没领"},
    {-34, "该变身卡男生不能装备"},
    {-35, "该变身卡女生不能装备"},
    {-36, "变身卡已装备"},
};

/// A couple ring refused: the mall and the wardrobe tell it, the bag has no row for it.
inline constexpr CResultTexts::Row kRingRefusal = {-8, "佩戴情侣戒指失败，请检查您是否满足佩带该戒指的条件"};

/// Tells in a notice, by the caller's table, why an item could not be used or worn; a result that has no row is told
/// as unknown. The results that mail the player something ask for the bag again.
void ShowUseFailure(CUiScope& scope, int32_t result, const CResultTexts& texts);
/// The same by the bag's own table, where a refused pot names the pot that the roommate has on.
void ShowBagUseFailure(CUiScope& scope, int32_t result);

/// What a double click on an item of the bag does: open the window in which it is used, ask, or send the use; and
/// how the bag shows what the use did.
class CBagUse final : public CUiComponent {
public:
    CBagUse(CUiScope& owner, BagSession& session, CBagPages& pages, CEquippedPanel& panel)
        : CUiComponent(owner), m_session(session), m_pages(pages), m_panel(panel) {}

    void Bind();

    /// The windows that some items are used in.
    std::function<void(int32_t card)> m_openTitles;
    std::function<void(int32_t card)> m_openInvitation;
    std::function<void()> m_openConversion;
    std::function<void(int32_t banner)> m_openBanner;
    std::function<void()> m_openLuckyBag;
    std::function<void(int32_t fruit, int level)> m_openLottery;
    /// The bag closes so that its owner can show the certificate.
    std::function<void()> m_closeForCertificate;

private:
    void OnItemDoubleClick(int slot);
    void OnCertificateReplaceConfirmed();
    /// An entry of the page list.
    void UseBagItem(const CBagItem& entry);
    /// By the item's code; false when no rule took it.
    bool OpenWindowFor(const CBagItem& item);
    void OpenEventPage(std::string_view setting);

    // What came back; in BagUseResults.cpp.
    void BindResults();
    void OnUseResult(const UseItemAck& ack);
    void OnChestResult(const ChestAck& ack);
    void OnValueGain(const ValueGainAck& ack);

    BagSession& m_session;
    CBagPages& m_pages;
    CEquippedPanel& m_panel;
    CBagItem m_certificate;  ///< That the player was asked to put in place of the one in use.
};
