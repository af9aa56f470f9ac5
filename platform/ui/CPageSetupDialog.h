// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPageSetupDialog, MFC's page set-up dialog: paper size and the four margins, in
// hundredths of a millimetre (PSD_INHUNDREDTHSOFMILLIMETERS) or thousandths of an inch. The
// dialog is Qt's page set-up dialog; tests answer it through the common-dialog hooks
// (AFX_DLG_PAGESETUP). No Qt.
#pragma once

#include "core/CSize.h"
#include "ui/CCommonDialog.h"

// Flags of m_psd.Flags.
#define PSD_DEFAULTMINMARGINS 0x00000000
#define PSD_INWININIINTLMEASURE 0x00000000
#define PSD_MINMARGINS 0x00000001
#define PSD_MARGINS 0x00000002
#define PSD_INTHOUSANDTHSOFINCHES 0x00000004
#define PSD_INHUNDREDTHSOFMILLIMETERS 0x00000008
#define PSD_DISABLEMARGINS 0x00000010
#define PSD_DISABLEPRINTER 0x00000020
#define PSD_DISABLEORIENTATION 0x00000100
#define PSD_RETURNDEFAULT 0x00000400
#define PSD_DISABLEPAPER 0x00000200

struct PAGESETUPDLG
{
    DWORD lStructSize = sizeof(PAGESETUPDLG);
    HWND hwndOwner = nullptr;
    DWORD Flags = 0;
    POINT ptPaperSize = {0, 0}; // {0, 0}: the printer's paper
    RECT rtMinMargin = {0, 0, 0, 0};
    RECT rtMargin = {0, 0, 0, 0}; // left, top, right, bottom; used with PSD_MARGINS
};

class CPageSetupDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CPageSetupDialog)
public:
    explicit CPageSetupDialog(DWORD dwFlags = PSD_MARGINS | PSD_INWININIINTLMEASURE,
                              CWnd* pParentWnd = nullptr);
    ~CPageSetupDialog() override;

    PAGESETUPDLG m_psd;

    // IDOK with the paper and margins chosen in m_psd; IDCANCEL leaves m_psd as it was.
    INT_PTR DoModal() override;
    CSize GetPaperSize() const { return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }
    void GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const;
};
