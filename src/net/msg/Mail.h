#pragma once

#include "net/msg/Shapes.h"

struct MailRecord {
    int32_t id = 0;
    std::string sender, title, listText;
    int32_t attachedItem = kNoItem;
    bool read = false;

    // Known once the mail has been opened.
    bool detailsLoaded = false;
    std::string content, detailText1, detailText2;
    uint16_t detailValue1 = 0, detailValue2 = 0;
    uint8_t detailByte = 0;
    uint8_t kind = 0;

    void ListFields(CFieldIo& io) {
        io(id).Text(sender, kMaxNicknameBytes).Text(title, 40).Text(listText, 20)(attachedItem, read);
    }
};

struct MailListReq {
    static constexpr MsgId kId = 6000;

    void Fields(CFieldIo& io) { io.Skip(1); }
};

struct MailListAck {
    static constexpr MsgId kId = 6001;
    std::vector<MailRecord> mails;

    void Fields(CFieldIo& io) {
        uint8_t unused = 0;
        ListOf<int32_t>(io, mails, &MailRecord::ListFields, unused);
    }
};

/// A mail from the item bag: a wedding invitation or a birthday card. The mail dialog's own form ends in its paper.
struct CardMailReq {
    static constexpr MsgId kId = 6004;
    static constexpr uint8_t kWedding = 1, kBirthday = 2;
    static constexpr size_t kMaxTitleBytes = 40, kMaxTextBytes = 400;
    std::string receiver, title, text;
    uint8_t kind = kWedding;

    void Fields(CFieldIo& io) {
        io.Text(receiver, kMaxNicknameBytes).Text(title, kMaxTitleBytes).Text(text, kMaxTextBytes)(kind);
    }
};

using MailSendAck = ResultMsg<6005>;
