#pragma once

#include <optional>

#include "net/msg/Family.h"
#include "net/msg/Shapes.h"

// The mailbox, and the business that arrives by mail: gifts to save, bills to pay, requests to answer.

namespace MailLimit {
constexpr size_t kTitle = 40, kListText = 20, kContent = 400, kExtraText = 20, kAttachmentName = 50;
}

/// What a mail is, as its read reply says.
namespace MailKind {
constexpr uint8_t kPlain = 0;
/// A mail written on letter paper n (1 to 16) arrives with kind n + 2; up to here each kind has a background.
constexpr uint8_t kLastBackground = 18;
constexpr uint8_t kBreakUp = 99;
constexpr uint8_t kFirstCouple = 100, kLastCouple = 119;
/// From here on a ring change, apart from the bills.
constexpr uint8_t kFirstRingChange = 120;
constexpr uint8_t kUnpaidBill = 200, kRefusedBill = 201, kPaidBill = 202;
/// A ring change carries the ring as kind minus this.
constexpr int32_t kRingOffset = 20;
}  // namespace MailKind

/// What the read reply adds to a listed mail.
struct MailDetails {
    std::string content;
    int32_t attachedItem = kNoItem;
    uint16_t extraNumber = 0;
    std::string extraText;
    uint8_t extraByte = 0;
    std::string attachmentName;
    uint16_t attachmentLevel = 0;
    uint8_t kind = MailKind::kPlain;

    void Fields(CFieldIo& io) {
        io.Text(content, MailLimit::kContent)(attachedItem, extraNumber).Text(extraText, MailLimit::kExtraText);
        io(extraByte).Text(attachmentName, MailLimit::kAttachmentName)(attachmentLevel, kind);
    }
};

struct MailRecord {
    int32_t id = 0;
    std::string sender, title, listText;
    /// kNoItem once saved.
    int32_t attachedItem = kNoItem;
    bool read = false;

    /// Known once the mail has been opened; a mail listed again is read again.
    std::optional<MailDetails> details;

    uint8_t Kind() const { return details ? details->kind : MailKind::kPlain; }

    void ListFields(CFieldIo& io) {
        io(id).Text(sender, kMaxNicknameBytes).Text(title, MailLimit::kTitle).Text(listText, MailLimit::kListText);
        io(attachedItem, read);
    }
};

/// The screens send a zero byte, the mail dialog nothing.
struct MailListReq {
    static constexpr MsgId kId = 6000;
    std::optional<uint8_t> zero = 0;

    void Fields(CFieldIo& io) {
        if (io.IsReading()) zero.reset();
        io.Trailing(zero);
    }
};

struct MailListAck {
    static constexpr MsgId kId = 6001;
    /// Only a list with flag 0 is shown anew by the mail dialog.
    uint8_t flag = 0;
    std::vector<MailRecord> mails;

    void Fields(CFieldIo& io) { ListOf<int32_t>(io, mails, &MailRecord::ListFields, flag); }
};

/// A request about one mail.
template <MsgId Id>
struct MailIdMsg {
    static constexpr MsgId kId = Id;
    int32_t id = 0;

    void Fields(CFieldIo& io) { io(id); }
};

/// What became of a request about one mail; 0 is success.
template <MsgId Id>
struct MailResultMsg {
    static constexpr MsgId kId = Id;
    int32_t id = 0;
    int32_t result = 0;

    void Fields(CFieldIo& io) { io(id, result); }
};

using MailReadReq = MailIdMsg<6002>;

struct MailReadAck {
    static constexpr MsgId kId = 6003;
    int32_t id = 0;
    int32_t result = 0;
    /// The server always sends them; the dialog keeps those of a mail that it has not read yet.
    std::optional<MailDetails> details;

    void Fields(CFieldIo& io) {
        io(id, result);
        if (result == 0) io.Trailing(details);
    }
};

struct MailSendReq {
    static constexpr MsgId kId = 6004;
    std::string receiver, title, content;
    /// The letter paper's index plus 2, or 0 for plain paper.
    int32_t style = 0;

    void Fields(CFieldIo& io) { io(receiver, title, content, style); }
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

using MailDeleteReq = MailIdMsg<6006>;
using MailDeleteAck = MailResultMsg<6007>;

struct MailDeleteAllReq {
    static constexpr MsgId kId = 6008;
    uint8_t zero = 0;

    void Fields(CFieldIo& io) { io(zero); }
};

/// Its value means nothing to the client.
using MailDeleteAllAck = ResultMsg<6009>;

/// A pet is saved with the name that the player gives it.
struct MailSaveReq {
    static constexpr MsgId kId = 6012;
    int32_t id = 0;
    std::optional<std::string> petName;

    void Fields(CFieldIo& io) {
        io(id);
        if (io.IsReading() ? io.HasMore() : petName.has_value()) io.Text(petName.emplace(petName.value_or("")), 12);
    }
};

using MailSaveAck = MailResultMsg<6013>;

/// To every member of the own family. The mail dialog sends the two texts; the family shop also says who pays for the
/// prop that sends it.
struct FamilyMailReq {
    static constexpr MsgId kId = 7520;
    struct Payment {
        FamilyPayer payer = FamilyPayer::Self;
        int32_t prop = 0;

        void Fields(CFieldIo& io) { io(payer, prop); }
    };

    std::string title, content;
    std::optional<Payment> payment;

    void Fields(CFieldIo& io) { io(title, content).Trailing(payment); }
};

/// The mail dialog reads only the result.
struct FamilyMailAck {
    static constexpr MsgId kId = 7521;
    int32_t result = 0;
    int32_t unused = 0;
    int32_t treasury = 0;  ///< What the family's treasury holds after the payment.

    void Fields(CFieldIo& io) {
        io(result);
        if (io.HasMore()) io(unused, treasury);
    }
};

struct BillAnswerReq {
    static constexpr MsgId kId = 5018;
    int32_t id = 0;
    bool pay = false;

    void Fields(CFieldIo& io) { io(id, pay); }
};

/// The fame that paying brought.
using BillAnswerAck = ResultValueMsg<5019, int32_t>;

/// The mailbox's answer to a couple request, or its refusal of a break-up. The screens answer a request that reached
/// them with the other form of 6504 (net/msg/Couple.h); the server knows which it asked for.
struct MailBondAnswerReq {
    static constexpr MsgId kId = 6504;
    static constexpr uint8_t kBreakUp = 0, kCouple = 1;

    uint8_t form = kCouple;
    bool accepted = false;  ///< A couple request's only.
    std::string requester;
    int32_t mailId = 0;      ///< A couple request's only.
    uint8_t kind = 0;        ///< A couple request's only.
    uint8_t coupleRing = 0;  ///< A break-up's only.
    uint8_t intimateRing = 0;
    int32_t reserved = 0;

    void Fields(CFieldIo& io) {
        io(form);
        if (form == kCouple) io(accepted).Text(requester, kMaxNicknameBytes)(mailId, kind, intimateRing, reserved);
        else io.Text(requester, kMaxNicknameBytes)(coupleRing, intimateRing, reserved);
    }
};

/// The mailbox's answer to a ring change: 0 accepts, unlike the screens' form.
struct MailRingAnswerReq {
    static constexpr MsgId kId = 6510;
    static constexpr uint8_t kAccept = 0, kRefuse = 1;

    uint8_t answer = kAccept;
    int32_t ring = 0;
    int32_t mailId = 0;

    void Fields(CFieldIo& io) { io(answer, ring, mailId); }
};

/// The answer to ExpandBagReq (net/msg/BagSpace.h), which the mail dialog shows.
struct ExpandBagAck {
    static constexpr MsgId kId = 7009;
    int32_t space = 0;
    int32_t result = 0;
    int32_t cost = 0;
    int32_t capacity = 0;

    void Fields(CFieldIo& io) {
        io(space, result);
        if (result == 0) io(cost, capacity);
    }
};
