#pragma once

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/DlgBase.h"

#include "net/msg/Couple.h"

/// A couple's certificate: its picture, the two partners, their ring, its number and two texts, which the owner may
/// rewrite. Whose it is, the player cache remembers (its visit name) before the dialog opens.
class CCertificateDlg final : public CDlgBase {
public:
    CCertificateDlg();
    ~CCertificateDlg() override;

private:
    void Load() override;
    void OnCertificate(const CertificateAck& ack);
    void PickBackground(int32_t item);
    void ShowPartners(const CertificateAck& ack);
    /// Editing, or only reading.
    void SetEditing(bool editing);
    void OnModifyClick() { SetEditing(true); }
    void OnTextChanged();
    void OnTextChangeAck(const CertificateTextAck& ack);
    void OnAcceptClick();

    CtlHandle<Ctl2D::CCtlEdit> m_name, m_content;
    bool m_bAnimated = false;
};

/// The ring of a certificate's index, 1 to 22; none for another.
int32_t CertificateRingCode(uint8_t index);
