// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPrintDialog, MFC's print and print-setup dialog over PRINTDLG (CommDlg.h): the
// printer (a system printer or a PDF file), page range, copies and collation, the default
// printer without a dialog (GetDefaults), and the printer DC (GetPrinterDC / CreatePrinterDC)
// that a CDC attaches to and the print-job functions of WinPrint.h drive. The dialog is Qt's own
// print dialog; tests answer it through CommonDialogTestHooks.h (AFX_DLG_PRINT). Users: the
// views' printing. The printer is kept by the dialog object (hDevMode and hDevNames stay null).
#pragma once

#include "core/CString.h"
#include "ui/CCommonDialog.h"
#include "ui/CommDlg.h"

#include <memory>

struct CPrintDialogPrinter;

class CPrintDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CPrintDialog)
public:
    // bPrintSetupOnly adds PD_PRINTSETUP (the setup dialog: the printer, no range).
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                          PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* pParentWnd = nullptr);
    ~CPrintDialog() override;

    PRINTDLG m_pd{};

    // IDOK with the choice in m_pd (and m_pd.hDC with PD_RETURNDC); IDCANCEL on Cancel, and when
    // there is no printer to print on (CommDlgExtendedError: PDERR_NODEFAULTPRN).
    INT_PTR DoModal() override;
    // The system's default printer without a dialog (with PD_RETURNDC, its DC in m_pd.hDC); FALSE
    // with PDERR_NODEFAULTPRN when there is none.
    BOOL GetDefaults();
    // m_pd.hDC: the DC made by DoModal or GetDefaults with PD_RETURNDC. The caller frees it with
    // DeleteDC (WinPrint.h).
    HDC GetPrinterDC() const;
    // A new DC of the chosen printer (the default one before any choice) in m_pd.hDC; null when
    // there is no printer.
    HDC CreatePrinterDC();

    int GetCopies() const { return m_pd.nCopies; }
    BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
    BOOL PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) != 0; }
    // The range's pages; -1 unless a range was chosen.
    int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
    int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
    // The printer's name ("PDF" for a file), its driver ("CUPS" or "PDF") and its port (the file
    // printed into, else empty).
    CString GetDeviceName() const;
    CString GetDriverName() const;
    CString GetPortName() const;

private:
    std::unique_ptr<CPrintDialogPrinter> m_pPrinter; // the chosen printer; null before a choice
};
