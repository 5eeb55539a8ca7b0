#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "data/player/PlayerInfo.h"
#include "dialog/card/CardMainPage.h"
#include "dialog/card/CardPanel.h"
#include "net/msg/Card.h"

/// Why the card closed, for its screen to act on once it has.
enum class CardCloseRequest { None, Mail, HouseVisit, Refine, Certificate };

/// The own profile as the card keeps it: from the reply, then as the player edits it; what Confirm saves.
struct CardProfileTexts {
    std::string age, city, qq, constellation;
};

/// The player card: one player, and beside him his spouse or intimate friend, on a frame of tabbed pages. It asks for
/// the player's record on showing and for the partner's when the first reply names one; each page is a component
/// with its own controls and messages. What the player wants of the screen (a whisper, mail, a house visit, alchemy,
/// the couple certificate) is said by `OnWhisper` while it is open and by `GetCloseRequest` once it has closed.
class CPlayerInformationDlg final : public CDlgBase {
public:
    /// The gender is the one the screen knows, or 1.
    CPlayerInformationDlg(std::string name, uint8_t gender = kMale);

    const std::string& GetShownName() const { return m_strName; }
    uint8_t GetShownGender() const { return m_byGender; }
    bool IsOwnCard() const;

    /// The player whom the actions address: the shown one while "checkme" is checked, else the partner while
    /// "checkcouple" is; null with neither.
    const CPlayerInfo* GetTarget() const;
    CPlayerInfo* GetTarget();
    CPlayerInfo& Shown() { return m_shown; }
    CPlayerInfo& Partner() { return m_partner; }
    /// What the last replies said beside the records.
    const CardValues& ShownValues() const { return m_shownValues; }
    const CardValues& PartnerValues() const { return m_partnerValues; }
    /// The student chosen last in the promoter's list of the own card.
    const std::string& GetChosenStudent() const { return m_strChosenStudent; }
    void SetChosenStudent(std::string name) { m_strChosenStudent = std::move(name); }
    /// The student menu asks for the chosen student's card; the community hall opens it in place of this one.
    CDelegateList<> OnStudentInfo;
    /// Show or hide, enable or disable the information window: a sub-window disables it while it is open.
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    /// A panel that covers the card tells it so: the card hides its figures beneath, and when the panel goes shows
    /// them again and asks for the shown player's record anew, as on opening.
    void NotifyHidden() { OnHide(); }
    void NotifyShown() { OnShow(); }
    CardProfileTexts& ProfileTexts() { return m_profileTexts; }
    /// Asks for the shown player's record again; its reply fills the card from the start, partner and all.
    void AskShownRecordAgain();

    CardCloseRequest GetCloseRequest() const { return m_closeRequest; }
    /// To whom the mail goes; the target when the mail button closed the card.
    const std::string& GetMailRequest() const { return m_strMailTo; }
    const std::string& GetHouseOwnerName() const { return m_strName; }
    /// Closes the card for its screen to do what is asked.
    void CloseFor(CardCloseRequest request);

    /// The whisper button was checked: the target's nickname, empty without a target. The card stays open.
    CDelegateList<const std::string&> OnWhisper;

    /// The pages call it when the data they show has arrived.
    CDelegateList<const CPlayerInfo&> OnRecordShown;

private:
    void Load() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;

    void BindTabs();
    void OnCardReply(const PlayerCardReply& reply);
    void ShowShownPlayer(const PlayerCardAck& ack);
    void ShowPartner(const PlayerCardAck& ack);
    void SetLevelText(const CPlayerInfo& record) const;
    void SetCoupleLevelText(const CPlayerInfo& record) const;
    void ShowTitle(const CPlayerInfo& record, std::string_view label) const;
    void ShowName(const CPlayerInfo& record, std::string_view label) const;
    void ShowFigures();
    void ShowPetOrBaby(const CPlayerInfo& record);
    void ShowPartnerPet(const CPlayerInfo& partner);
    void OnSkinReply(int32_t skin);

    std::string m_strName;
    uint8_t m_byGender;
    CPlayerInfo m_shown, m_partner;
    CardValues m_shownValues, m_partnerValues;
    CardProfileTexts m_profileTexts;
    /// Which record the next reply fills: 0 the shown one, 1 the partner; another value fills none.
    uint8_t m_byReplyStage = 0;
    int32_t m_nSkin = -1;
    CardCloseRequest m_closeRequest = CardCloseRequest::None;
    std::string m_strMailTo;
    std::string m_strChosenStudent;
    CCardMainPage m_main{*this};
    std::vector<std::unique_ptr<CCardPanel>> m_pages;
};
