#pragma once

#include "base/Delegate.h"

#include <memory>
#include <typeinfo>
#include <vector>

class CDlgBase;
class CMsg;

/// Holds a set of dialogs, at most one of each class: ticks them, offers them messages, and deletes each after the
/// frame in which it closed. Main thread.
class CDlgHost {
public:
    CDlgHost();
    /// Dialogs that are still open go without reporting.
    ~CDlgHost();
    CDlgHost(const CDlgHost&) = delete;
    CDlgHost& operator=(const CDlgHost&) = delete;

    /// Dismisses the open dialog of that class, if any, and makes a new one, which loads on its first tick. The
    /// reference is good for this frame; use Find later.
    template <class Dialog, class... Args>
    Dialog& Open(Args&&... args) {
        Dismiss<Dialog>();
        return static_cast<Dialog&>(Add(std::make_unique<Dialog>(std::forward<Args>(args)...)));
    }
    /// For a dialog that a factory has made.
    CDlgBase& Add(std::unique_ptr<CDlgBase> dialog);

    /// The open dialog of exactly that class, or null.
    template <class Dialog>
    Dialog* Find() const {
        return static_cast<Dialog*>(Find(typeid(Dialog)));
    }
    /// Whether a dialog of any of these classes is open.
    template <class... Dialogs>
    bool IsOpen() const {
        return (... || (Find(typeid(Dialogs)) != nullptr));
    }
    bool IsEmpty() const { return GetNewest() == nullptr; }
    /// Whether an open dialog waits for the answer to its request.
    bool IsAwaitingReply() const;
    CDlgBase* GetNewest() const;

    /// Takes dialogs away at once: no effect, no sound, no report.
    template <class... Dialogs>
    void Dismiss() {
        (Dismiss(Find(typeid(Dialogs))), ...);
    }
    void DismissAll();

    void Tick();
    /// In the order in which they were opened. One that has not been ticked yet loads first, so it misses nothing.
    void OnNetMsg(const CMsg& msg);

private:
    CDlgBase* Find(const std::type_info& type) const;
    static void Dismiss(CDlgBase* dialog);
    void DeleteDismissed();

    std::vector<std::unique_ptr<CDlgBase>> m_dialogs;
};
