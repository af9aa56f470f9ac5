// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ASplash, painting the splash picture (bitmap 195) and setting up its
// labels and progress bar.
#include "Windows/ASplash.h"

#include "Base/AProgramVersion.h"

#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/CPaintDC.h"
#include "ui/DialogDataExchange.h"

namespace
{
// Dialog template and bitmap share the number 195 but are separate resource types.
constexpr UINT kTemplate = 195;
constexpr UINT kPicture = 195;
constexpr int kLabel1 = 1144;
constexpr int kLabel2 = 1143;
constexpr int kProgress = 1332;
// The picture's lower band, where the labels and the bar stand, and its title blue.
constexpr COLORREF kBand = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(24, 64, 140);
} // namespace

BEGIN_MESSAGE_MAP(ASplash, CBitmapDialog)
ON_WM_PAINT()
ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColorStatic)
END_MESSAGE_MAP()

ASplash::ASplash(CWnd* pParent) : CBitmapDialog(kTemplate, pParent) {}

ASplash::~ASplash()
{
    // The brush lives as long as the dialog because the system paints with the handle that
    // OnCtlColorStatic returns.
    delete m_pBandBrush;
}

void ASplash::DoDataExchange(CDataExchange* pDX)
{
    CBitmapDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kLabel1, m_label1);
    DDX_Control(pDX, kLabel2, m_label2);
    DDX_Control(pDX, kProgress, m_progress);
}

BOOL ASplash::OnInitDialog()
{
    CBitmapDialog::OnInitDialog();
    CString product;
    CString file;
    // Both strings are filled by the call; only the product version is shown.
    AProgramVersion::GetVersionStrings(product, file);
    CString version;
    version.Format("Version %s", product);
    m_label2.SetWindowText(version);
    return TRUE;
}

void ASplash::SetProgressRange(int nMax)
{
    m_progress.SetRange(0, nMax);
    m_progress.SetPos(0);
    m_progress.ShowPercent(FALSE);
    m_progress.SetStartColor(RGB(255, 255, 255));
    m_progress.SetEndColor(kBlue);
}

void ASplash::OnPaint()
{
    CPaintDC dc(this);
    // Points to a local object, so it is valid only during DrawPicture and is cleared before dc
    // goes away.
    m_pPaintDC = &dc;
    DrawPicture();
    m_pPaintDC = nullptr;
    // Must follow the creation of dc, which validates the window; an earlier call would be
    // cancelled by it.
    Invalidate(TRUE);
}

void ASplash::DrawPicture()
{
    CRect client;
    GetClientRect(&client);
    CBitmap picture;
    // When the bitmap cannot be loaded nothing is drawn, and the dialog goes on without a picture.
    if (!picture.LoadBitmap(kPicture))
        return;
    BITMAP bm = {};
    picture.GetBitmap(&bm);
    CDC memory;
    if (!memory.CreateCompatibleDC(m_pPaintDC))
        return;
    CBitmap* old = memory.SelectObject(&picture);
    // HALFTONE averages the source pixels, which keeps the picture smooth when the client area
    // differs from its size.
    m_pPaintDC->SetStretchBltMode(HALFTONE);
    m_pPaintDC->StretchBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, bm.bmWidth, bm.bmHeight,
                           SRCCOPY);
    // Puts back the bitmap the memory DC started with, so that picture is not selected in a DC
    // when its destructor deletes it.
    memory.SelectObject(old);
}

LRESULT ASplash::OnCtlColorStatic(WPARAM wParam, LPARAM)
{
    // Created at the first label message and reused for each later one.
    if (!m_pBandBrush)
    {
        m_pBandBrush = new CBrush;
        m_pBandBrush->CreateSolidBrush(kBand);
    }
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    pDC->SetTextColor(kBlue);
    // The same colour as the brush, so that the text cells do not stand out from the label's
    // background.
    pDC->SetBkColor(kBand);
    return reinterpret_cast<LRESULT>(m_pBandBrush->GetSafeHandle());
}
