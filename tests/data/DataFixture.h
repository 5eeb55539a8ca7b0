/*
 * Feeds received messages to the data managers through the real dispatcher and looks at what they
 * keep, send and say in boxes. A test spells a payload out with Wire and hands it to Receive, or
 * to ReceiveAfterEveryCut to try the broken forms first. The sent messages are shared state:
 * TakeSentIds empties the list that WasSent searches, so WasSent has to be asked first.
 */
#pragma once

#include "2DControl/dialog/NoticeDlg.h"
#include "app/Dispatcher.h"
#include "data/family/FamilyMgr.h"
#include "data/item/BabyMgr.h"
#include "data/item/ItemBagMgr.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/DressInfo.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "state/StateMgr.h"
#include "support/UiFixture.h"

/// A payload spelt out value by value, so that tests do not lean on the layouts that they check.
class Wire {
public:
    // The lists hold plain ints, and Each casts them to the type that its caller names, which sets
    // the bytes on the wire: W({80, 81, 82}) takes six, I({77}) four.
    Wire& B(std::initializer_list<int> bytes) { return Each<uint8_t>(bytes); }
    Wire& W(std::initializer_list<int> words) { return Each<uint16_t>(words); }
    Wire& I(std::initializer_list<int> ints) { return Each<int32_t>(ints); }
    Wire& F(std::initializer_list<float> floats) { return Each<float>(floats); }
    Wire& S(std::string_view text) { return m_writer.WriteText(text), *this; }
    Wire& Add(const Wire& more) { return m_writer.WriteBytes(more.m_writer.Data()), *this; }

    CMsg As(MsgId id) const { return CMsg(id, m_writer.Data()); }

private:
    template <class Stored, class T>
    Wire& Each(std::initializer_list<T> values) {
        for (const T value : values) m_writer.Write(static_cast<Stored>(value));
        return *this;
    }

    CByteWriter m_writer;
};

/// The data managers behind the real dispatcher, with no screen.
class CDataTest : public CUiFixture {
protected:
    /// Codes from 5000 to 5199 have the kind that their last digits say.
    struct FakeDress final : IDressInfo {
        int32_t GetPartKind(int32_t code) const override {
            if (code == 16569) return 4;
            if (code == 17379) return 16;
            // For example, 5012 has kind 12, while 5200 is already unknown.
            return code >= 5000 && code < 5200 ? code - 5000 : kUnknownKind;
        }
    };

    void Receive(MsgId id, const Wire& payload = {}) { m_dispatcher.OnNetMessage(payload.As(id)); }

    /// Delivers the message cut short at every byte, expecting `unchanged` to hold and nothing to be sent; then whole.
    void ReceiveAfterEveryCut(MsgId id, const Wire& payload, const std::function<bool()>& unchanged) {
        const CMsg whole = payload.As(id);
        const size_t sent = Sent().size();
        // What the cut messages print to the error stream is caught and thrown away, as they are
        // meant to fail.
        testing::internal::CaptureStderr();
        for (size_t size = 0; size < whole.Payload().size(); ++size) {
            m_dispatcher.OnNetMessage(CMsg(id, Bytes(whole.Payload().begin(), whole.Payload().begin() + size)));
            EXPECT_TRUE(unchanged() && Sent().size() == sent) << "message " << id << " cut to " << size;
        }
        testing::internal::GetCapturedStderr();
        m_dispatcher.OnNetMessage(whole);
        // Guards the check itself: had `unchanged` looked at something that the message does not
        // touch, every cut would have passed for nothing.
        EXPECT_FALSE(unchanged()) << "message " << id << " changes nothing that is looked at";
    }

    std::vector<MsgId> TakeSentIds() {
        std::vector<MsgId> ids;
        // Takes the list and leaves an empty one, so a second call gives only what was sent since.
        for (const CMsg& msg : std::exchange(Sent(), {})) ids.push_back(msg.Id());
        return ids;
    }
    testing::AssertionResult WasSent(MsgId id, const Wire& payload) {
        const CMsg expected = payload.As(id);
        for (const CMsg& msg : Sent()) {
            if (msg.Id() == id && std::ranges::equal(msg.Payload(), expected.Payload()))
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "no message " << id << " with that payload was sent";
    }
    static std::string BoxText() { return Ui().GetMessageBox() ? Ui().GetMessageBox()->GetText() : "(no box)"; }

    CPlayerInfo& AddOwn(std::string_view name = "me") {
        return m_players.AddOrUpdatePlayer(CPlayerInfo(name), true, true);
    }

    FakeDress m_dress;
    CPlayerInfoMgr m_players;
    CFriendNameList m_friendNames;
    CItemBagMgr m_bag;
    CFamilyMgr m_family;
    CRoomData m_room;
    CBabyMgr m_babies;
    CPartnerTeamMgr m_partner;
    CStateMgr m_states{{}};
    // Declared after the managers, so it is destroyed before them.
    CDispatcher m_dispatcher;
};

using Ids = std::vector<MsgId>;

/// A pet after its code. Its thirteen parts are 100 to 112 in the order of the wire.
inline Wire PetBlock(std::string_view name, int state, int level) {
    // State and level take one byte each, so 256 would become 0. The fixed numbers differ from one
    // another, so that fields read in the wrong order show.
    return Wire()
        .S(name)
        .I({1000120})
        .S("2030")
        .B({state, level})
        .I({77})
        .W({80, 81, 82})
        .B({2})
        .I({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112});
}
