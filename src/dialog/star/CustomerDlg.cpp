/*
 * Shows the agency's customers page by page, with a model and a progress bar in each occupied seat
 * and the chosen customer large beside them. Load reads the thresholds and asks for the customer
 * list; the reply fills m_customers and sends the pager to page 0. The pager's callback, GoToPage,
 * then draws the seats and chooses the first one. Seats are found by index, page times page size
 * plus slot, so the drawing and click code depends on the pager's current page.
 */
#include "dialog/star/CustomerDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/StarLines.h"
#include "data/star/SuperStarData.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/ResourceMgr.h"

using namespace Ctl2D;

namespace {

// Framed for this client's model views: the figure fills its seat from the feet to the head.
constexpr float kModelScale = 3.5f;
// The large view is lowered further than the seats; both offsets belong to kModelScale and need
// adjusting together with it.
constexpr Vec3 kSeatViewOffset{0, -90, 0}, kLargeViewOffset{0, -110, 0};
constexpr uint32_t kCaptionColour = 0xFFFFFFFF;
constexpr std::string_view kWaitMotion = "04000001_wait.mot";
constexpr std::string_view kEmptySeat = "SuperStarDialog\\CustomerDlg\\bg_wuren.an";
// The order matches the array of KindsBoughtAtLevel: record, film, magazine.
constexpr std::array<const char*, 3> kKindLabels = {"CD_Lab", "Film_Lab", "Magazine_Lab"};

// Levels outside 1 to 4 show no progress, although ForLevel would return a threshold for them too.
bool HasLevel(const CustomerRow& customer) {
    return customer.level >= 1 && customer.level <= 4;
}

// Gives a scaled model playing the waiting motion in a loop, or null when the index has no model;
// callers have to handle the null. The seats pass true for fromStart, the large view false.
std::unique_ptr<CAvatar> WaitingCustomer(int32_t index, bool fromStart) {
    std::unique_ptr<CAvatar> model = CreateCustomerModel(index);
    if (!model) return nullptr;
    model->SetScale(kModelScale, kModelScale, kModelScale);
    // The motion's name is looked up in the customers' pack, so the scope must be open when
    // GetMotion runs.
    const CPackScope pack(MotionPack::kCustomers);
    const float mark = fromStart ? 1.0f : 0.0f;
    model->PlayMotion(CResourceMgr::Get().GetMotion(kWaitMotion), true, true, mark, mark);
    return model;
}

}  // namespace

// Each kind stays once it is reached: level 2 buys records, level 3 adds films, level 4 magazines.
// A level outside 1 to 4 buys nothing, since the empty braces make all three false.
std::array<bool, 3> KindsBoughtAtLevel(int32_t level) {
    if (level == 1 || level == 2) return {true, false, false};
    if (level == 3) return {true, true, false};
    if (level == 4) return {true, true, true};
    return {};
}

CCustomerDlg::CCustomerDlg()
    : CAgencyDlg({.layout = "SuperStarDialog\\CustomerDlg\\CustomerDlg.xml", .closeButton = "Close"}) {}

CCustomerDlg::~CCustomerDlg() = default;

void CCustomerDlg::Load() {
    // The pager gets the fixed 10 * 6 = 60 seats, not the number of customers received, so pages
    // without customers can be opened too.
    m_pager.SetItemCount(static_cast<size_t>(kPageSize * kPages));
    m_pager.Bind({.previous = "Pre_Btn", .next = "Next_Btn"}, [this] { GoToPage(m_pager.GetPage()); });
    Find<CCtlProgressBar>("Pro_CustomerLevel").Call(&CCtlProgressBar::SetTextColor, Color{kCaptionColour});
    Find<CCtlLabel>("Lab_CustomerName").SetText("");
    for (int i = 0; i < kPageSize; ++i) {
        Find<CCtlProgressBar>(Format("Pro_CustomerLv_%d", i))
            .Call(&CCtlProgressBar::SetTextColor, Color{kCaptionColour});
    }
    OnClickEach("Customer_Btn_%d", kPageSize, [this](int slot) { OnCustomerClick(slot); });
    Find<CCtlButton>("Customer_Btn_0").SetChecked(true);
    OnClickEach("Page_%d", kPages, [this](int page) { m_pager.SetPage(page); });
    Find<CCtlButton>("Page_0").SetChecked(true);
    for (const char* label : kKindLabels) HideCtrl(label);

    // A row's position in the table is the customer's index, so the order of the rows matters and
    // none may be left out.
    for (const std::vector<int32_t>& row : ReadNumberRows("CustomerInfo.txt", 3)) {
        m_thresholds.push_back({row[0], row[1], row[2]});
    }
    // The handler is registered before the request goes out, and the thresholds are loaded by
    // then, as the reply's drawing needs them.
    OnMessage(this, &CCustomerDlg::OnCustomerList);
    Send(CustomerListReq{});
}

void CCustomerDlg::OnCustomerList(const CustomerListAck& ack) {
    // A failed reply leaves the customers and the page as they were.
    if (ack.result != 0) {
        Notice("未知错误");
        return;
    }
    m_customers.clear();
    // Keyed by index: if the list names a customer twice, the later row wins.
    for (const CustomerRow& row : ack.customers) m_customers[row.index] = row;
    // A new list, also one that a new customer brings while another page is shown, starts again at page 0.
    m_pager.SetPage(0);
}

// Page 2, slot 3 is index 2 * 10 + 3 = 23. The pointer leads into m_customers and ends with the
// next list, which clears the map; use it at once and don't store it.
const CustomerRow* CCustomerDlg::ShownCustomer(int slot) const {
    const int32_t index = m_pager.GetPage() * kPageSize + slot;
    const auto found = m_customers.find(index);
    return found != m_customers.end() && found->second.index == index ? &found->second : nullptr;
}

const CustomerThresholdRow* CCustomerDlg::ThresholdsOf(int32_t customer) const {
    return customer >= 0 && static_cast<size_t>(customer) < m_thresholds.size()
               ? &m_thresholds[static_cast<size_t>(customer)]
               : nullptr;
}

void CCustomerDlg::ShowPage() {
    if (!OwnPlayer()) return;
    for (int i = 0; i < kPageSize; ++i) {
        const CtlHandle<CCtlAvtShow> view = Find<CCtlAvtShow>(Format("Customer_%d", i));
        // Cleared first, so that the model of the page shown before doesn't remain in a seat that
        // is now empty.
        view.Call(&CCtlAvtShow::Clear);
        const CustomerRow* customer = ShownCustomer(i);
        std::unique_ptr<CAvatar> model = customer ? WaitingCustomer(customer->index, true) : nullptr;
        // A seat is empty when its customer isn't in the list or has no model; either way the
        // picture takes the view's place and the button can't be pressed.
        if (!model) {
            Find(Format("CustomerPic_%d", i)).SetPicture(kEmptySeat).Show();
            view.Hide();
            DisableCtrl(Format("Customer_Btn_%d", i));
            continue;
        }
        view.Show().With([&](CCtlAvtShow& show) {
            show.AttachModel(std::move(model), true);
            show.SetViewOffset(kSeatViewOffset.x, kSeatViewOffset.y, kSeatViewOffset.z);
        });
        HideCtrl(Format("CustomerPic_%d", i));
        EnableCtrl(Format("Customer_Btn_%d", i));
    }
}

// Resets each bar and label before looking up the customer, so a seat without one doesn't keep the
// figures of another page.
void CCustomerDlg::ShowPageProgress() {
    for (int i = 0; i < kPageSize; ++i) {
        Find<CCtlLabel>(Format("CustomerLv_%d", i)).SetText("");
        const CtlHandle<CCtlProgressBar> bar = Find<CCtlProgressBar>(Format("Pro_CustomerLv_%d", i));
        bar.With([](CCtlProgressBar& b) {
            b.SetPos(0);
            b.SetText(" ");
        });
        const CustomerRow* customer = ShownCustomer(i);
        if (!customer || !HasLevel(*customer)) continue;
        const CustomerThresholdRow* thresholds = ThresholdsOf(customer->index);
        if (!thresholds) continue;  // Without its row the customer has no range to show.
        // For example, level 2 with progress 30 and a threshold2 of 100 gives a bar from 0 to 100
        // at 30, with the text 30/100.
        const int32_t threshold = thresholds->ForLevel(customer->level);
        bar.With([&](CCtlProgressBar& b) {
            b.SetRange(0, threshold);
            b.SetPos(customer->progress);
            b.SetText(Format("%d/%d", customer->progress, threshold));
        });
    }
}

void CCustomerDlg::ShowSelectedProgress(int slot) {
    const CustomerRow* customer = ShownCustomer(slot);
    if (!customer || !HasLevel(*customer)) return;
    const CustomerThresholdRow* thresholds = ThresholdsOf(customer->index);
    if (!thresholds) return;
    const int32_t threshold = thresholds->ForLevel(customer->level);
    Find<CCtlLabel>("PlayerLevel").SetTextF("%s %d", "LV", customer->level);
    Find<CCtlProgressBar>("Pro_CustomerLevel").With([&](CCtlProgressBar& bar) {
        bar.SetRange(0, threshold);
        bar.SetPos(customer->progress);
        bar.SetText(Format("%d/%d", customer->progress, threshold));
    });
}

// The kind labels are hidden and the check marks moved before the customer is looked up, because
// GoToPage also calls this for a page whose first seat may be empty.
void CCustomerDlg::OnCustomerClick(int slot) {
    for (const char* label : kKindLabels) HideCtrl(label);
    ShowPageProgress();
    for (int i = 0; i < kPageSize; ++i) Find<CCtlButton>(Format("Customer_Btn_%d", i)).SetChecked(i == slot);
    const CustomerRow* customer = ShownCustomer(slot);
    if (!customer) return;
    Find<CCtlAvtShow>("Customer_Avt").With([&](CCtlAvtShow& view) {
        view.Clear();
        // Built anew instead of sharing the seat's model, because AttachModel takes the model
        // over.
        std::unique_ptr<CAvatar> model = WaitingCustomer(customer->index, false);
        if (!model) return;
        view.AttachModel(std::move(model), true);
        view.SetViewOffset(kLargeViewOffset.x, kLargeViewOffset.y, kLargeViewOffset.z);
    });
    ShowSelectedProgress(slot);
    const std::array<bool, 3> kinds = KindsBoughtAtLevel(customer->level);
    // Shows or hides each label by its flag: level 3 shows the first two and hides the third.
    for (size_t kind = 0; kind < kinds.size(); ++kind) ShowCtrl(kKindLabels[kind], kinds[kind]);
    if (std::optional<std::string> name = CSuperStarData::Get().GetCustomerName(customer->index))
        Find<CCtlLabel>("Lab_CustomerName").SetText(*name);
}

// Reached through the pager, from the arrow buttons as well as the page buttons. The seats are
// drawn before the first one is chosen.
void CCustomerDlg::GoToPage(int page) {
    for (int i = 0; i < kPages; ++i) Find<CCtlButton>(Format("Page_%d", i)).SetChecked(i == page);
    ShowPage();
    OnCustomerClick(0);
}
