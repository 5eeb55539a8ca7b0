#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/msg/Catalogue.h"
#include "net/msg/Mail.h"
#include "net/msg/Shapes.h"

struct StandInPlayer;

/// What a mail brings: an item, its name, how long it lasts once it is saved ("永久", "30天"), and how many pieces
/// of it the bag gets.
struct MailAttachment {
    int32_t code = kNoItem;
    std::string name;
    std::string period;
    int16_t pieces = 1;
};

/// An unpaid bill: the mall's row that its text names, at the price that it names, and who asked for it, who has the
/// goods once it is paid; a pet under the name that he gave it, if he gave one.
struct Bill {
    std::string requester;
    ItemOffer offer;
    std::string petName;
};

/// One player's mails, and what the server keeps of them that the mails themselves do not carry.
struct Mailbox {
    int32_t nextId = 1;
    /// The newcomer's mails have come.
    bool welcomed = false;
    std::vector<MailRecord> mails;
    /// What each unpaid bill asks, by mail id.
    std::map<int32_t, Bill> bills;
    /// Each attachment not saved yet, by mail id: how long it lasts and how many pieces it is, which the mail does not
    /// tell and the saved goods do.
    std::map<int32_t, MailAttachment> attachments;

    MailRecord* Find(int32_t id);
    /// A mail without an attachment. Returns its id.
    int32_t Add(std::string sender, std::string title, std::string content, uint8_t kind = 0);
    int32_t Add(std::string sender, std::string title, std::string content, uint8_t kind, MailAttachment attachment);
    /// A bill names what it asks for, the period and the price; the payment takes that price and gives the goods to
    /// `from`.
    void AddBill(const std::string& from, std::string request, const ItemOffer& offer, std::string petName = {});
};

/// Boxes by player, for as long as the server runs: the server's state of that type.
struct MailOffice {
    std::map<const StandInPlayer*, Mailbox> boxes;
};
