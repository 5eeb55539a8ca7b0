#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/msg/Mail.h"
#include "net/msg/Shapes.h"

struct ItemOffer;
struct StandInPlayer;

/// What a mail brings: an item, its name, and how long it lasts once it is saved ("永久", "30天").
struct MailAttachment {
    int32_t code = kNoItem;
    std::string name;
    std::string period;
};

/// One player's mails, and what the server keeps of them that the mails themselves do not carry.
struct Mailbox {
    int32_t nextId = 1;
    /// The newcomer's mails have come.
    bool welcomed = false;
    std::vector<MailRecord> mails;
    /// What each unpaid bill asks, by mail id: the price that its text names.
    std::map<int32_t, int32_t> billPrices;
    /// How long each attachment lasts once it is saved, by mail id. The mail does not tell it; the saved goods do.
    std::map<int32_t, std::string> periods;

    MailRecord* Find(int32_t id);
    /// A mail without an attachment. Returns its id.
    int32_t Add(std::string sender, std::string title, std::string content, uint8_t kind = 0);
    int32_t Add(std::string sender, std::string title, std::string content, uint8_t kind, MailAttachment attachment);
    /// A bill names what it asks for, the period and the price, and the payment takes that price.
    void AddBill(const std::string& from, std::string request, const ItemOffer& offer);
};

/// Boxes by player, for as long as the server runs: the server's state of that type.
struct MailOffice {
    std::map<const StandInPlayer*, Mailbox> boxes;
};
