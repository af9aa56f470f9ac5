// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: CXHeaderCtrl, the flat header of AListCtrl (see CXHeaderCtrl.h).
#include "Dialogs/Controls/ListCtrl/CXHeaderCtrl.h"

#include "core/Diagnostics.h"
#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/SystemMetrics.h"
#include "ui/CFont.h"
#include "ui/CImageList.h"
#include "ui/CMemDC.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CXHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CXHeaderCtrl, CHeaderCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SYSCOLORCHANGE()
ON_MESSAGE(HDM_SETIMAGELIST, OnSetImageList)
END_MESSAGE_MAP()

CXHeaderCtrl::CXHeaderCtrl()
{
    readSysColors();
}

CXHeaderCtrl::~CXHeaderCtrl() = default;

void CXHeaderCtrl::readSysColors()
{
    m_cr3DHighLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_cr3DShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_cr3DFace = ::GetSysColor(COLOR_BTNFACE);
    m_crText = ::GetSysColor(COLOR_BTNTEXT);
}

void CXHeaderCtrl::OnSysColorChange()
{
    CHeaderCtrl::OnSysColorChange();
    readSysColors();
}

BOOL CXHeaderCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT CXHeaderCtrl::OnSetImageList(WPARAM wParam, LPARAM lParam)
{
    const HIMAGELIST hList = reinterpret_cast<HIMAGELIST>(lParam);
    m_nImageWidth = 0;
    m_nImageHeight = 0;
    if (hList && ImageList_GetImageCount(hList) > 0)
    {
        if (CImageList* pList = CImageList::FromHandle(hList))
        {
            IMAGEINFO info = {};
            if (pList->GetImageInfo(0, &info))
            {
                m_nImageWidth = info.rcImage.right - info.rcImage.left;
                m_nImageHeight = info.rcImage.bottom - info.rcImage.top;
            }
        }
    }
    return DefWindowProc(HDM_SETIMAGELIST, wParam, lParam);
}

void CXHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (m_bDoubleBuffer)
    {
        CMemDC memDC(&dc);
        paintItems(&memDC);
    }
    else
        paintItems(&dc);
}

void CXHeaderCtrl::paintItems(CDC* pDC)
{
    CRect rectClip;
    pDC->GetClipBox(&rectClip);
    pDC->FillSolidRect(&rectClip, m_cr3DFace);

    CFont* pOldFont = pDC->SelectObject(GetFont());
    pDC->SetBkColor(m_cr3DFace);
    pDC->SetTextColor(m_crText);

    const int nItems = GetItemCount();
    int nWidth = 0;
    for (int nOrder = 0; nOrder < nItems; ++nOrder)
    {
        const int nItem = OrderToIndex(nOrder);
        char szText[81] = {};
        HDITEM hditem = {};
        hditem.mask = HDI_WIDTH | HDI_FORMAT | HDI_TEXT | HDI_IMAGE | HDI_BITMAP;
        hditem.pszText = szText;
        hditem.cchTextMax = sizeof szText - 1;
        VERIFY(GetItem(nItem, &hditem));
        CRect rectItem;
        VERIFY(GetItemRect(nItem, &rectItem));

        if (hditem.fmt & HDF_OWNERDRAW)
        {
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_HEADER;
            dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
            dis.itemID = static_cast<UINT>(nItem);
            dis.itemAction = ODA_DRAWENTIRE;
            dis.itemState = 0;
            dis.hwndItem = m_hWnd;
            dis.hDC = pDC->GetSafeHdc();
            dis.rcItem = rectItem;
            DrawItem(&dis);
        }
        else
        {
            CRect rect = rectItem;
            rect.DeflateRect(m_nSpace, 0);
            DrawHeaderItem(pDC, rect, &hditem);
        }

        if (nOrder < nItems - 1)
        {
            CPen penShadow(PS_SOLID, 1, m_cr3DShadow);
            CPen penLight(PS_SOLID, 1, m_cr3DHighLight);
            CPen* pOldPen = pDC->SelectObject(&penShadow);
            pDC->MoveTo(rectItem.right - 1, rectItem.top + 2);
            pDC->LineTo(rectItem.right - 1, rectItem.bottom - 2);
            pDC->SelectObject(&penLight);
            pDC->MoveTo(rectItem.right, rectItem.top + 2);
            pDC->LineTo(rectItem.right, rectItem.bottom - 2);
            pDC->SelectObject(pOldPen);
        }
        nWidth += hditem.cxy;
    }

    if (nWidth > 0)
    {
        CRect rectClient;
        GetClientRect(&rectClient);
        rectClient.right = rectClient.left + nWidth;
        pDC->Draw3dRect(&rectClient, m_cr3DHighLight, m_cr3DShadow);
    }
    pDC->SelectObject(pOldFont);
}

void CXHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT)
{
    TRACE("CXHeaderCtrl: owner-drawn header items are not drawn\n");
    ASSERT(FALSE);
}

void CXHeaderCtrl::DrawHeaderItem(CDC* pDC, CRect rect, LPHDITEM lphdi)
{
    CImageList* pImageList = GetImageList();
    if (lphdi->iImage != 0 && pImageList && rect.Width() > 0)
    {
        const int cx = std::min(m_nImageWidth, rect.Width());
        const POINT pt = {rect.left, rect.top + (rect.Height() - m_nImageHeight) / 2};
        const COLORREF crOld = pImageList->SetBkColor(pDC->GetBkColor());
        pImageList->DrawEx(pDC, lphdi->iImage, pt, SIZE{cx, m_nImageHeight}, CLR_DEFAULT, CLR_DEFAULT,
                           ILD_NORMAL);
        pImageList->SetBkColor(crOld);
        rect.left += m_nImageWidth + m_nSpace;
    }

    if ((lphdi->fmt & HDF_BITMAP) && lphdi->hbm)
    {
        CBitmap* pBitmap = CBitmap::FromHandle(lphdi->hbm);
        BITMAP info = {};
        if (pBitmap && pBitmap->GetBitmap(&info) && info.bmWidth <= rect.Width() &&
            info.bmHeight <= rect.Height())
        {
            CDC dcMem;
            dcMem.CreateCompatibleDC(pDC);
            CBitmap* pOld = dcMem.SelectObject(pBitmap);
            pDC->BitBlt(rect.right - info.bmWidth, rect.top + (rect.Height() - info.bmHeight) / 2,
                        info.bmWidth, info.bmHeight, &dcMem, 0, 0, SRCCOPY);
            dcMem.SelectObject(pOld);
            rect.right -= info.bmWidth + m_nSpace;
        }
    }

    if ((lphdi->fmt & HDF_STRING) && lphdi->pszText && *lphdi->pszText)
    {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->DrawText(lphdi->pszText, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}
