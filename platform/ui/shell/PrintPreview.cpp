// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the print preview (see PrintPreview.h): a CDC drawing on the QPrinter that Qt's
// print-preview dialog hands out, page by page.
#include "ui/PrintPreview.h"

#include "ui/CDC.h"
#include "ui/CPrintInfo.h"
#include "ui/CWnd.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/gdi/CDC_p.h"
#include "ui/window/UiThread_p.h"

#include <QMarginsF>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace
{
using namespace tarvik::ui;

// The printer's side of a preview DC: it answers for the page (GetDeviceCaps, text metrics) and
// draws nowhere.
class PreviewAttributeDC : public CDC
{
public:
    // The DC has no page until Measure binds it to one.
    PreviewAttributeDC()
    {
        m_bPrinting = TRUE;
        CreatePrivate();
    }
    ~PreviewAttributeDC() override
    {
        // The DC lets go of the painter before the painter ends, and both happen before the
        // picture they record into is destroyed.
        GetPrivate()->end();
        if (m_painter.isActive())
            m_painter.end();
    }
    void Measure(const QPrinter& printer, const QSize& paper, const QPoint& offset)
    {
        // The painter records into a picture that nobody plays back; it exists so that measuring
        // has a device with the printer's page size and resolution.
        m_painter.begin(&m_picture);
        GetPrivate()->beginOnPainter(&m_painter, printer.pageRect(QPrinter::DevicePixel).size().toSize(),
                                     printer.resolution());
        // The caller works out paper and offset, so both sides of the preview report the same
        // values.
        GetPrivate()->physicalSize = paper;
        GetPrivate()->physicalOffset = offset;
    }

private:
    QPicture m_picture;
    QPainter m_painter;
};

// A DC over a printer someone else owns, for one rendering. As a preview DC its output handle
// (m_hDC) and its attribute handle (m_hAttribDC, the printer's side) differ, which is how drawing
// code tells a preview from a real printer.
class PreviewDC : public CDC
{
public:
    // The printer is borrowed and must outlive this object. Painting starts right here, which also
    // opens the first page.
    explicit PreviewDC(QPrinter* pPrinter) : m_pPrinter(pPrinter)
    {
        m_bPrinting = TRUE;
        CreatePrivate();
        // When the printer cannot be painted on, the rest of the setup is skipped; callers must
        // ask IsActive before they draw.
        m_bActive = m_painter.begin(pPrinter);
        if (!m_bActive)
            return;
        const QSize page = pPrinter->pageRect(QPrinter::DevicePixel).size().toSize();
        GetPrivate()->beginOnPainter(&m_painter, page, pPrinter->resolution());
        const QRect paper = pPrinter->paperRect(QPrinter::DevicePixel).toRect();
        const QRect pageRect = pPrinter->pageRect(QPrinter::DevicePixel).toRect();
        GetPrivate()->physicalSize = paper.size();
        // The offset is the printable page's corner as seen from the paper's corner: a page
        // starting 100 pixels in and 100 down gives (100, 100).
        GetPrivate()->physicalOffset = pageRect.topLeft() - paper.topLeft();
        m_attribute.Measure(*pPrinter, paper.size(), pageRect.topLeft() - paper.topLeft());
        // Taken only after Measure, so the attribute handle describes a bound page from the start.
        m_hAttribDC = m_attribute.m_hDC;
    }
    ~PreviewDC() override
    {
        GetPrivate()->end();
        if (m_painter.isActive())
            m_painter.end();
    }
    bool IsActive() const { return m_bActive; }
    bool NewPage()
    {
        if (!m_pPrinter->newPage())
            return false;
        // The DC must not rely on painter settings remembered from the page before.
        GetPrivate()->forgetPainterState();
        return true;
    }

private:
    // Not owned.
    QPrinter* m_pPrinter;
    QPainter m_painter;
    PreviewAttributeDC m_attribute;
    bool m_bActive = false;
};

// Skips a callback the view has left empty.
template <class F, class... Args> void call(const F& f, Args... args)
{
    if (f)
        f(args...);
}

// One rendering of the pages onto the printer; the pages drawn.
int RenderPages(const AFX_PRINT_CALLBACKS& view, QPrinter* pPrinter)
{
    PreviewDC dc(pPrinter);
    if (!dc.IsActive())
        return 0;
    CPrintInfo info;
    info.m_bPreview = TRUE;
    call(view.beginPrinting, static_cast<CDC*>(&dc), &info);
    int nPages = 0;
    // Preview runs from page 1 upwards, whatever range a print job would use. It ends at the last
    // page, or earlier when the view clears m_bContinuePrinting.
    for (info.m_nCurPage = 1; info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage)
    {
        // Asked before a new sheet is begun, so that a view ending the document here leaves no
        // blank page behind.
        call(view.prepareDC, static_cast<CDC*>(&dc), &info);
        if (!info.m_bContinuePrinting)
            break;
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        // The first page is already open since the painter began, so only later ones need a new
        // sheet: three pages make two calls.
        if (nPages > 0 && !dc.NewPage())
            break;
        // The new page may have lost the view's mapping mode, fonts or colours, so they are set
        // again before drawing.
        call(view.prepareDC, static_cast<CDC*>(&dc), &info);
        call(view.print, static_cast<CDC*>(&dc), &info);
        ++nPages;
    }
    call(view.endPrinting, static_cast<CDC*>(&dc), &info);
    return nPages;
}

int printPreview(const AFX_PRINT_CALLBACKS& view, HWND hWndOwner, const CString& docName)
{
    // Both lambdas write to this by reference. The dialog can ask for several renderings, and the
    // count of the last one is returned.
    int nPages = 0;
    AFX_COMMONDIALOG_REQUEST request;
    request.nKind = AFX_DLG_PRINTPREVIEW;
    request.strTitle = docName;
    // Answers the request without showing a dialog. A named output file gets the pages as PDF;
    // without one nothing is rendered, the result is still IDOK and the count stays 0.
    auto apply = [&](const AFX_COMMONDIALOG_ANSWER& answer)
    {
        if (!answer.strOutputFile.IsEmpty())
        {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(ToQt(answer.strOutputFile));
            // Without margins the printable page covers the whole sheet, as PrinterDC also
            // arranges for its PDF files.
            printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            nPages = RenderPages(view, &printer);
        }
        return IDOK;
    };
    auto showReal = [&]
    {
        QPrinter printer;
        printer.setDocName(ToQt(docName));
        QPrintPreviewDialog dialog(&printer, DialogParent(hWndOwner));
        // Qt emits this when the dialog opens and again whenever its page settings change, each
        // time with the printer to draw on. The view's callbacks therefore run from beginPrinting
        // to endPrinting once for each rendering and must stand being repeated.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&](QPrinter* pPrinter) { nPages = RenderPages(view, pPrinter); });
        return ExecModalBox(dialog) == QDialog::Accepted ? IDOK : IDCANCEL;
    };
    RunCommonDialog(request, apply, showReal);
    return nPages;
}
} // namespace

int AfxPrintPreview(const AFX_PRINT_CALLBACKS& view, CWnd* pParent, LPCTSTR lpszDocName)
{
    // Window handle and title are fetched before any change of thread, so the work on the
    // user-interface thread needs neither pParent nor lpszDocName.
    const HWND hWndOwner = pParent ? pParent->GetSafeHwnd() : nullptr;
    const CString docName(lpszDocName);
    // Off the dialog thread the whole preview is passed over. The lambda holds references to this
    // frame, which stays alive because the call waits for the page count.
    if (!EnterDialogThread())
        return CallOnUiThread([&] { return printPreview(view, hWndOwner, docName); });
    return printPreview(view, hWndOwner, docName);
}
