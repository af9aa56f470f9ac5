// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: APanOriginWnd, the origin mark of a pan (see the header).
#include "AModulVisualizing/APanOriginWnd.h"

#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/WinGdi.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(APanOriginWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

APanOriginWnd::APanOriginWnd()
{
    m_bitmap.LoadBitmap(kBitmap);
}

APanOriginWnd::~APanOriginWnd()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL APanOriginWnd::Create(CWnd* pParent)
{
    if (pParent == nullptr || pParent->GetSafeHwnd() == nullptr)
        return FALSE;
    const LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, nullptr, nullptr, nullptr);
    // See-through: the red pixels leave the view's picture beneath visible, as on a system that
    // paints such a child over its parent's pixels.
    return CreateEx(WS_EX_TRANSPARENT, lpszClass, "", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 1, 1,
                    pParent->GetSafeHwnd(), nullptr);
}

CSize APanOriginWnd::GetBitmapSize()
{
    BITMAP bm = {};
    if (m_bitmap.GetSafeHandle() == nullptr || m_bitmap.GetBitmap(&bm) == 0)
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

void APanOriginWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CSize size = GetBitmapSize();
    if (size.cx == 0 || client.Width() < size.cx || client.Height() < size.cy)
        return;
    const int x = client.left + std::max(1, (client.Width() - size.cx) / 2);
    const int y = client.top + std::max(1, (client.Height() - size.cy) / 2);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    CBitmap* pOld = memory.SelectObject(&m_bitmap);
    // Pure red is see-through: the window's pixels stay there.
    dc.TransparentBlt(x, y, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy, RGB(255, 0, 0));
    memory.SelectObject(pOld);
}
