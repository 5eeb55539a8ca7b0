#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "data/chat/ChatSysMgr.h"
#include "dialog/chat/SpeakerPages.h"

/// Where the player composes paid broadcasts. The UI manager owns it; chat passes it its messages.
class CLoudSpeakerDlg final : public CDlgBase, private IChatComposer {
public:
    CLoudSpeakerDlg();
    ~CLoudSpeakerDlg() override;

private:
    void Load() override;
    void OnTab(SpeakerPage page);
    void ShowPage(SpeakerPage page);

    void SetContent(std::string_view text) override;
    void InsertExpression(std::string_view code) override;
    void OnOwnHorn(HornSize size) override { m_hornPage.OnOwnHorn(size); }
    void OnNetMsg(const CMsg& msg) override { CDlgBase::OnNetMsg(msg); }

    CRadioGroup m_tabs{*this};
    CHornPage m_hornPage{*this};
    CBannerPage m_bannerPage{*this};
    bool m_bOnBannerPage = false;
};
