/*
 * Runs the refining window: a scrolling list of recipes, the own stock of materials in tabs, and
 * the outcome of an attempt. Load prepares the controls and asks for the data; until OnRefineData
 * has answered, m_bHasData keeps row clicks and list scrolling without effect. That answer fills
 * m_stock, from which the order in the tabs and the recipe flags are derived. OnRefineResult takes
 * an attempt's cost off m_stock locally and redraws, without asking for the data again. After a
 * change of m_stock the flags have to be renewed before RenderRow or ShowPreview, which look at
 * the flags and not at the stock.
 */
#include "dialog/refine/RefineDlg.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "net/msg/Player.h"
#include "net/msg/Shop.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "RefineDlg\\";
constexpr int kMadeSound = 333, kFailedSound = 334;

struct LineColours {
    Color text, shadow;
};
constexpr LineColours kEnough{0xFFFFFEC9, 0xFF956301};
constexpr LineColours kTooFew{0xFFFFFFFF, 0xFF858585};
constexpr LineColours kNone{0xFFB8B8B8, 0xFF858585};
constexpr Color kEmptyStock = 0xFF929292;
/// By rarity. A kind without one is drawn as the rarest.
constexpr std::array<LineColours, 3> kRarityColours{
    {{0xFF7A902D, 0xFFE9FAC8}, {0xFFD54167, 0xFFFEFFB6}, {0xFF5836AE, 0xFFFFD0EE}}};

void Paint(CCtlLabel& label, LineColours colours) {
    label.SetTextColor(colours.text);
    label.SetShadow(OutlineKind::Shadow, colours.shadow);
}

void Paint(const CtlHandle<CCtlLabel>& label, LineColours colours) {
    label.With([&](CCtlLabel& l) { Paint(l, colours); });
}

// int{count} keeps the difference signed: 3 - 5 gives -2 and ends as 0, where a plain uint8_t
// result would wrap to 254.
uint8_t SubtractClamped(uint8_t count, int amount) {
    return static_cast<uint8_t>(std::clamp(int{count} - amount, 0, 255));
}

/// Rarity for sorting and colours: a kind without one comes after the rarest.
int RarityRank(uint8_t kind) {
    // Rank 3 lies past the last entry of kRarityColours, so WriteStockLines caps it at 2 before
    // indexing.
    return MaterialKinds()[kind].rarity.value_or(3);
}

}  // namespace

CRefineDlg::CRefineDlg() : CDlgBase({.layout = "RefineDlg\\RefineDlg.xml", .closeButton = "closes"}) {
    // The pictures are held for the dialog's life: Load takes its frames from them and the
    // destructor gives them back.
    CUIPicMgr::Get().LoadPics(kPictures);
}

CRefineDlg::~CRefineDlg() {
    StopEffects();
    CUIPicMgr::Get().UnloadPics(kPictures);
}

bool CRefineDlg::IsMale() const {
    const CPlayerInfo* own = OwnPlayer();
    // Without an own player this is false, so previews and prizes use the item for women.
    return own && own->m_bySex == kMale;
}

void CRefineDlg::Load() {
    const CUIPicMgr& pictures = CUIPicMgr::Get();
    pictures.GetPic("RefineDlg\\empty2.an", &m_emptyFrames);
    pictures.GetPic("RefineDlg\\baoshilevel.an", &m_levelFrames);
    pictures.GetPic("RefineDlg\\stonetype.an", &m_stoneTypeFrames);
    for (size_t list = 0; list < m_slotFrames.size(); ++list)
        pictures.GetPicFormat(&m_slotFrames[list], "RefineDlg\\stonepic%d.an", list + 1);

    HideCtrl("win_refine");
    HideCtrl("win_refineWay");
    HideCtrl("WinRefineHelp");
    HideCtrl("NoticeDlg");
    // No box has the index -1, so all are cleared.
    CheckOne("check", kRows, -1);
    for (int row = 1; row <= kRows; ++row) {
        for (const char* picture : {"wenhao", "upBoard", "emptyBoard", "refineNew"})
            HideCtrl(picture + std::to_string(row));
    }
    Find<CCtlScrollBar>("ScrollL").With([](CCtlScrollBar& bar) {
        // The range ends where the last recipe sits in the last row, so no row points past the
        // recipes.
        bar.SetRange(0, kRefineRecipeCount - kRows);
        bar.SetPageSize(kRows);
        bar.EnableMouseWheel(true);
        bar.SetPos(0);
    });
    Find<CCtlScrollBar>("ScrollR").With([](CCtlScrollBar& bar) {
        // The stock bar can't move on the material tabs; OnTabClick gives it a range for the
        // handbook alone.
        bar.SetRange(0, 0);
        bar.SetPageSize(kStockLines);
        bar.EnableMouseWheel(false);
    });
    Find<CCtlLabel>("daojuname").With([](CCtlLabel& label) { Paint(label, {0xFFFF5858, 0xFFFFE4DA}); });
    DisableCtrl("dohecheng");
    CheckOne("cailiao", kTabCount, kFood);
    for (const char* caption : {"shicai", "peijian", "teshu"}) HideCtrl(caption);
    for (int line = 1; line <= kStockLines; ++line) {
        Find<CCtlLabel>("text" + std::to_string(line)).SetText("").Call(&CCtlLabel::SetBold, true);
    }

    Listen(Find<CCtlScrollBar>("ScrollL"), &CCtlScrollBar::OnPosChanged,
           [this](CCtlBase*, int position) { OnListScroll(position); });
    Listen(Find<CCtlScrollBar>("ScrollR"), &CCtlScrollBar::OnPosChanged,
           [this](CCtlBase*, int position) { OnTabScroll(position); });
    // The controls count from 1, rows and tabs from 0, hence the - 1.
    OnClickEach(
        "check%d", kRows, [this](int row) { OnRowClick(row - 1); }, 1);
    OnClickEach(
        "cailiao%d", kTabCount, [this](int tab) { OnTabClick(tab - 1); }, 1);
    OnClick("help", [this] { ShowCtrl("WinRefineHelp"); });
    OnClick("ButtonOK", [this] { HideCtrl("WinRefineHelp"); });
    OnMessage(this, &CRefineDlg::OnRefineData);
    OnMessage(this, &CRefineDlg::OnRefineResult);
    BindSynthesis();
    BindHandbook();

    m_nListTop = 0;
    // Sent once the handlers are bound; the list and the stock stay unfilled until the answer
    // comes.
    Send(RefineDataReq{});
}

void CRefineDlg::OnRefineData(const RefineDataAck& ack) {
    // A second answer replaces the first whole.
    m_bHasData = false;
    m_nListTop = 0;
    // With m_bHasData false, a position report from this call can't make OnListScroll draw rows
    // out of the old data.
    Find<CCtlScrollBar>("ScrollL").Call(&CCtlScrollBar::SetPos, 0);
    DisableCtrl("dohecheng");
    CheckOne("cailiao", kTabCount, kFood);
    for (const char* caption : {"peijian", "teshu"}) HideCtrl(caption);
    ShowCtrl("shicai");
    m_tab = kFood;
    m_nTabTop = 0;
    m_nSelectedRow = -1;
    // The list starts again at the top, so the window of an attempt that is not under way closes with its row.
    if (m_nAttemptRecipe < 0) {
        HideCtrl("win_refineWay");
        EnableCtrl("win_refine");
    }
    Find<CCtlScrollBar>("ScrollR").With([](CCtlScrollBar& bar) {
        bar.SetRange(0, 0);
        bar.SetPageSize(kStockLines);
    });

    // Kinds that the answer leaves out stay at 0, and unknown kinds are dropped, as the kind
    // indexes m_stock. If a kind comes twice, the later count wins.
    m_stock.fill(0);
    for (const RefineStockPair& pair : ack.stock) {
        if (pair.kind < kMaterialKindCount) m_stock[pair.kind] = pair.count;
    }
    for (auto& kinds : m_tabKinds) kinds.clear();
    for (uint8_t kind = 0; kind < kMaterialKindCount; ++kind) {
        // Tabs in the table count from 1 and the lists from 0. Kinds go in by number, and the
        // stable sort below keeps that order for ties.
        m_tabKinds[static_cast<size_t>(MaterialKinds()[kind].tab) - 1].push_back(kind);
    }
    for (const Tab tab : {kFood, kParts, kSpecial}) {
        // Lower ranks come first and, within a rank, the smaller stock: rank 1 with 0 owned stands
        // before rank 1 with 4, and both before rank 2 with 1. The stock has to be filled by now.
        // The order lasts until the next RefineDataAck; an attempt changes the counts but does not
        // sort again.
        std::ranges::stable_sort(m_tabKinds[tab], [this](uint8_t a, uint8_t b) {
            return std::pair(RarityRank(a), m_stock[a]) < std::pair(RarityRank(b), m_stock[b]);
        });
    }
    m_byProgress = ack.progress;
    ShowProgress(m_byProgress);

    ShowCtrlRange("text", 1, kStockLines);
    ShowCtrlRange("dikuang", 1, kStockLines);
    ClearStockLines();
    WriteStockLines(kFood, 0);

    // Cleared as a whole because UpdateRecipeFlags sets hasSome but doesn't take it back.
    m_recipes = {};
    m_bHasData = true;
    UpdateAllRecipeFlags();
    CheckOne("check", kRows, -1);
    for (int row = 0; row < kRows; ++row)
        Find<CCtlLabel>("daojuname" + std::to_string(row + 1)).SetText(RefineRecipe(RecipeAt(row)).name);

    ShowCtrl("win_refine");
    ShowHandbookRows(false);
    for (const char* picture : {"wanbishi", "wanbishitou", "wanbishi2", "wanbishitou2"}) HideCtrl(picture);
    WriteHandbookRows();
    for (int row = 0; row < kRows; ++row) RenderRow(row, true);
    HideCtrl("showpic");
    HideCtrl("showpicwenhao");
}

void CRefineDlg::CheckOne(std::string_view prefix, int count, int chosen) const {
    // Boxes are named from 1 while chosen counts from 0: chosen 2 checks the third box.
    for (int box = 0; box < count; ++box) Find<CCtlButton>(Format("%s%d", prefix, box + 1)).SetChecked(box == chosen);
}

void CRefineDlg::ShowProgress(uint8_t progress) {
    constexpr float kPerRecipe = 0.020408163f;
    // The product is cut, not rounded: a progress of 10 gives 20.4 and the bar stands at 20.
    const int percent = static_cast<int>(static_cast<float>(progress) * kPerRecipe * 100.0f);
    Find<CCtlProgressBar>("progress").Call(&CCtlProgressBar::SetPos, percent);
}

void CRefineDlg::UpdateRecipeFlags(int recipe) {
    RecipeState& state = m_recipes[static_cast<size_t>(recipe)];
    bool complete = true;
    for (const RefineNeed& need : RefineRecipe(recipe).Needs()) {
        // A recipe whose materials have been used up therefore keeps its picture in the list until
        // new data arrives, whereas complete is worked out afresh each time.
        if (m_stock[need.kind] != 0) state.hasSome = true;
        complete = complete && m_stock[need.kind] >= need.count;
    }
    state.complete = complete;
}

void CRefineDlg::UpdateAllRecipeFlags() {
    for (int recipe = 0; recipe < kRefineRecipeCount; ++recipe) UpdateRecipeFlags(recipe);
}

// The multiple scales each need: with 3 needed and a multiple of 2, 5 owned is too few and 6 is
// enough.
bool CRefineDlg::HasMaterialsFor(int recipe, int multiple) const {
    return std::ranges::all_of(RefineRecipe(recipe).Needs(),
                               [&](const RefineNeed& need) { return m_stock[need.kind] >= need.count * multiple; });
}

// withTips is false after an attempt: the rows still stand for the same recipes then, so the tips
// set when the list was drawn still hold.
void CRefineDlg::RenderRow(int row, bool withTips) {
    const std::string number = std::to_string(row + 1);
    const int recipe = RecipeAt(row);
    const RecipeState& state = m_recipes[static_cast<size_t>(recipe)];
    const RefinePreview preview = PreviewOf(RefineRecipe(recipe), IsMale());
    const std::string_view tip = withTips ? CItemInfoMgr::Get().GetDescription(preview.code) : std::string_view{};

    const auto view = Find<CCtlAvtShow>("picshow" + number);
    const auto question = Find("wenhao" + number);
    view.Hide();
    question.Hide();
    HideCtrl("refineNew" + number);
    if (state.complete || state.hasSome) {
        view.Show().Call(&CCtlAvtShow::ShowItem, preview.code, preview.male);
        if (withTips) view.SetTipText(tip);
    } else {
        question.Show();
        if (withTips) question.SetTipText(tip);
    }
    // upBoard is for a recipe with part of its materials; a complete one and one with nothing both
    // get emptyBoard. The tip goes on the board that shows.
    const bool partly = state.hasSome && !state.complete;
    const auto board = Find(partly ? "upBoard" + number : "emptyBoard" + number);
    ShowCtrl("upBoard" + number, partly);
    ShowCtrl("emptyBoard" + number, !partly);
    if (withTips) board.SetTipText(tip);
}

void CRefineDlg::ShowPreview(int recipe) {
    const RecipeState& state = m_recipes[static_cast<size_t>(recipe)];
    HideCtrl("showpic");
    HideCtrl("showpicwenhao");
    if (!state.complete && !state.hasSome) return ShowCtrl("showpicwenhao");
    const RefinePreview preview = PreviewOf(RefineRecipe(recipe), IsMale());
    Find<CCtlAvtShow>("showpic").Show().Call(&CCtlAvtShow::ShowItem, preview.code, preview.male);
}

void CRefineDlg::ShowRecipeMaterials(int recipe, bool greyShortfalls) {
    const RefineRecipeRow& row = RefineRecipe(recipe);
    Find<CCtlLabel>("daojuname").SetText(row.name);
    for (int line = 0; line < kMaxRecipeMaterials; ++line) {
        const auto label = Find<CCtlLabel>(Format("cailiao_%d", line));
        // Lines beyond the recipe's needs are emptied, or they would keep the text of the recipe
        // shown before.
        if (line >= std::ssize(row.Needs())) {
            label.SetText("");
            continue;
        }
        const RefineNeed& need = row.Needs()[static_cast<size_t>(line)];
        const uint8_t owned = m_stock[need.kind];
        label.SetText(Format("%s%d/%d", MaterialKinds()[need.kind].name, owned, need.count));
        if (owned >= need.count) Paint(label, kEnough);
        else Paint(label, owned == 0 || greyShortfalls ? kNone : kTooFew);
    }
}

void CRefineDlg::ClearStockLines() {
    for (int line = 1; line <= kStockLines; ++line) Find<CCtlLabel>("text" + std::to_string(line)).SetText("");
}

void CRefineDlg::WriteStockLines(Tab tab, int first) {
    const std::vector<uint8_t>& kinds = m_tabKinds[tab];
    // This stops at the end of the list and leaves the remaining lines as they are, so callers run
    // ClearStockLines first.
    for (int line = 0; line < kStockLines && first + line < std::ssize(kinds); ++line) {
        const uint8_t kind = kinds[static_cast<size_t>(first + line)];
        const auto label = Find<CCtlLabel>("text" + std::to_string(line + 1));
        label.SetText(Format("%s    X%d", MaterialKinds()[kind].name, m_stock[kind]));
        if (m_stock[kind] == 0) label.SetTextColor(kEmptyStock);
        else Paint(label, kRarityColours[static_cast<size_t>(std::min(RarityRank(kind), 2))]);
    }
}

void CRefineDlg::OnListScroll(int position) {
    if (position == m_nListTop || !m_bHasData) return;
    DisableCtrl("dohecheng");
    m_nListTop = std::clamp(position, 0, kRefineRecipeCount - kRows);
    // m_nSelectedRow counts visible rows, so if it were kept through a scroll it would point to
    // another recipe.
    m_nSelectedRow = -1;
    CheckOne("check", kRows, -1);
    for (int row = 0; row < kRows; ++row) {
        const std::string number = std::to_string(row + 1);
        Find<CCtlLabel>("daojuname" + number).SetText(RefineRecipe(RecipeAt(row)).name);
        Find("picshow" + number).SetBackgroundFrames({m_emptyFrames.empty() ? PictureRecord{} : m_emptyFrames[0]});
    }
    Find<CCtlLabel>("daojuname").SetText("");
    for (int line = 0; line < kMaxRecipeMaterials; ++line) Find<CCtlLabel>(Format("cailiao_%d", line)).SetText("");
    for (int row = 0; row < kRows; ++row) RenderRow(row, true);
    HideCtrl("showpic");
    HideCtrl("showpicwenhao");
}

void CRefineDlg::OnRowClick(int row) {
    if (!m_bHasData) return;
    CheckOne("check", kRows, row);
    m_nSelectedRow = row;
    const int recipe = RecipeAt(row);
    // The flags come first, because the button and ShowPreview below read them.
    UpdateRecipeFlags(recipe);
    ShowRecipeMaterials(recipe, false);
    EnableCtrl("dohecheng", m_recipes[static_cast<size_t>(recipe)].complete);
    ShowPreview(recipe);
}

void CRefineDlg::OnTabClick(int tab) {
    Find<CCtlScrollBar>("ScrollR").With([](CCtlScrollBar& bar) {
        bar.SetRange(0, 0);
        bar.SetPageSize(kStockLines);
        bar.SetPos(0);
    });
    m_nTabTop = 0;
    ShowCtrlRange("text", 1, kStockLines);
    ShowCtrlRange("dikuang", 1, kStockLines);
    ShowHandbookRows(false);
    for (const char* picture : {"wanbishi", "wanbishitou", "wanbishi2", "wanbishitou2"}) HideCtrl(picture);
    ClearStockLines();
    CheckOne("cailiao", kTabCount, tab);
    for (const char* caption : {"shicai", "peijian", "teshu"}) HideCtrl(caption);
    m_tab = static_cast<Tab>(tab);
    if (m_tab == kHandbook) {
        Find<CCtlScrollBar>("ScrollR").With([](CCtlScrollBar& bar) {
            bar.SetRange(0, kHandbookStoneCount - kBookRows);
            bar.SetPageSize(kBookRows);
            bar.SetPos(0);
        });
        HideCtrlRange("text", 1, kStockLines);
        HideCtrlRange("dikuang", 1, kStockLines);
        WriteHandbookRows();
        return ShowHandbookRows(true);
    }
    static constexpr std::array<const char*, 3> kCaptions = {"shicai", "peijian", "teshu"};
    ShowCtrl(kCaptions[static_cast<size_t>(tab)]);
    WriteStockLines(m_tab, 0);
}

void CRefineDlg::OnTabScroll(int position) {
    m_nTabTop = std::max(position, 0);
    if (m_tab == kHandbook) return WriteHandbookRows();
    if (m_tab == kFood) return;
    ClearStockLines();
    WriteStockLines(m_tab, m_nTabTop);
}

void CRefineDlg::OnRefineResult(const RefineAck& ack) {
    const RefineRecipeRow* recipe = FindRefineRecipe(ack.recipe);
    const bool failed = ack.result == RefineAck::kFailed;
    if (!recipe || !m_bHasData) return EnableWindows();
    if (ack.result == RefineAck::kMade) {
        PlaySE(kMadeSound);
        if (ack.progress != RefineAck::kProgressUnchanged) ShowProgress(m_byProgress = ack.progress);
        // The callback runs on the player's answer; the bookkeeping further down doesn't wait for
        // it.
        ShowMsgBox(MessageKind::Alchemy, {}, [this](Answer) {
            HideCtrl("win_refineWay");
            ShowCtrl("win_refine");
        }).SetPrizeText(recipe->ItemCode(IsMale()), recipe->name, ack.variant, ack.recipe);
        Send(BalancesReq{});
    } else if (failed) {
        static constexpr std::array<std::string_view, 3> kFailures = {
            "很抱歉炼金失败了，请您继续努力哦", "很抱歉您合成失败，但您装备了完璧石故不扣除您装备的炼金石",
            "很抱歉您合成失败，但您装备了保留石故不扣除您的素材"};
        // The value of m_protection picks the text, so the texts have to stay in the order of
        // RefineProtection.
        ShowMsgBox(MessageKind::Close, kFailures[static_cast<size_t>(m_protection)], [this](Answer) {
            HideCtrl("win_refineWay");
            ShowCtrl("win_refine");
        });
        PlaySE(kFailedSound);
    } else {
        // Any other result shows nothing.
        static const CResultTexts kRefusals({{RefineAck::kShortOfMaterials, "材料不够"},
                                             {RefineAck::kShortOfStones, "所选石头不够"},
                                             {RefineAck::kShortOfMagicStones, "神奇石头不够"}},
                                            kOtherResultsPassInSilence);
        kRefusals.Show(ack.result);
        // A refused attempt costs nothing: this return skips the deductions below.
        return EnableWindows();
    }

    // What the attempt spent, as the server will have counted it.
    if (!failed || m_protection != RefineProtection::PerfectStone) {
        for (int level = 0; level < kAlchemyStoneLevels; ++level) {
            uint8_t& owned = Stock(HandbookStones()[static_cast<size_t>(level)].kind);
            owned = SubtractClamped(owned, m_stonesUsed[static_cast<size_t>(level)]);
        }
    }
    if (m_protection == RefineProtection::PerfectStone) {
        uint8_t& owned = Stock(MaterialKindOf::kPerfectStone);
        owned = SubtractClamped(owned, 1);
    } else if (m_protection == RefineProtection::KeepStone) {
        uint8_t& owned = Stock(MaterialKindOf::kKeepingStone);
        owned = SubtractClamped(owned, 1);
    }
    if (!failed || m_protection != RefineProtection::KeepStone) {
        // m_byExtraMultiple counts what is added to a single attempt: 0 takes the needs once, and
        // with 2 a need of 3 takes 9.
        for (const RefineNeed& need : recipe->Needs())
            Stock(need.kind) = SubtractClamped(Stock(need.kind), need.count * (m_byExtraMultiple + 1));
    }

    // All recipes are renewed, not just this one, since others may need the same kinds, and
    // RenderRow reads the result next.
    UpdateAllRecipeFlags();
    for (int row = 0; row < kRows; ++row) RenderRow(row, false);
    EnableCtrl("dohecheng", m_recipes[ack.recipe].complete);
    ShowRecipeMaterials(ack.recipe, true);
    ClearStockLines();
    if (m_tab == kHandbook) WriteHandbookRows();
    else WriteStockLines(m_tab, 0);
    EnableWindows();
}

// Each way out of OnRefineResult ends here, so the windows can be used again whatever the answer
// was.
void CRefineDlg::EnableWindows() {
    // A new stock during the attempt has taken its row from the list, and the window can do nothing more.
    if (SelectedRecipe() < 0) HideCtrl("win_refineWay");
    EnableCtrl("win_refineWay");
    EnableCtrl("win_refine");
}
