/*
 * Plays scripts, a command to a line. RunText splits the text and names the place of a failure;
 * RunLine handles `include` and `start-state` itself and looks the rest up in kCommands. A command
 * takes its arguments from the CWords in order and calls the harness, and RunLine then checks that
 * no word is left. The client starts with the first command from the table, so `start-state` has
 * to come before that.
 */
#include "drive/Script.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "2DControl/CtlBase.h"
#include "base/Gbk.h"
#include "data/shop/ItemInfoMgr.h"
#include "drive/Controls.h"
#include "drive/Words.h"
#include "platform/FileSystem.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "system/config/ClientConfig.h"

namespace {

using Command = void (*)(CHarness&, CWords&);

// A day is 86,400,000 ms, which fits the uint32_t that the commands cast it to.
constexpr int64_t kMaxMs = 24 * 60 * 60 * 1000;

StateId ReadState(CWords& words) {
    return static_cast<StateId>(words.Number(0, UINT8_MAX));
}
MsgId ReadId(CWords& words) {
    return static_cast<MsgId>(words.Number(0, UINT16_MAX));
}
int ReadInt(CWords& words) {
    // The 16-bit bounds leave room for sums with coordinates: the widest drag is 65535 times 10
    // steps, far within an int.
    return static_cast<int>(words.Number(INT16_MIN, INT16_MAX));
}
Point ReadPoint(CWords& words) {
    // Values in braces are read from left to right, so x comes before y.
    return {ReadInt(words), ReadInt(words)};
}

ClickKind ReadClickKind(CWords& words) {
    // Both words are optional. Another word stays where it is, and RunLine reports it as one too
    // many.
    if (words.Take("right")) return ClickKind::Right;
    return words.Take("double") ? ClickKind::Double : ClickKind::Left;
}

/// "down", "up", or neither for both.
void PressOrRelease(CWords& words, const std::function<void(bool)>& set) {
    const bool onlyDown = words.Take("down");
    // "down" only presses, "up" only releases, and neither does both. After "down" the word "up"
    // is not looked for, so "down up" fails as one word too many.
    if (onlyDown || !words.Take("up")) set(true);
    if (!onlyDown) set(false);
}

void Key(CHarness& client, CWords& words) {
    const ScanCode key = words.Key();
    PressOrRelease(words, [&](bool down) { client.SetKey(key, down); });
}

void Mat(CHarness& client, CWords& words) {
    const auto button = static_cast<uint8_t>(words.Number(0, UINT8_MAX));
    PressOrRelease(words, [&](bool down) { client.SetMatButton(button, down); });
}

void Click(CHarness& client, CWords& words) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the words must be taken from left to right.
    const std::string control = words.Text();
    client.Click(control, ReadClickKind(words));
}

void ClickRow(CHarness& client, CWords& words) {
    const std::string list = words.Text();
    const int row = ReadInt(words);
    client.ClickRow(list, row, ReadClickKind(words));
}

void ClickAt(CHarness& client, CWords& words) {
    const Point point = ReadPoint(words);
    client.ClickAt(point, ReadClickKind(words));
}

void Push(CHarness& client, CWords& words) {
    const MsgId id = ReadId(words);
    client.Push(CMsg(id, words.Fields()));
}

void ExpectSent(CHarness& client, CWords& words) {
    const MsgId id = ReadId(words);
    // The fields are compared with the beginning of the message, so a script may leave out the
    // rest, or give none and match by the id alone.
    client.ExpectSent(id, words.Fields());
}

void ExpectNotSent(CHarness& client, CWords& words) {
    // Looks once and runs no frame; a script that wants to give the client time to send puts a
    // `wait` before it.
    if (client.WasSent(ReadId(words))) FailScenario("it was sent");
}

void ExpectText(CHarness& client, CWords& words) {
    const std::string control = words.Text();
    client.ExpectText(control, words.Text());
}

void ExpectExactText(CHarness& client, CWords& words) {
    const std::string control = words.Text();
    client.ExpectExactText(control, words.Text());
}

void ExpectHidden(CHarness& client, CWords& words) {
    const std::string control = words.Text();
    // A control that does not exist counts as hidden.
    client.Expect(control + " to be hidden", [&] { return !client.IsShown(control); });
}

template <bool Enabled>
void ExpectEnabled(CHarness& client, CWords& words) {
    const std::string control = words.Text();
    // With Enabled true the wait ends when IsDisabled is false, and the other way round. Control
    // fails by itself if the control is not shown.
    client.Expect(control + (Enabled ? " to be enabled" : " to be disabled"),
                  [&] { return client.Control(control).IsDisabled() != Enabled; });
}

void ExpectNoBox(CHarness& client, CWords&) {
    if (!client.WaitUntil([&] { return !client.BoxText(); })) {
        FailScenario(Format("the message box says \"%s\"", *client.BoxText()));
    }
}

void ExpectQuit(CHarness& client, CWords&) {
    client.Expect("the client to quit", [&] { return client.HasQuit(); });
}

// A purchase or gift dialog of a row of the catalogue, as the mall's buttons open it; a suit's row when `suit`.
template <class Open>
void OpenInMall(CHarness& client, CWords& words, bool suit, Open open) {
    const auto code = static_cast<int32_t>(words.Number(0, INT32_MAX));
    // Waits for the mall's screen but does not ask for it; the script has to go there first.
    client.Expect("the item mall", [] { return dynamic_cast<CStateShop*>(CStateMgr::Get().GetCurrentState()); });
    CStateShop& mall = dynamic_cast<CStateShop&>(*CStateMgr::Get().GetCurrentState());
    const CShopLists& lists = CItemInfoMgr::Get().Lists();
    // A suit is looked up by its code and a currency, first MCoins and then GCoins, so a suit sold
    // for both opens with its MCoins row. Other items need only the code.
    const CItemInfo* row = suit ? lists.FindByCode(code, Currency::MCoins) : CItemInfoMgr::Get().FindItemByCode(code);
    if (suit && !row) row = lists.FindByCode(code, Currency::GCoins);
    if (!row) FailScenario(Format("the catalogue has no item %d", code));
    // A dialog that is still open is not closed here; if the script leaves it open, the command
    // fails.
    client.Expect("no purchase dialog", [&] { return !mall.Purchases().IsOpen(); });
    open(mall.Purchases(), *row);
}

void OpenBuy(CHarness& client, CWords& words) {
    OpenInMall(client, words, false, [](CShopPurchases& mall, const CItemInfo& item) { mall.OpenBuy(item, false); });
}

/// What the house's television leaves for a replay screen: the file, `newest` for the last one kept, and whether to
/// record it to a video.
void ChooseReplay(CHarness& client, CWords& words) {
    std::string name = words.Text();
    if (name == "newest") {
        client.Wait(0);
        const std::vector<std::string> files = FileSystem::List("record", ".rec");
        if (files.empty()) FailScenario("no replay has been kept");
        // The newest is the one whose name sorts last; the times of the files are not looked at.
        name = *std::ranges::max_element(files);
    }
    SessionValues& session = CClientConfig::Get().Session();
    session.replayFile = name;
    // Set either way, so that a `video` from an earlier `replay` does not carry over.
    session.recordVideo = words.Take("video");
}

void Dump(CHarness& client, CWords&) {
    // The controls are walked once no loader is changing them. The list goes to stdout, apart from
    // the failures on stderr.
    client.Wait(0);
    std::fputs(Gbk::ToUtf8(DescribeScreen()).c_str(), stdout);
}

// The keys are literals, so the views stay valid. The lambdas capture nothing, which lets them
// convert to the plain function pointers of Command.
const std::map<std::string_view, Command> kCommands = {
    {"wait", [](CHarness& c, CWords& w) { c.Wait(static_cast<uint32_t>(w.Number(0, kMaxMs))); }},
    {"frame", [](CHarness& c, CWords& w) { c.SetFrameLength(static_cast<uint32_t>(w.Number(1, kMaxMs))); }},
    {"wait-state", [](CHarness& c, CWords& w) { c.WaitState(ReadState(w)); }},
    {"request-state", [](CHarness& c, CWords& w) { c.RequestState(ReadState(w)); }},

    {"key", Key},
    {"mat", Mat},
    {"type", [](CHarness& c, CWords& w) { c.Type(w.Text()); }},
    {"compose", [](CHarness& c, CWords& w) { c.Compose(w.Text()); }},
    {"click", Click},
    {"click-row", ClickRow},
    {"click-at", ClickAt},
    {"hover", [](CHarness& c, CWords& w) { c.Hover(w.Text()); }},
    {"move", [](CHarness& c, CWords& w) { c.MoveMouse(ReadPoint(w)); }},
    {"drag",
     [](CHarness& c, CWords& w) {
         // Taken first, as the two points could otherwise be read in either order.
         const Point from = ReadPoint(w);
         c.Drag(from, ReadPoint(w));
     }},
    {"wheel", [](CHarness& c, CWords& w) { c.Wheel(ReadInt(w)); }},
    {"close-window", [](CHarness& c, CWords&) { c.CloseWindow(); }},

    {"login", [](CHarness& c, CWords& w) { c.LogIn(w.Text()); }},
    {"push", Push},
    {"mute", [](CHarness& c, CWords& w) { c.Mute(ReadId(w)); }},
    {"unmute", [](CHarness& c, CWords& w) { c.Mute(ReadId(w), false); }},
    {"hold", [](CHarness& c, CWords& w) { c.Hold(ReadId(w)); }},
    {"release", [](CHarness& c, CWords& w) { c.Hold(ReadId(w), false); }},
    {"drop-link", [](CHarness& c, CWords&) { c.DropLink(); }},
    {"silence-link", [](CHarness& c, CWords&) { c.SilenceLink(); }},
    {"forget-sent", [](CHarness& c, CWords&) { c.Link().ForgetSent(); }},
    {"replay", ChooseReplay},
    {"open-buy", OpenBuy},
    {"open-onsale",
     [](CHarness& c, CWords& w) {
         OpenInMall(c, w, false, [](CShopPurchases& mall, const CItemInfo& item) { mall.OpenOnsale(item, false); });
     }},
    {"open-pack",
     [](CHarness& c, CWords& w) {
         // A suit's code is looked up in the lists, hence `true`.
         OpenInMall(c, w, true, [](CShopPurchases& mall, const CItemInfo& suit) { mall.OpenPack(suit, 0); });
     }},
    {"open-gift",
     [](CHarness& c, CWords& w) {
         OpenInMall(c, w, false, [](CShopPurchases& mall, const CItemInfo& item) { mall.OpenGift(item); });
     }},
    {"open-pet-gift",
     [](CHarness& c, CWords& w) {
         OpenInMall(c, w, false, [](CShopPurchases& mall, const CItemInfo& pet) { mall.OpenPetGift(pet); });
     }},
    {"open-pack-gift",
     [](CHarness& c, CWords& w) {
         OpenInMall(c, w, true, [](CShopPurchases& mall, const CItemInfo& suit) { mall.OpenPackGift(suit); });
     }},

    {"expect-sent", ExpectSent},
    {"expect-not-sent", ExpectNotSent},
    {"expect-text", ExpectText},
    {"expect-exact-text", ExpectExactText},
    {"expect-box", [](CHarness& c, CWords& w) { c.ExpectBox(w.Text()); }},
    {"expect-no-box", ExpectNoBox},
    {"expect-shown", [](CHarness& c, CWords& w) { c.Control(w.Text()); }},
    {"expect-hidden", ExpectHidden},
    {"expect-enabled", ExpectEnabled<true>},
    {"expect-disabled", ExpectEnabled<false>},
    {"expect-error", [](CHarness& c, CWords& w) { c.ExpectError(w.Text()); }},
    {"expect-quit", ExpectQuit},
    {"allow-missing", [](CHarness& c, CWords& w) { c.Problems().AllowMissing(w.Text()); }},

    {"shot", [](CHarness& c, CWords& w) { c.Shot(Gbk::ToUtf8(w.Text())); }},
    {"dump", Dump},
};

}  // namespace

CHarness& CScript::Client() {
    // The setup is copied when the client starts; later changes to m_setup would not reach it.
    if (!m_pClient) m_pClient = std::make_unique<CHarness>(m_sampleGame, m_setup);
    return *m_pClient;
}

void CScript::RunFile(const std::filesystem::path& script) {
    const auto text = FileSystem::ReadPath(script);
    // Thrown directly, since the path is not GBK and FailScenario would convert it.
    if (!text) throw CScenarioFailure("cannot read " + script.native());
    RunText(AsText(*text), script);
}

void CScript::RunText(std::string_view text, const std::filesystem::path& origin) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string place = Format("%s:%d", origin.filename().native(), number);
        // Problems logged while this line runs are listed with its place. Those of the client's
        // start have none, as there is no client yet when the line that starts it gets here.
        if (m_pClient) m_pClient->Problems().SetPlace(Gbk::FromUtf8(place));
        try {
            CWords words(line);
            // An empty line is counted but does nothing, so the numbers agree with an editor's.
            if (!words.AtEnd()) RunLine(words, origin);
        } catch (const CScenarioFailure& failure) {
            // An `include` passes through here once for each file, so the message leads from the
            // outer script to the inner one: "a.txt:3: include b.txt", and below it "b.txt:7:"
            // with the line that failed.
            throw CScenarioFailure(Format("%s: %s\n  %s", place, line, failure.what()));
        } catch (const std::exception& fatal) {
            // Becomes a scenario failure too, so an outer script adds its place to it and does not
            // convert the text a second time.
            throw CScenarioFailure(Format("%s: %s\n  fatal error: %s", place, line, Gbk::ToUtf8(fatal.what())));
        }
    }
}

void CScript::RunLine(CWords& words, const std::filesystem::path& origin) {
    constexpr int kMaxIncludeDepth = 16;

    if (words.Take("include")) {
        // Sixteen levels are allowed and the seventeenth fails, which stops a script that includes
        // itself.
        if (++m_nIncludeDepth > kMaxIncludeDepth) FailScenario("the includes go round in a circle");
        // The name counts from the folder of the script that includes it, not from the working
        // directory.
        RunFile(origin.parent_path() / Gbk::ToUtf8(words.Text()));
        --m_nIncludeDepth;
    } else if (words.Take("start-state")) {
        // The start state is used only when the client is made, so a later one would have no
        // effect.
        if (m_pClient) FailScenario("the client has started already");
        m_setup.startState = ReadState(words);
    } else {
        const auto command = kCommands.find(words.Text());
        // Checked before Client is called, so a misspelt command does not start the client.
        if (command == kCommands.end()) FailScenario("there is no such command");
        command->second(Client(), words);
    }
    // Comes after the command has run, since only the command knows how many words it takes; its
    // effects have happened by the time this fails.
    if (!words.AtEnd()) FailScenario(Format("%s is one word too many", words.Text()));
}
