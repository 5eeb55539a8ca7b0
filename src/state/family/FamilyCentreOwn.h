#pragma once

#include "2DControl/dialog/Pager.h"
#include "2DControl/dialog/RadioGroup.h"
#include "data/family/FamilyMgr.h"
#include "state/family/FamilyCentrePart.h"

class CPlayerRow;

/// Members first by duty, then by level, both falling.
void SortFamilyMembers(std::vector<FamilyMember>& members);
/// By level, falling.
void SortFamilyApplicants(std::vector<FamilyMember>& applicants);

/// The entries of the member menu that a player of one duty sees on the row of another; none for a pair of duties
/// that the family does not know.
enum class MemberAction {
    PlayerInfo,
    ChangeTitle,
    TransferHead,
    DemoteViceHead,
    AppointViceHead,
    AppointManager,
    DemoteManager,
    Expel
};
std::vector<MemberAction> MemberActionsFor(uint8_t ownDuty, uint8_t targetDuty);

/// The own family's page: its data, introduction, slogan and open switch; its members and applicants, ten to a page,
/// with the menus by duty; quitting and dismissing.
class CFamilyCentreOwn final : public CFamilyCentrePart {
public:
    static constexpr int kRowsPerPage = 10;

    explicit CFamilyCentreOwn(CStateFamilyCenter& centre) : CFamilyCentrePart(centre) {}

    void Bind() override;

    /// The data view, from the own family's record.
    void ShowMyFamily();
    /// The tab is shown anew: the data view, both lists at their first pages.
    void ShowDataView();
    void SortAndRefreshMembers();

private:
    void ShowMemberView();
    void OnSaveInfoClick();
    void OnQuitAck(const FamilyQuitAck& ack);
    /// The lists as they are now, from a page.
    void ShowMembersFrom(int page);
    void ShowApplicantsFrom(int page);
    void RefreshMembers();
    void RefreshApplicants();
    /// One page of a list and its counters; `extra` fills a row's own cells.
    using RowFiller = std::function<void(const CPlayerRow&, const FamilyMember&)>;
    void FillPeople(const std::vector<FamilyMember>& people, const CPager& pages, std::string_view list,
                    std::string_view counters, int nameColumn, const RowFiller& extra);

    // The menus of the two lists (FamilyCentreMembers.cpp).
    void OpenFormalPopMenu(int row);
    void OpenApplyPopMenu(int row);
    void LoadMemberMenus();
    void ShowEntry(const std::string& entry, std::string_view caption, std::function<void()> action);
    void RunMemberAction(MemberAction action, const std::string& name);
    void ConfirmDuty(std::string_view question, const std::string& name, uint8_t duty, std::string title,
                     std::function<void()> send);
    void AnswerApplication(bool approve);
    /// The member of that name, if still there, is changed and the list shown again.
    void EditMember(std::string_view name, const std::function<void(FamilyMember&)>& edit);
    void OnDutyChangeAck(int32_t result);
    void OnTitleChangeAck(const FamilyTitleAck& ack);
    void OnTransferHeadAck(const FamilyHeadTransferAck& ack);
    void OnExpelAck(const FamilyExpelAck& ack);
    void OnApproveAck(const FamilyApplicationAck& ack);
    void BindMemberReplies();

    CRadioGroup m_views{*this};
    CPager m_memberPages{*this, kRowsPerPage};
    CPager m_applicantPages{*this, kRowsPerPage};
    /// Whom a pending duty, title or head change is about, with the duty and title it gives.
    FamilyMember m_selected;
    /// The applicant whose application is being answered.
    std::optional<FamilyMember> m_savedApplicant;
    std::string m_expelTarget;
};
