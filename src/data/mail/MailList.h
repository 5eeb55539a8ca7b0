/*
 * Keeps at most one mail for each id, in a list that holds its elements in place.
 */
#pragma once

#include <algorithm>
#include <list>

#include "base/Singleton.h"
#include "net/msg/Mail.h"

/// The player's mails, in the order in which they were last put. Main thread.
class CMailList final : public CSingleton<CMailList> {
public:
    const std::list<MailRecord>& GetMails() const { return m_mails; }

    MailRecord* Find(int32_t id) {
        // The pointer stays good while other mails come and go, but putting or removing this id
        // ends it.
        const auto found = std::ranges::find(m_mails, id, &MailRecord::id);
        return found == m_mails.end() ? nullptr : &*found;
    }
    void Put(MailRecord mail) {
        // Removing first avoids duplicates and moves a renewed mail to the end.
        Remove(mail.id);
        m_mails.push_back(std::move(mail));
    }
    void Remove(int32_t id) {
        m_mails.remove_if([id](const MailRecord& mail) { return mail.id == id; });
    }
    void Clear() { m_mails.clear(); }

private:
    std::list<MailRecord> m_mails;
};
