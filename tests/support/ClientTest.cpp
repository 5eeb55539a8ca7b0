/*
 * Drives a whole client for a test through the script that the fixture owns. Play, Shot and the
 * blank screen all go through that script's client, which starts on first use, so options have to
 * be set before it. The lookups at the end read the UI and player singletons of the running
 * client.
 */
#include "support/ClientTest.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlTextList.h"
#include "2DControl/effects/AnimationEffect.h"
#include "base/Gbk.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/TestPaths.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

CClientTest::CClientTest() : m_script(SampleGameDir()) {}

void CClientTest::TearDown() {
    CHarness* client = m_script.TryClient();
    if (!client || !client->IsRunning()) return;
    // The picture has to be taken before Finish, while there is still a client to draw it.
    if (HasFailure()) Shot(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-failed");
    client->Finish();
}

void CClientTest::Play(std::string_view lines) {
    m_script.RunText(Gbk::ToUtf8(lines), SourceDir() / "tests/scenarios/(test)");
}

void CClientTest::Shot(std::string_view name) {
    Client().Shot(ShotDir() / Format("%s.png", name));
}

IState& CClientTest::StartOnBlankScreen(StateId id, std::string_view account) {
    Options().startState = StateId::None;
    // The capture copies the earlier hook before the assignment replaces it, so a test's own
    // makeState still serves every id but this one.
    Options().makeState = [id, others = Options().makeState](StateId wanted) {
        if (wanted == id) return std::make_unique<IState>();
        return others ? others(wanted) : nullptr;
    };
    Client().LogIn(account);
    Client().RequestState(id);
    Client().WaitState(id);
    return *CStateMgr::Get().GetCurrentState();
}

std::optional<std::vector<std::string>> CClientTest::ExpressionsOnRow(std::string_view list, std::string_view text) {
    const auto* found = dynamic_cast<const Ctl2D::CCtlTextList*>(CQelUIMgr::Get().FindControl(list));
    // Counts down from the last row, so with three rows it tries 2, 1, 0 and the newest match
    // wins. A missing list counts as no rows.
    for (int index = found ? found->GetRowCount() : 0; index-- > 0;) {
        const Ctl2D::ListRow& row = *found->GetRow(index);
        if (row.cells.empty() || !Gbk::Contains(row.cells[0].text, text)) continue;
        std::vector<std::string> pictures;
        for (const Ctl2D::InlineElement& element : row.inlineObjects) pictures.push_back(element.name);
        return pictures;
    }
    // Differs from an empty vector, which means that the row was found but holds no pictures.
    return std::nullopt;
}

CPlayerInfo& CClientTest::FetchOwnRecord() {
    Send(OwnRecordReq{});
    Client().Expect("the own record", [] { return OwnPlayer() != nullptr; });
    return *OwnPlayer();
}

bool CClientTest::ShowsPicture(const Ctl2D::CCtlBase* control, std::string_view path) {
    const PictureRecord wanted = CUIPicMgr::Get().GetPic(path);
    const Ctl2D::CAnimationEffect* background = control ? control->GetBackground() : nullptr;
    // Requiring a rect keeps a picture record without one from matching a background frame that is
    // just as blank.
    return wanted.hasRect && background && !background->GetFrames().empty() &&
           background->GetFrames().front() == wanted;
}
