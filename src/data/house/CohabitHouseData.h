#pragma once

#include "2DControl/dialog/AnswerDebt.h"
#include "base/Delegate.h"
#include "base/Singleton.h"
#include "net/MessageTable.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/LoveHouse.h"

class CPlayerInfo;

/// The love house that the player is in, and what is known of their own. It hears a message before any screen does;
/// screens read and write the members directly. Create it after the room data. Main thread, or a screen's loader.
class CCohabitHouseData final : public CSingleton<CCohabitHouseData> {
public:
    CCohabitHouseData();

    void OnNetMessage(const CMsg& msg) { m_messages.Dispatch(msg); }

    // The house that the player is in.
    std::string m_strText;
    std::array<CPlayerInfo*, kResidentCount> m_apResident{};  ///< Records of the player cache.
    uint8_t m_byOwnIndex = kNoResident;
    uint8_t m_byPartnerIndex = kNoResident;
    uint8_t m_byActingIndex = kNoResident;  ///< Whose action is being applied.
    std::array<PlantSlot, kPotCount> m_aPlant;
    uint8_t m_byStyle = 255;  ///< 0 plain, 1 and 2 bought.
    uint8_t m_byDistrict = 0;
    HouseDecoration m_decoration;
    HousePhoto m_photo;

    // The player's own.
    int32_t m_nHouseId = -1;  ///< 0 for none; -1 until the server has said.
    HouseInformation m_information;

    /// Set by the screen that asks to enter (CCohabitExchange::AskToEnter), and cleared when the request is refused or
    /// given up, or by the screen that goes in.
    bool m_bEntryRequested = false;
    /// A screen that asked to enter goes before `count` answers have come, those that it gave up on included: the
    /// server may still let the player in, though the screen that hears it then did not ask.
    void OweEntries(uint32_t count) { m_entriesOwed.Carry(count); }
    /// While the into-house reply is heard: whether it answers a screen that has gone.
    bool AnswersScreenGone() const { return m_bAnswersScreenGone; }
    /// The pot that the roommate has put on: 1 the love pot, 2 the royal pot, anything else none. The bag reads it
    /// when the server refuses a pot; no answer that the client reads carries it yet.
    uint8_t m_byRoommatePot = 0;

private:
    void OnIntoRoomAck(const LoveHouseEnterReply& reply);
    void OnIntoRoomBCAck(const LoveHousePartnerEnter& notice);
    void OnHouseInfoAck(const LoveHouseInfoReply& reply);
    void OnLeaveHouseAck(const LoveHouseLeaveReply& reply);
    void OnPartnerLeave(const LoveHousePartnerLeave& notice);
    void OnDecorationAck(const LoveHouseDecorateReply& reply);
    void OnDecorationNotice(const LoveHouseDecorateNotice& notice) { m_decoration = notice; }
    void ReadPhoto(const HousePhoto& photo);

    // Where the residents rest, kept in their records: a screen built again finds them there.
    void OnRestReply(const LoveHouseRestReply& reply);
    void OnRestNotice(const LoveHouseRestNotice& notice);
    void OnStandUpNotice(const LoveHouseStandUpNotice& notice);
    /// The resident of that nickname; null for one who is not in the house.
    CPlayerInfo* ResidentNamed(std::string_view nickname) const;
    /// Nobody is known to rest: the house is new to the player, or they have left it.
    void StandResidentsUp();

    CAnswerDebt m_entriesOwed;
    bool m_bAnswersScreenGone = false;
    CMessageTable m_messages;
    CLifetime m_lifetime;
};
