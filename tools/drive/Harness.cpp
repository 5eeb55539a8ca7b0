#include "drive/Harness.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "app/SysRoot.h"
#include "base/Gbk.h"
#include "data/UIPreloader.h"
#include "drive/Controls.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/BGSceneMgr.h"

namespace {

constexpr const char* kHost = "127.0.0.1";

/// A control of a layout by its name, or a button of a combo button, "Stop_2", which layouts do not name.
Ctl2D::CCtlBase* FindNamed(std::string_view name) {
    // The whole name is tried first, so a control whose own name ends in "_2" is not taken for a
    // button.
    if (Ctl2D::CCtlBase* found = CQelUIMgr::Get().FindControl(name)) return found;
    // The last underscore splits the name: "Stop_2" gives the combo button "Stop" and index 2,
    // "A_B_3" gives "A_B" and 3.
    const size_t mark = name.rfind('_');
    if (mark == std::string_view::npos) return nullptr;
    const auto* combo = dynamic_cast<Ctl2D::CCtlComboButton*>(CQelUIMgr::Get().FindControl(name.substr(0, mark)));
    int index = -1;
    const std::string_view digits = name.substr(mark + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The number must fill all that follows the underscore, so "Stop_" and "Stop_2x" find nothing.
    if (!combo || error != std::errc() || end != digits.data() + digits.size()) return nullptr;
    return combo->GetButton(index);
}

void AllowAbsentContent(CProblems& problems) {
    // A list that cannot be read counts as an empty one. The path goes through FileSystem, so the
    // root must be set before.
    const Bytes list = FileSystem::Read("standin\\absent.txt").value_or(Bytes());
    for (const std::string_view line : Gbk::Lines(AsText(list))) {
        // What follows a # is a remark. A line with nothing else in it leaves an empty pattern and
        // is passed over.
        const std::string_view pattern = Gbk::Trim(line.substr(0, Gbk::Find(line, '#')));
        if (!pattern.empty()) problems.AllowMissing(pattern);
    }
}

}  // namespace

void FailScenario(std::string_view reason) {
    throw CScenarioFailure(Gbk::ToUtf8(reason));
}

// The order of the steps matters: each one uses what those before it have set up, and the client,
// which starts last, finds all of it in place. m_game comes first among the members, so its folder
// outlives the client.
CHarness::CHarness(const std::filesystem::path& sampleGame, HarnessSetup setup) : m_game(sampleGame) {
    if (setup.realTime) Clock::UseRealTime();
    else Clock::UseSteppedTime();
    FileSystem::SetRoot(m_game.Path());
    PlatformIni::Load();
    // Set after Load, so that the setup's state stands whatever the settings file says.
    PlatformIni::Set("debug.start_state", Format("%d", setup.startState));
    AllowAbsentContent(m_problems);

    m_pServer = std::make_unique<CStandIn>(m_game.Path(), 0);
    // A message without an answer is only noted on stderr; it is not a problem and does not fail
    // the run.
    m_pServer->Unanswered.Add([](CSession&, const CMsg& msg) {
        std::fprintf(stderr, "note: the stand-in has no answer for %d\n", msg.Id());
    });
    FileSystem::Save(PlatformIni::Text("network.certificate"), AsBytes(m_pServer->CertificatePem()));
    // Runs after the harness has made its own changes, so it can override them, the start state
    // included.
    if (setup.prepare) setup.prepare();

    m_pConfig = std::make_unique<CClientConfig>();
    m_pConfig->Launch() = {.host = kHost, .port = m_pServer->Port()};
    auto link = std::make_unique<CSteppedLink>(*m_pServer);
    // Taken before the link moves into the client, which owns it from then on; the pointer is good
    // for as long as m_pRoot lives.
    m_pLink = link.get();
    m_pRoot = std::make_unique<CSysRoot>();
    // The log target goes in at the start, so that problems during start-up are collected too. It
    // refers to m_problems, which is declared before m_pRoot and therefore destroyed after it.
    m_pRoot->Start({std::move(link), m_problems.MakeLogTarget(), std::move(setup.makeState)});
    SetDrawing(false);
}

// Defined here, where CSysRoot is a complete type, which its unique_ptr needs in order to delete
// it.
CHarness::~CHarness() = default;

void CHarness::Finish() {
    // Shuts down before it lists the problems, so that those of the shutdown count. The client is
    // gone even if this then fails, and IsRunning tells so.
    if (m_pRoot) m_pRoot->Shutdown();
    m_pRoot.reset();
    m_pLink = nullptr;

    std::string report;
    for (const std::string& problem : m_problems.List()) report += "\n  " + problem;
    if (!report.empty()) FailScenario("the run had problems:" + report);
}

void CHarness::Step() {
    if (Clock::IsStepped()) Clock::Advance(m_nFrameMs);
    // A loader may be sending; its messages go once it has ended.
    if (!CStateMgr::Get().IsLoading()) m_pLink->Settle();
    // The measuring starts after Settle, which leaves out the server's work, and ends before the
    // wait for the preloader.
    const uint64_t start = Clock::NowMicros(), startCpu = Clock::ThreadCpuMicros();
    m_pRoot->Tick();
    if (!Clock::IsStepped()) CDevice::Get().Finish();
    m_lastFrame = {Clock::NowMicros() - start, Clock::ThreadCpuMicros() - startCpu};
    // What the next frame finds loaded must not depend on how fast the preloader's work happens to
    // go.
    CUIPreloader::Get().WaitUntilIdle();
}

void CHarness::Wait(uint32_t ms) {
    // The condition never holds, so the time runs out in full: Wait(25) with frames of 10 ms takes
    // three frames. Wait(0) steps while a loader runs and otherwise not at all.
    WaitUntil([] { return false; }, ms);
}

bool CHarness::WaitUntil(const std::function<bool()>& condition, uint32_t ms) {
    // Nothing looks at the client while its loader is changing it.
    const auto isLoading = [] { return CStateMgr::Get().IsLoading(); };
    const uint32_t start = Clock::Now();
    // A condition that holds already costs no frame. Loading is asked first, so the condition is
    // not evaluated during it. The time limit does not end a load either, although the time spent
    // counts: after a long load the condition gets one look before the wait gives up.
    while (isLoading() || !condition()) {
        if (!isLoading() && Clock::Now() - start >= ms) return false;
        Step();
    }
    return true;
}

void CHarness::Expect(std::string_view what, const std::function<bool()>& condition, uint32_t ms) {
    if (!WaitUntil(condition, ms)) FailScenario(Format("waited in vain for %s", what));
}

bool CHarness::IsScreenReady() const {
    const IState* screen = CStateMgr::Get().GetCurrentState();
    // Without a current screen there is nothing to wait for.
    return !screen || (screen->GetPhase() >= StatePhase::Running && !screen->IsBusy());
}

void CHarness::WaitState(StateId id) {
    const CStateMgr& states = CStateMgr::Get();
    // A screen may have to load first, so it gets twice the usual patience. The failure tells a
    // wrong screen from the right one that is not ready.
    if (!WaitUntil([&] { return states.GetCurrentId() == id && IsScreenReady(); }, 2 * kPatienceMs)) {
        FailScenario(Format("expected screen %d, but this is %d%s", id, states.GetCurrentId(),
                            IsScreenReady() ? "" : ", still loading"));
    }
}

void CHarness::RequestState(StateId id) {
    // Waits out a load in progress before it asks for another screen. The one frame afterwards
    // does not wait for the new screen; WaitState does.
    Wait(0);
    RequestScreen(id);
    Step();
}

bool CHarness::HasQuit() const {
    return m_pRoot->HasQuit();
}

void CHarness::LogIn(std::string_view account) {
    m_pLink->Connect(kHost, m_pServer->Port(), m_pServer->CertificatePem());
    m_pLink->Settle();
    // Straight into the session, so that the current screen does not hear the answer.
    CSession* session = m_pLink->Session();
    if (!session) FailScenario("cannot connect to the stand-in");
    session->SetAccount(std::string(account));
    // The server's half of the login comes first, then the client's. No frame runs here, so the
    // effects on the screen show from the next Step.
    m_pServer->LoggedIn.Invoke(*session);
    m_pConfig->Session().accountName = account;
    CStateMgr::Get().OnLoggedIn();
}

void CHarness::Push(const CMsg& msg) {
    // Settle must not run beside a loader that may be sending.
    Wait(0);
    // After the answers to what the client has sent so far.
    m_pLink->Settle();
    m_pLink->Push(msg);
    Step();
}

void CHarness::DropLink() {
    // While a screen loads, the server may drop it at once; the client sees it when it next looks at the link.
    if (!CStateMgr::Get().IsLoading()) {
        Wait(0);
        m_pLink->Settle();
    }
    CSession* session = m_pLink->Session();
    if (!session) FailScenario("there is no connection to drop");
    session->Close();
    // The client logs an error when it notices the loss. Waiting for it here proves that it did,
    // and takes the error off the list, so that it does not fail the run.
    ExpectError("no connection to");
}

void CHarness::SilenceLink() {
    Wait(0);
    // Answers to what the client has sent so far still arrive; the silence begins after them.
    m_pLink->Settle();
    CSession* session = m_pLink->Session();
    if (!session) FailScenario("there is no connection to silence");
    session->FallSilent();
}

CMsg CHarness::ExpectSent(MsgId id, ByteView beginning) {
    std::optional<CMsg> found;
    // TakeSent removes what it finds, and WaitUntil stops at the first success, so one message is
    // taken.
    if (WaitUntil([&] { return (found = m_pLink->TakeSent(id, beginning)).has_value(); })) return *found;

    std::string others;
    for (const CMsg& msg : m_pLink->Sent()) {
        others += Format(" %d", msg.Id());
        // Messages with the id in question show their bytes too, as those are what did not match:
        // " 7:01ff 9" means a 7 with two bytes, then a 9.
        if (msg.Id() != id) continue;
        others += ':';
        for (const uint8_t byte : msg.Payload()) others += Format("%02x", byte);
    }
    FailScenario(Format("no such message %d; sent since the last match:%s", id, others.empty() ? " nothing" : others));
}

bool CHarness::WasSent(MsgId id) const {
    // Looks at once and takes nothing, so a later ExpectSent still finds the message.
    const std::vector<CMsg> sent = m_pLink->Sent();
    return std::any_of(sent.begin(), sent.end(), [&](const CMsg& msg) { return msg.Id() == id; });
}

Ctl2D::CCtlBase& CHarness::Control(std::string_view name) {
    if (!WaitUntil([&] { return IsScreenReady() && IsShown(name); })) {
        FailScenario(Format(FindNamed(name) ? "%s is hidden" : "there is no control %s", name));
    }
    // Looked up anew after the wait. A frame may change the screen, so callers ask again after a
    // Step instead of keeping the reference.
    return *FindNamed(name);
}

bool CHarness::IsShown(std::string_view control) const {
    const Ctl2D::CCtlBase* found = FindNamed(control);
    // False for a control that does not exist as well as for a hidden one.
    return found && IsOnScreen(*found);
}

std::string CHarness::TextOf(std::string_view control) const {
    const Ctl2D::CCtlBase* found = FindNamed(control);
    return found ? VisibleText(*found) : std::string();
}

std::optional<std::string> CHarness::BoxText() const {
    const CNoticeDlg* box = CQelUIMgr::Get().GetMessageBox();
    return box ? std::optional(box->GetText()) : std::nullopt;
}

void CHarness::ExpectText(std::string_view control, std::string_view text) {
    if (WaitUntil([&] { return IsShown(control) && Gbk::Contains(TextOf(control), text); })) return;
    // If the control is absent or hidden, this fails with a message that says so; the one below is
    // for a control that is shown with the wrong text.
    Control(control);
    FailScenario(Format("%s says \"%s\"", control, TextOf(control)));
}

void CHarness::ExpectExactText(std::string_view control, std::string_view text) {
    if (WaitUntil([&] { return IsShown(control) && TextOf(control) == text; })) return;
    Control(control);
    FailScenario(Format("%s says \"%s\", not \"%s\"", control, TextOf(control), text));
}

void CHarness::ExpectBox(std::string_view text) {
    if (WaitUntil([&] { return BoxText() && Gbk::Contains(*BoxText(), text); })) return;
    FailScenario(BoxText() ? Format("the message box says \"%s\"", *BoxText()) : "no message box is open");
}

Image CHarness::Capture() {
    CDevice& device = CDevice::Get();
    device.SetDiscardDraws(false);
    device.KeepShownFrames();
    Step();
    device.StopKeepingShownFrames();
    // Goes back to the mode that SetDrawing chose, which may be to draw every frame.
    device.SetDiscardDraws(!m_bAlwaysDrawing);
    // A frame is presented once, as the next one begins. A screen that presents a picture of its own on the way, such
    // as a loading picture, leaves that picture in the window instead.
    if (device.CountShownFrames() > 1) return device.GetLastShownFrame();
    // A count of 1 is the previous frame, presented as this one began. The new picture is then
    // still in the device and is read from there.
    return device.ReadFrame();
}

void CHarness::Shot(const std::filesystem::path& png) {
    // A relative name counts from the working directory, as it is made absolute here.
    if (!FileSystem::SavePath(std::filesystem::absolute(png), EncodeImage(Capture(), ImageType::Png))) {
        // The path is no GBK text, so it must not go through the conversion in FailScenario.
        throw CScenarioFailure("cannot write " + png.native());
    }
}

void CHarness::SetDrawing(bool always) {
    m_bAlwaysDrawing = always;
    CDevice::Get().SetDiscardDraws(!always);
}

void CHarness::ExpectError(std::string_view text) {
    // An error that was logged before the call counts too. All errors that contain the text are
    // taken at once.
    Expect(Format("an error with \"%s\"", text), [&] { return m_problems.TakeErrors(text); });
}
