// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPrintDialog — the printer, range and copies from a test's answer or Qt's print
// dialog, the default printer, and the printer DC.
#include "ui/CPrintDialog.h"

#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/shell/PrinterDC_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/UiThread_p.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

// Collects a printer or output file, a page range and a number of copies, and turns them into
// PRINTDLG flags and a printer DC. DoModal gathers the choice in a local PrintChoice, from a ready
// answer or from QPrintDialog, and commits it to m_pPrinter and m_pd after it was accepted.
// GetDefaults skips the dialog and takes the system's default printer. The name getters and
// CreatePrinterDC read m_pPrinter, which stays empty until one of these has filled it. Work with
// Qt is moved to the UI thread first.
IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

struct CPrintDialogPrinter : tarvik::ui::PrinterChoice
{
};

namespace
{
using namespace tarvik::ui;

// The bits that are replaced as a group. "All pages" has no bit of its own: it is the state with
// both of these clear.
constexpr DWORD kRangeFlags = PD_SELECTION | PD_PAGENUMS;

// The system's default printer; false when there is none.
bool defaultPrinter(PrinterChoice& choice)
{
    // Qt's printer classes need the application object, and GetDefaults can be called before any
    // window exists.
    EnsureApplication();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    choice.strPrinter = FromQt(info.printerName());
    // An output file takes precedence over a printer name in the getters, so it must be empty for
    // the printer to count.
    choice.strOutputFile.Empty();
    return true;
}

// A range the dialog could have given: offered, and within the pages.
bool rangeAllowed(const PRINTDLG& pd, DWORD dwRange, int nFrom, int nTo)
{
    if ((dwRange & PD_SELECTION) && (pd.Flags & PD_NOSELECTION))
        return false;
    if (!(dwRange & PD_PAGENUMS))
        return true;
    if (pd.Flags & PD_NOPAGENUMS)
        return false;
    // With pages 1 to 10 the range 3 to 7 passes, while 3 to 12 and 5 to 4 do not. A maximum of 0
    // means no upper limit.
    return nFrom >= 1 && nFrom <= nTo && nFrom >= pd.nMinPage && (pd.nMaxPage == 0 || nTo <= pd.nMaxPage);
}

// Holds the choice until it is accepted, so that a cancel leaves m_pd and m_pPrinter without half
// of a new one.
struct PrintChoice
{
    PrinterChoice printer;
    DWORD dwRange = 0;
    int nFrom = 0;
    int nTo = 0;
};

int showPrintDialog(PRINTDLG& pd, PrintChoice& choice)
{
    QPrinter printer;
    if (!choice.printer.strPrinter.IsEmpty())
        printer.setPrinterName(ToQt(choice.printer.strPrinter));
    printer.setCopyCount(choice.printer.nCopies);
    QPrintDialog dialog(&printer, DialogParent(pd.hwndOwner));
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    // The flags switch things off and Qt's options switch them on, hence the negated tests here
    // and below.
    if (!(pd.Flags & PD_NOSELECTION))
        options |= QAbstractPrintDialog::PrintSelection;
    if (!(pd.Flags & PD_NOPAGENUMS))
        options |= QAbstractPrintDialog::PrintPageRange;
    if (!(pd.Flags & (PD_HIDEPRINTTOFILE | PD_DISABLEPRINTTOFILE)))
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    if (pd.nMaxPage > 0)
        dialog.setMinMax(pd.nMinPage, pd.nMaxPage);
    if (pd.Flags & PD_PAGENUMS)
    {
        dialog.setPrintRange(QAbstractPrintDialog::PageRange);
        dialog.setFromTo(pd.nFromPage, pd.nToPage);
    }
    else if (pd.Flags & PD_SELECTION)
    {
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    }
    if (ExecModalBox(dialog) != QDialog::Accepted)
        return IDCANCEL;
    // Printing to a file shows as the PDF format. Either the file or the printer name is then
    // filled and the other is emptied, so a choice names one target.
    const bool bFile = printer.outputFormat() == QPrinter::PdfFormat;
    choice.printer.strOutputFile = bFile ? FromQt(printer.outputFileName()) : CString();
    choice.printer.strPrinter = bFile ? CString() : FromQt(printer.printerName());
    choice.printer.nCopies = printer.copyCount();
    choice.printer.bCollate = printer.collateCopies();
    choice.dwRange = dialog.printRange() == QAbstractPrintDialog::PageRange   ? PD_PAGENUMS
                     : dialog.printRange() == QAbstractPrintDialog::Selection ? PD_SELECTION
                                                                              : PD_ALLPAGES;
    choice.nFrom = printer.fromPage();
    choice.nTo = printer.toPage();
    return IDOK;
}
} // namespace

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_pd.lStructSize = sizeof(m_pd);
    // PD_PRINTSETUP is an added flag; in this code it changes the title of the request.
    m_pd.Flags = dwFlags | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.nCopies = 1;
    m_pd.nMinPage = 1;
    // The largest value the WORD field can hold, so by default the document sets no real limit.
    m_pd.nMaxPage = 0xFFFF;
    m_pd.nFromPage = 1;
    m_pd.nToPage = 1;
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    if (!EnterDialogThread())
        return CallOnUiThread([&] { return DoModal(); });
    SetCommonDialogError(0);
    if (m_pd.hwndOwner == nullptr)
        m_pd.hwndOwner = PreModal();

    PrintChoice choice;
    // A dialog shown again starts from the printer chosen last time.
    if (m_pPrinter)
        choice.printer = *m_pPrinter;
    // The number of copies comes from m_pd, where the caller may have changed it; 0 counts as 1.
    choice.printer.nCopies = m_pd.nCopies > 0 ? m_pd.nCopies : 1;
    AFX_COMMONDIALOG_REQUEST request;
    request.nKind = AFX_DLG_PRINT;
    request.strTitle = (m_pd.Flags & PD_PRINTSETUP) ? "Print Setup" : "Print";
    request.dwFlags = m_pd.Flags;
    request.nFromPage = m_pd.nFromPage;
    request.nToPage = m_pd.nToPage;
    request.nMinPage = m_pd.nMinPage;
    request.nMaxPage = m_pd.nMaxPage;
    request.nCopies = choice.printer.nCopies;
    bool bPrinter = true;
    auto apply = [&](const AFX_COMMONDIALOG_ANSWER& answer)
    {
        // A negative range means the answer leaves it open, and the caller's flags apply. 0 is a
        // real value and means all pages.
        const DWORD dwRange =
            answer.nPrintRange >= 0 ? static_cast<DWORD>(answer.nPrintRange) : m_pd.Flags & kRangeFlags;
        const int nFrom = answer.nFromPage > 0 ? answer.nFromPage : m_pd.nFromPage;
        const int nTo = answer.nToPage > 0 ? answer.nToPage : m_pd.nToPage;
        // Comes before the first write to choice, so a refused answer leaves nothing behind.
        if (!rangeAllowed(m_pd, dwRange, nFrom, nTo))
            return 0;
        choice.dwRange = dwRange;
        choice.nFrom = nFrom;
        choice.nTo = nTo;
        if (answer.nCopies > 0)
            choice.printer.nCopies = answer.nCopies;
        if (!answer.strOutputFile.IsEmpty())
        {
            choice.printer.strOutputFile = answer.strOutputFile;
            // The file replaces the printer, including one kept from an earlier run.
            choice.printer.strPrinter.Empty();
        }
        else if (choice.printer.strPrinter.IsEmpty() && choice.printer.strOutputFile.IsEmpty())
        {
            // An answer that names no target uses the default printer. If there is none, the
            // dialog still ends with IDOK, and bPrinter turns that into an error below.
            bPrinter = defaultPrinter(choice.printer);
        }
        return IDOK;
    };
    if (RunCommonDialog(request, apply, [&] { return showPrintDialog(m_pd, choice); }) != IDOK)
        return IDCANCEL;
    if (!bPrinter)
    {
        SetCommonDialogError(PDERR_NODEFAULTPRN);
        return IDCANCEL;
    }
    m_pPrinter = std::make_unique<CPrintDialogPrinter>();
    // Assigns the base part alone, because choice.printer is a PrinterChoice and not the derived
    // type m_pPrinter holds.
    static_cast<PrinterChoice&>(*m_pPrinter) = choice.printer;
    // The old bits are cleared before the new ones are set. If PD_SELECTION was set and pages were
    // chosen, PD_PAGENUMS alone remains.
    m_pd.Flags = (m_pd.Flags & ~(kRangeFlags | PD_COLLATE | PD_PRINTTOFILE)) | choice.dwRange |
                 (choice.printer.bCollate ? PD_COLLATE : 0) |
                 (choice.printer.strOutputFile.IsEmpty() ? 0 : PD_PRINTTOFILE);
    // For other ranges the page numbers have no meaning, and the caller's values are kept.
    if (choice.dwRange & PD_PAGENUMS)
    {
        m_pd.nFromPage = static_cast<WORD>(choice.nFrom);
        m_pd.nToPage = static_cast<WORD>(choice.nTo);
    }
    m_pd.nCopies = static_cast<WORD>(choice.printer.nCopies);
    // After m_pPrinter is set, because CreatePrinterDC would otherwise make the DC for the
    // previous or the default printer.
    if (m_pd.Flags & PD_RETURNDC)
        CreatePrinterDC();
    return IDOK;
}

BOOL CPrintDialog::GetDefaults()
{
    if (!EnterDialogThread())
        return CallOnUiThread([&] { return GetDefaults(); });
    PrinterChoice printer;
    // On failure an earlier choice in m_pPrinter is kept.
    if (!defaultPrinter(printer))
    {
        SetCommonDialogError(PDERR_NODEFAULTPRN);
        return FALSE;
    }
    SetCommonDialogError(0);
    m_pPrinter = std::make_unique<CPrintDialogPrinter>();
    static_cast<PrinterChoice&>(*m_pPrinter) = printer;
    if (m_pd.Flags & PD_RETURNDC)
        CreatePrinterDC();
    return TRUE;
}

HDC CPrintDialog::GetPrinterDC() const
{
    return m_pd.hDC;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (!EnterDialogThread())
        return CallOnUiThread([&] { return CreatePrinterDC(); });
    // Without a choice the default printer is used and also remembered, so the name getters agree
    // with the DC afterwards. With no default printer the result is null and m_pd.hDC is
    // unchanged.
    if (!m_pPrinter)
    {
        PrinterChoice printer;
        if (!defaultPrinter(printer))
            return nullptr;
        m_pPrinter = std::make_unique<CPrintDialogPrinter>();
        static_cast<PrinterChoice&>(*m_pPrinter) = printer;
    }
    auto* pDC = new PrinterDC(*m_pPrinter); // freed by DeleteDC
    m_pd.hDC = pDC->GetSafeHdc();
    return m_pd.hDC;
}

CString CPrintDialog::GetDeviceName() const
{
    if (!m_pPrinter)
        return CString();
    // Printing to a file has no device, so a fixed name stands in for it. Empty means that nothing
    // was chosen yet.
    return m_pPrinter->strOutputFile.IsEmpty() ? m_pPrinter->strPrinter : CString("PDF");
}

CString CPrintDialog::GetDriverName() const
{
    if (!m_pPrinter)
        return CString();
    return m_pPrinter->strOutputFile.IsEmpty() ? CString("CUPS") : CString("PDF");
}

CString CPrintDialog::GetPortName() const
{
    // The port is the output file's path; it is empty for a real printer as well as before any
    // choice.
    return m_pPrinter ? m_pPrinter->strOutputFile : CString();
}
