#pragma once

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/item/BagSession.h"

class CBagPages;
class CEquippedPanel;
struct ChestAck;
struct UseItemAck;
struct ValueGainAck;

/// Tells in a notice why an item could not be used or worn; a result that has no text of its own is told as unknown.
/// The results that mail the player something ask for the bag again.
void ShowUseFailure(CUiScope& scope, int32_t result);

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
