/*
 * Owns the dialogs in the order they were added. Tick runs each one, dismisses and reports those
 * that have closed, and deletes the dismissed ones before and after the walk. Until then a
 * dismissed dialog stays in the list, but Find and GetNewest pass over it.
 */
#include "2DControl/dialog/DlgHost.h"

#include "2DControl/dialog/DlgBase.h"

#include <algorithm>

// Handlers open and dismiss dialogs while the list is being walked, so it is walked by index and shrinks only in Tick.

CDlgHost::CDlgHost() = default;

CDlgHost::~CDlgHost() {
    DismissAll();
}

CDlgBase& CDlgHost::Add(std::unique_ptr<CDlgBase> dialog) {
    dialog->m_pHost = this;
    return *m_dialogs.emplace_back(std::move(dialog));
}

// Compares the exact dynamic type, so a derived class is not found under its base.
CDlgBase* CDlgHost::Find(const std::type_info& type) const {
    for (const auto& owned : m_dialogs) {
        CDlgBase& dialog = *owned;
        if (!dialog.IsDismissed() && typeid(dialog) == type) return &dialog;
    }
    return nullptr;
}

CDlgBase* CDlgHost::GetNewest() const {
    for (auto dialog = m_dialogs.rbegin(); dialog != m_dialogs.rend(); ++dialog) {
        if (!(*dialog)->IsDismissed()) return dialog->get();
    }
    return nullptr;
}

bool CDlgHost::IsAwaitingReply() const {
    return std::ranges::any_of(m_dialogs, [](const auto& dialog) {
        return !dialog->IsDismissed() && !dialog->IsClosed() && dialog->IsAwaitingReply();
    });
}

void CDlgHost::Dismiss(CDlgBase* dialog) {
    if (dialog) dialog->Dismiss();
}

void CDlgHost::DismissAll() {
    for (const auto& dialog : m_dialogs) dialog->Dismiss();
}

void CDlgHost::Tick() {
    DeleteDismissed();
    for (size_t i = 0; i < m_dialogs.size(); ++i) {
        // The reference survives a growing list, because the vector moves only the pointers.
        CDlgBase& dialog = *m_dialogs[i];
        dialog.Tick();
        if (!dialog.IsClosed() || dialog.IsDismissed()) continue;
        // Dismissed before it reports, so a listener of OnClosed no longer finds it and can open
        // another of its class.
        dialog.Dismiss();
        dialog.OnClosed.Invoke();
    }
    DeleteDismissed();
}

void CDlgHost::OnNetMsg(const CMsg& msg) {
    for (size_t i = 0; i < m_dialogs.size(); ++i) {
        CDlgBase& dialog = *m_dialogs[i];
        if (!dialog.IsLoaded()) dialog.Tick();
        if (!dialog.IsClosed()) dialog.OnNetMsg(msg);
    }
}

void CDlgHost::DeleteDismissed() {
    // They leave the list before their destructors run, since those may look into it.
    std::vector<std::unique_ptr<CDlgBase>> dismissed;
    for (auto& dialog : m_dialogs) {
        if (dialog->IsDismissed()) dismissed.push_back(std::move(dialog));
    }
    // Those moved out above left null pointers behind; erasing them keeps the others in order.
    std::erase(m_dialogs, nullptr);
}
