/*
 * Shows one pot's plant with its growth, model and conditions, and sends the cares, the machine
 * orders and the destroying for it. Slot reads the pot's record from PlantStore anew at each call,
 * while the kind and the style are kept from the time the dialog was made. ChooseCare stores the
 * chosen care, which CareAlone and CareTogether turn into a code when their button is pressed. In
 * the single house Load ends with BindMachines, which ties the machine buttons and enables cares
 * by the plant's wetness.
 */
#include "dialog/plant/PlantDoDlg.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/house/GrowLog.h"
#include "data/house/PlantTables.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/plant/PlantStore.h"
#include "dialog/plant/PlantViews.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kCareCount = 4;
constexpr int kViewCount = 6;
constexpr Color kBarColor = 0xFF99042B;
constexpr std::string_view kWateringMachine = "Btn_GrowJiaoShuiQi", kFertilisingMachine = "Btn_GrowShiFeiJi",
                           kHarvestingMachine = "Btn_GrowShouHuoQi";
constexpr std::string_view kWetnessBar = "Pro_GrowingWetness_bak";

/// The condition that mark n (1 to 4) shows: water, fertiliser, unhappy, insects.
constexpr PlantCondition kMarkConditions[kCareCount] = {PlantCondition::NeedsWater, PlantCondition::NeedsFertiliser,
                                                        PlantCondition::Unhappy, PlantCondition::Insects};

// The text keeps the true value while the bar is held in range: 120 of 100 fills the bar and reads
// 120/100. A negative top counts as 0 in the clamp, whose upper bound must not lie below its lower
// one.
void ShowOnBar(const CtlHandle<CCtlProgressBar>& bar, int value, int top) {
    bar.With([&](CCtlProgressBar& shown) {
        shown.SetRange(0, top);
        shown.SetPos(std::clamp(value, 0, std::max(top, 0)));
        shown.SetText(Format("%d/%d", value, top));
        shown.GetLabel().SetTextColor(kWhite);
        shown.GetLabel().SetShadow(OutlineKind::Shadow, kBarColor);
    });
}

// Slot returns a reference to this for a missing pot, so it has to outlive the call.
const PlantSlot kNoPlant{};

}  // namespace

CPlantDoDlg::CPlantDoDlg(uint8_t pot)
    : CDlgBase({.closeButton = "close"}), m_byPot(pot), m_bOwnHouse(PlantStore::IsOwnHouse()) {
    m_byKind = Slot().kind;
    m_byStyle = PlantStore::Style();
}

const PlantSlot& CPlantDoDlg::Slot() const {
    const PlantSlot* slot = PlantStore::SlotOf(m_byPot);
    return slot ? *slot : kNoPlant;
}

void CPlantDoDlg::Load() {
    LoadDlgLayout(PlantStore::LayoutOf("PlantDo.xml"));
    FontSpec bold;
    bold.weight = FontSpec::kBold;
    Find<CCtlLabel>("plantname").Call(&CCtlLabel::SetFontSpec, bold);
    Find<CCtlLabel>("plantname").SetTextColor(kBlack);
    HideCtrl("state");
    OnClick("SoloPlant", [this] { CareAlone(); });
    OnClick("CancelPlant", [this] { Destroy(); });
    OnClick("DoublePlant", [this] { CareTogether(); });
    HideCtrl("PlantRightArrow");
    HideCtrl("PlantLeftArrow");

    HideCtrlRange("plantshow", 1, kViewCount);
    OnClickEach(
        "CheckPlan%d", kCareCount, [this](int choice) { ChooseCare(choice); }, 1);
    ChooseCare(1);
    HideCtrl("period");

    ShowPlant();
    ShowModels();
    ShowConditions();
    if (m_bOwnHouse) BindMachines();
}

void CPlantDoDlg::ShowPlant() const {
    const PlantSlot& slot = Slot();
    Find<CCtlLabel>("plantname").SetText(PlantKindName(slot.kind));
    Find<CCtlLabel>("period").SetText(PlantStageName(slot.stage));
    ShowOnBar(Find<CCtlProgressBar>("Pro_Growing_bak"), slot.growth, PlantGrowthPointsOf(m_byKind, m_byStyle));
}

void CPlantDoDlg::ShowModels() const {
    const auto show = [this](const PlantSlot& slot, int view) {
        if (slot.kind == 0) return;
        Find<CCtlAvtShow>(Format("plantshow%d", view)).With([&](CCtlAvtShow& shown) {
            PlantViews::ShowPlant(shown, PlantViews::PlantMesh(slot.kind, slot.stage, m_byStyle));
            PlantViews::PlacePlant(shown, slot.stage);
        });
    };
    // The single house uses view 1 for whichever pot was opened. Elsewhere view and pot share
    // their number, and the models of the other filled pots are set too, though one view is shown.
    // Pot 3 thus appears in plantshow1 or in plantshow3.
    if (m_bOwnHouse) {
        show(Slot(), 1);
    } else {
        for (uint8_t pot = 1; pot <= kViewCount; ++pot) {
            if (const PlantSlot* slot = PlantStore::SlotOf(pot)) show(*slot, pot);
        }
    }
    // A pot outside 1 to 6 has no view, and then none is shown.
    if (m_byPot >= 1 && m_byPot <= kViewCount) ShowCtrl(Format("plantshow%d", m_bOwnHouse ? 1 : m_byPot));
}

void CPlantDoDlg::ShowConditions() const {
    const PlantSlot& slot = Slot();
    for (int mark = 1; mark <= kCareCount; ++mark) {
        const uint8_t present = slot.conditions[static_cast<size_t>(kMarkConditions[mark - 1])];
        if (present == 0) HideCtrl(Format("gou%d", mark));
        else Find(Format("gou%d", mark));
    }
}

void CPlantDoDlg::BindMachines() {
    const auto watering = FindOptional(kWateringMachine), fertilising = FindOptional(kFertilisingMachine),
               harvesting = FindOptional(kHarvestingMachine);
    if (watering) OnClick(watering, [this] { SendCare(PlantCareCode::kWater, false, 1, 0); });
    if (fertilising) OnClick(fertilising, [this] { SendCare(PlantCareCode::kFertilise, false, 0, 1); });
    if (harvesting) {
        OnClick(harvesting, [this] {
            const CPlayerInfo* own = OwnPlayer();
            const std::string nickname = own ? own->m_szName : std::string();
            Send(PlantHarvest{.form = HarvestForm::Machine,
                              .nickname = nickname,
                              .pot = m_byPot,
                              .kind = CGrowLog::Get().m_plant.kind,
                              .house = PlantStore::House()});
        });
    }

    const auto wetnessBar = FindOptional<CCtlProgressBar>(kWetnessBar);
    // Without the wetness bar the machine and care buttons stay as the layout and Load left them.
    if (!wetnessBar) return;
    const uint8_t need = PlantWetnessNeed(m_byKind);
    const uint8_t wetness = CGrowLog::Get().m_byWetness;
    ShowOnBar(wetnessBar, wetness, need);
    for (const std::string_view machine : {kWateringMachine, kFertilisingMachine, kHarvestingMachine})
        DisableCtrl(machine);
    // A need of 255 is not used as a threshold: caring together is enabled, the machines stay
    // disabled and the care boxes are not touched.
    if (need == 255) {
        EnableCtrl("DoublePlant");
        return;
    }
    // A flower takes its water first, and the other cares and the machines once it is wet enough.
    DisableCtrl("DoublePlant");
    // With a need of 60, a wetness of 59 enables the watering machine and CheckPlan1 alone; from
    // 60 on these two are disabled and the other machines and boxes enabled. DoublePlant stays
    // disabled either way.
    const bool wet = wetness >= need;
    EnableCtrl(kFertilisingMachine, wet);
    EnableCtrl(kHarvestingMachine, wet);
    EnableCtrl(kWateringMachine, !wet);
    EnableCtrl("CheckPlan1", !wet);
    for (int choice = 2; choice <= kCareCount; ++choice) EnableCtrl(Format("CheckPlan%d", choice), wet);
}

// Makes the four boxes act as one choice: all are cleared, then the chosen box and its dotype
// control are set. The choice must lie in 1 to 4, the numbers that the controls have.
void CPlantDoDlg::ChooseCare(int choice) {
    for (int box = 1; box <= kCareCount; ++box) {
        Find<CCtlButton>(Format("CheckPlan%d", box)).SetChecked(false);
        HideCtrl(Format("dotype%d", box));
    }
    Find<CCtlButton>(Format("CheckPlan%d", choice)).SetChecked(true);
    m_nCareChoice = choice;
    ShowCtrl(Format("dotype%d", choice));
}

void CPlantDoDlg::SendCare(uint8_t care, bool joint, uint8_t watering, uint8_t fertilising) const {
    const CPlayerInfo* own = OwnPlayer();
    if (care == PlantCareCode::kFertilise) PlantStore::PaidCareSent();
    Send(PlantCare{.pot = m_byPot,
                   .care = care,
                   .house = PlantStore::House(),
                   .joint = static_cast<uint8_t>(joint ? 1 : 0),
                   .carer = own ? own->m_szName : std::string(),
                   .wateringMachine = watering,
                   .fertilisingMachine = fertilising});
}

void CPlantDoDlg::CareAlone() {
    const CPlayerInfo* own = OwnPlayer();
    const uint8_t care = CareCodeOf(static_cast<uint8_t>(m_nCareChoice));
    if (care == PlantCareCode::kFertilise) PlantStore::PaidCareSent();
    // This message is built here and not by SendCare: it sets wideMachines and leaves the joint
    // and machine fields at their defaults.
    Send(PlantCare{.pot = m_byPot,
                   .care = care,
                   .house = PlantStore::House(),
                   .carer = own ? own->m_szName : std::string(),
                   .wideMachines = true});
    CGrowLog::Get().m_bJointCare = false;
}

void CPlantDoDlg::CareTogether() {
    const uint8_t care = CareCodeOf(static_cast<uint8_t>(m_nCareChoice));
    if (!m_bOwnHouse) {
        Send(PlantJointCare{.pot = m_byPot, .care = care});
        return;
    }
    const CPlayerInfo* own = OwnPlayer();
    // A negative pet code means that no companion is with the player, and a joint care in the
    // single house needs one.
    if (!own || own->m_nPetCode < 0) {
        ShowMsgBox(MessageKind::Close, "请携带伙伴之后，再一起培养~");
        return;
    }
    CGrowLog& log = CGrowLog::Get();
    // CareAlone clears this flag and a joint care in the single house sets it, so the log holds
    // which of the two was sent last.
    log.m_bJointCare = true;
    SendCare(care, true, log.m_byWateringMachine, log.m_byFertilisingMachine);
}

void CPlantDoDlg::Destroy() {
    // The pot's record is emptied at once; the scene keeps the plant's model until the server's answer, so that a
    // refusal leaves it standing, and the next click on the pot reads the record anew.
    Ask(MessageKind::OkCancel, "确定要销毁该植物吗？", [this] {
        Send(PlantDestroy{.pot = m_byPot, .house = PlantStore::House()});
        // The slot is looked up when the question is answered, not before, and a pot that is
        // missing by then is skipped.
        if (PlantSlot* slot = PlantStore::SlotOf(m_byPot)) *slot = {};
        Close();
    });
}
