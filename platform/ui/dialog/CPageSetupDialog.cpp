// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CPageSetupDialog — the paper and margins from a test's answer or Qt's page set-up
// dialog, converted between the dialog's units (hundredths of a millimetre or thousandths of an
// inch) and Qt's millimetres.
#include "ui/CPageSetupDialog.h"

#include "ui/CommonDialogTestHooks.h"
#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/window/UiThread_p.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>

#include <cmath>

// Lets the user choose paper size and margins and keeps them in m_psd in the units the caller's
// flags select. DoModal works on a copy of m_psd, on the UI thread, and takes it over after IDOK.
// A ready answer is already in the dialog's units and is copied as it is, while the Qt path
// converts to millimetres for QPrinter and back again. GetMargins then reads the stored result.
IMPLEMENT_DYNAMIC(CPageSetupDialog, CCommonDialog)

namespace
{
using namespace tarvik::ui;

// Millimetres per unit of the dialog.
double UnitInMm(const PAGESETUPDLG& psd)
{
    // One thousandth of an inch is 0.0254 mm, so a margin of 1000 is 25.4 mm. Without the flag
    // 2540 units give the same margin.
    return (psd.Flags & PSD_INTHOUSANDTHSOFINCHES) ? 25.4 / 1000.0 : 0.01;
}

LONG ToUnits(double mm, double unit)
{
    // Rounds to the nearest unit, since the division rarely comes out even. A width of 210 mm
    // gives 21000 hundredths of a millimetre, or 8268 thousandths of an inch (from 8267.7).
    return static_cast<LONG>(std::lround(mm / unit));
}

int showPageSetupDialog(PAGESETUPDLG& psd)
{
    const double unit = UnitInMm(psd);
    QPrinter printer;
    // Both sides must be positive to make a paper size; otherwise QPrinter keeps its default.
    if (psd.ptPaperSize.x > 0 && psd.ptPaperSize.y > 0)
        printer.setPageSize(
            QPageSize(QSizeF(psd.ptPaperSize.x * unit, psd.ptPaperSize.y * unit), QPageSize::Millimeter));
    // Without PSD_MARGINS the values in rtMargin are not the caller's wish, and the printer's
    // default margins are shown. The paper size is set first, as margins relate to the page.
    if (psd.Flags & PSD_MARGINS)
        printer.setPageMargins(QMarginsF(psd.rtMargin.left * unit, psd.rtMargin.top * unit,
                                         psd.rtMargin.right * unit, psd.rtMargin.bottom * unit),
                               QPageLayout::Millimeter);
    QPageSetupDialog dialog(&printer, DialogParent(psd.hwndOwner));
    if (ExecModalBox(dialog) != QDialog::Accepted)
        return IDCANCEL;
    // The dialog stores the user's choice in the printer it was given, so the layout is read from
    // there after it was accepted.
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    psd.ptPaperSize.x = ToUnits(paper.width(), unit);
    psd.ptPaperSize.y = ToUnits(paper.height(), unit);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    psd.rtMargin = {ToUnits(margins.left(), unit), ToUnits(margins.top(), unit),
                    ToUnits(margins.right(), unit), ToUnits(margins.bottom(), unit)};
    return IDOK;
}

BOOL pageSetupDlg(PAGESETUPDLG& psd)
{
    SetCommonDialogError(0);
    AFX_COMMONDIALOG_REQUEST request;
    request.nKind = AFX_DLG_PAGESETUP;
    request.strTitle = "Page Setup";
    request.dwFlags = psd.Flags;
    request.rcMargins = psd.rtMargin;
    request.sizePaper = {psd.ptPaperSize.x, psd.ptPaperSize.y};
    auto apply = [&](const AFX_COMMONDIALOG_ANSWER& answer)
    {
        // Margins are taken over even when they are all 0, which is a valid choice. A paper size
        // of 0 is not, so there the old size stays.
        psd.rtMargin = answer.rcMargins;
        if (answer.sizePaper.cx > 0 && answer.sizePaper.cy > 0)
            psd.ptPaperSize = {answer.sizePaper.cx, answer.sizePaper.cy};
        return IDOK;
    };
    return RunCommonDialog(request, apply, [&] { return showPageSetupDialog(psd); }) == IDOK;
}
} // namespace

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd)
{
    m_psd.Flags = dwFlags;
}

CPageSetupDialog::~CPageSetupDialog() = default;

INT_PTR CPageSetupDialog::DoModal()
{
    if (m_psd.hwndOwner == nullptr)
        m_psd.hwndOwner = PreModal();
    // The copy keeps m_psd unchanged on a cancel, apart from the owner window set above.
    PAGESETUPDLG psd = m_psd;
    BOOL bOk;
    if (!EnterDialogThread())
        bOk = CallOnUiThread([&] { return pageSetupDlg(psd); });
    else
        bOk = pageSetupDlg(psd);
    if (!bOk)
        return IDCANCEL;
    m_psd = psd;
    return IDOK;
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const
{
    // Either pointer may be null if the caller wants just one of the two.
    if (lpRectMargins)
        *lpRectMargins = m_psd.rtMargin;
    if (lpRectMinMargins)
        *lpRectMinMargins = m_psd.rtMinMargin;
}
