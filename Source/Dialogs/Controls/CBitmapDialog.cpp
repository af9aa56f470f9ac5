// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CBitmapDialog, the dialog with a bitmap background (see the header).
#include "Dialogs/Controls/CBitmapDialog.h"

#include "ui/CDC.h"
#include "ui/CGdiObject.h"
#include "ui/CResourceManager.h"
#include "ui/CRgn.h"
#include "ui/WinGdi.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

// Keeps one background bitmap, either owned or lent by the caller, and paints it when the dialog
// erases its background. The setters first drop the old bitmap through FreeBitmap, so a failed
// load leaves none, and then hand the new one to UseBitmap, which records ownership and updates
// the window region. OnCtlColor gives static controls a brush that paints nothing, so that what
// OnEraseBkgnd drew stays visible behind them.
BEGIN_MESSAGE_MAP(CBitmapDialog, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CBitmapDialog::CBitmapDialog(UINT nIDTemplate, CWnd* pParentWnd, LPCTSTR lpszResourceName, UINT nIDResource,
                             CBitmap* pBitmap)
    : CDialog(nIDTemplate, pParentWnd), m_hNullBrush(static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH)))
{
    // A name that fails to load does not fall back to the id or the object; the dialog then has
    // its default background.
    if (lpszResourceName)
        LoadBitmap(lpszResourceName);
    else if (nIDResource)
        SetBitmap(nIDResource);
    else if (pBitmap)
        AttachBitmap(pBitmap);
}

CBitmapDialog::~CBitmapDialog()
{
    FreeBitmap();
}

void CBitmapDialog::FreeBitmap()
{
    // A bitmap lent through AttachBitmap is merely forgotten. Resetting the members makes a second
    // call do nothing.
    if (m_pBitmap && m_bOwnsBitmap)
    {
        m_pBitmap->DeleteObject();
        delete m_pBitmap;
    }
    m_pBitmap = nullptr;
    m_bOwnsBitmap = FALSE;
    m_bHasBitmap = FALSE;
}

namespace
{
// A new bitmap loaded from the resource id or name; null (nothing left behind) when it is missing.
template <typename Resource> CBitmap* newResourceBitmap(Resource resource)
{
    auto* pBitmap = new CBitmap;
    if (!pBitmap->LoadBitmap(resource))
    {
        delete pBitmap;
        return nullptr;
    }
    return pBitmap;
}
} // namespace

void CBitmapDialog::UseBitmap(CBitmap* pBitmap, BOOL bOwns)
{
    m_pBitmap = pBitmap;
    m_bOwnsBitmap = bOwns;
    m_bHasBitmap = pBitmap != nullptr;
    UpdateRegion();
}

BOOL CBitmapDialog::SetBitmap(UINT nIDResource)
{
    FreeBitmap();
    CBitmap* pBitmap = newResourceBitmap(nIDResource);
    if (!pBitmap)
        return FALSE;
    UseBitmap(pBitmap, TRUE);
    return TRUE;
}

BOOL CBitmapDialog::LoadBitmap(LPCTSTR lpszResourceName, LPCTSTR lpszFileName)
{
    FreeBitmap();
    if (lpszResourceName)
    {
        CBitmap* pBitmap = newResourceBitmap(lpszResourceName);
        if (!pBitmap)
            return FALSE;
        UseBitmap(pBitmap, TRUE);
        return TRUE;
    }
    if (!lpszFileName)
        return FALSE;
    // Width and height 0 without LR_DEFAULTSIZE load the picture in its own size.
    auto hLoaded = static_cast<HBITMAP>(
        ::LoadImage(nullptr, lpszFileName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE));
    if (!hLoaded)
        return FALSE;
    // Takes over the file's handle and frees it on return; the dialog keeps the copy that
    // CopyBitmap makes.
    CBitmap loaded;
    loaded.Attach(hLoaded);
    return CopyBitmap(&loaded);
}

BOOL CBitmapDialog::CopyBitmap(CBitmap* pBitmap)
{
    FreeBitmap();
    if (!pBitmap || !pBitmap->GetSafeHandle())
        return FALSE;
    BITMAP bm = {};
    pBitmap->GetBitmap(&bm);

    CDC source;
    source.CreateCompatibleDC(nullptr);
    // Selected before the copy is created, because CreateCompatibleBitmap takes its colour format
    // from the bitmap in the memory DC. A fresh memory DC holds a monochrome one, and the copy
    // would lose its colours.
    CBitmap* pOldSource = source.SelectObject(pBitmap);
    auto* pCopy = new CBitmap;
    if (!pCopy->CreateCompatibleBitmap(&source, bm.bmWidth, bm.bmHeight))
    {
        delete pCopy;
        source.SelectObject(pOldSource);
        return FALSE;
    }
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap* pOldTarget = target.SelectObject(pCopy);
    target.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &source, 0, 0, SRCCOPY);
    // A bitmap can be selected into one DC at a time, so both are released here; OnEraseBkgnd
    // later selects the copy into a DC of its own.
    target.SelectObject(pOldTarget);
    source.SelectObject(pOldSource);

    UseBitmap(pCopy, TRUE);
    return TRUE;
}

void CBitmapDialog::AttachBitmap(CBitmap* pBitmap)
{
    FreeBitmap();
    UseBitmap(pBitmap, FALSE);
}

void CBitmapDialog::UpdateRegion()
{
    // Bitmaps given to the constructor arrive before the window exists and set no region.
    if (!GetSafeHwnd())
        return;
    // The region is relative to the window's corner, hence the start at 0, 0. After SetWindowRgn
    // the system owns it, so it is not deleted here.
    CRect rc;
    GetWindowRect(&rc);
    ::SetWindowRgn(GetSafeHwnd(), ::CreateRectRgn(0, 0, rc.Width(), rc.Height()), TRUE);
}

BOOL CBitmapDialog::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bHasBitmap || !m_pBitmap)
        return CDialog::OnEraseBkgnd(pDC);
    CRect client;
    GetClientRect(&client);
    // Once at the top left corner; the rest of a larger client area keeps the dialog face.
    BITMAP bm = {};
    m_pBitmap->GetBitmap(&bm);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* pOld = memory.SelectObject(m_pBitmap);
    // Copies the part that both areas share: a 500 by 200 bitmap in a 400 by 300 client area is
    // drawn 400 by 200, and the lowest 100 rows keep the face colour filled above.
    pDC->BitBlt(client.left, client.top, std::min<int>(client.Width(), bm.bmWidth),
                std::min<int>(client.Height(), bm.bmHeight), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(pOld);
    return TRUE;
}

HBRUSH CBitmapDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    auto hBrush = reinterpret_cast<HBRUSH>(Default());
    // Check boxes and group boxes also ask with CTLCOLOR_STATIC, so they pass this test along with
    // plain labels.
    if (nCtlColor != CTLCOLOR_STATIC || !pWnd)
        return hBrush;
    char className[256] = {};
    ::GetClassName(pWnd->GetSafeHwnd(), className, 255);
    if (CString(className) == "msctls_trackbar32")
        return hBrush;
    // Both steps are needed: the transparent mode keeps the text from filling its own background,
    // and the null brush keeps the control from filling the rest. The brush is a stock object and
    // needs no deletion.
    pDC->SetBkMode(TRANSPARENT);
    return m_hNullBrush;
}
