// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Image viewer: the picture document.
#include "ImgViewer/CImgViewerDoc.h"

#include "Tree/ATreeFile.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "ui/CDC.h"
#include "ui/CDocTemplate.h"
#include "ui/MessageBox.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

// Loads a picture file into an owned picture object and measures it for the view. OnOpenDocument
// names the window, empties the document, refuses metafiles, loads the picture and then works out
// both sizes. Failures go through FailOpen, which shows the message and returns FALSE for the
// caller to pass on.
IMPLEMENT_DYNCREATE(CImgViewerDoc, ADocument)

namespace
{
const int kHimetricPerInch = 2540;

// Judges by the last four characters in any letter case, so "A.WMF" counts; the file's content is
// not looked at.
bool IsMetafile(const CString& strPath)
{
    CString strLower(strPath);
    strLower.MakeLower();
    return strLower.Right(4) == ".wmf" || strLower.Right(4) == ".emf";
}
} // namespace

CImgViewerDoc::~CImgViewerDoc()
{
    if (m_pPicture != nullptr)
        m_pPicture->Release();
    m_pPicture = nullptr;
}

void CImgViewerDoc::DeleteContents()
{
    if (m_pPicture != nullptr)
        m_pPicture->Release();
    // Nulled so that the destructor or a second call does not release the same reference again.
    m_pPicture = nullptr;
    ADocument::DeleteContents();
}

BOOL CImgViewerDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    ADocument::RefreshWindowTabs();
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        pApp->SetFormElement(nullptr, FALSE);
        AMainFrameServices* pFrame = pApp->GetMainFrame();
        AWorkBarDlg* pWorkBar = pFrame ? pFrame->GetWorkBarDlg() : nullptr;
        auto* pFile = dynamic_cast<ATreeFile*>(pWorkBar ? pWorkBar->GetActiveElement() : nullptr);
        // A file opened from elsewhere takes its own path as its window's name.
        pApp->SetNextDocumentName(pFile ? pFile->GetFilePath() : CString(lpszPathName));
    }
    // Must precede every failure return and the load: it gives back the old reference before
    // m_pPicture is overwritten, and FailOpen then starts without a picture.
    DeleteContents();
    if (lpszPathName == nullptr)
        return FailOpen(378, "");
    if (IsMetafile(lpszPathName))
        return FailOpen(61210, lpszPathName);

    void* pResult = nullptr;
    const HRESULT hr = ::OleLoadPicturePath(lpszPathName, nullptr, 0, 0, IID_IPicture, &pResult);
    if (FAILED(hr) || pResult == nullptr)
        return FailOpen(378, lpszPathName);
    m_pPicture = static_cast<IPicture*>(pResult);
    OLE_XSIZE_HIMETRIC nWidth = 0;
    OLE_YSIZE_HIMETRIC nHeight = 0;
    m_pPicture->get_Width(&nWidth);
    m_pPicture->get_Height(&nHeight);
    m_sizeInHiMetric = CSize(int(nWidth), int(nHeight));
    const HDC hScreen = ::GetDC(nullptr);
    CDC* pScreen = CDC::FromHandle(hScreen);
    const int nPixelsX = pScreen ? pScreen->GetDeviceCaps(LOGPIXELSX) : 96;
    const int nPixelsY = pScreen ? pScreen->GetDeviceCaps(LOGPIXELSY) : 96;
    ::ReleaseDC(nullptr, hScreen);
    // Adding half the divisor rounds to the nearest pixel. At 96 dpi, 1000 HIMETRIC gives (96000 +
    // 1270) / 2540 = 38, where plain division would give 37.
    m_sizeInPix.cx = (nPixelsX * m_sizeInHiMetric.cx + kHimetricPerInch / 2) / kHimetricPerInch;
    m_sizeInPix.cy = (nPixelsY * m_sizeInHiMetric.cy + kHimetricPerInch / 2) / kHimetricPerInch;
    return TRUE;
}

BOOL CImgViewerDoc::FailOpen(UINT nId, LPCTSTR lpszPathName)
{
    CString strFormat, strText;
    strFormat.LoadString(nId);
    strText.Format(strFormat, lpszPathName);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ShowMessageBox(strText, MB_ICONEXCLAMATION);
    else
        AfxMessageBox(strText, MB_ICONEXCLAMATION);
    ADocument::OnNewDocument();
    if (CDocTemplate* pTemplate = GetDocTemplate())
        pTemplate->SetDefaultTitle(this);
    UpdateAllViews(nullptr);
    return FALSE;
}
