// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: system colours, metrics and parameters (see SystemMetrics.h).
#include "ui/SystemMetrics.h"
#include "ui/WinMonitor.h"

#include "ui/gdi/CBrush_p.h"
#include "ui/app/QtApplication_p.h"
#include "ui/window/WindowSystemHooks_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace
{
// Indices run from 0 to COLOR_MENUBAR, so this is both the size of the tables and the first index
// that is out of range.
constexpr int kColorCount = COLOR_MENUBAR + 1;

// Entries stand in index order, which is why the unused slot 25 has to be kept: without it each
// later colour would move down by one. TakeDesktopColorsFromPalette also compares against this
// table to tell whether a colour is still untouched.
const COLORREF kDefaultColors[kColorCount] = {
    RGB(200, 200, 200), // COLOR_SCROLLBAR
    RGB(0, 0, 0),       // COLOR_BACKGROUND
    RGB(153, 180, 209), // COLOR_ACTIVECAPTION
    RGB(191, 205, 219), // COLOR_INACTIVECAPTION
    RGB(240, 240, 240), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(100, 100, 100), // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(0, 0, 0),       // COLOR_CAPTIONTEXT
    RGB(180, 180, 180), // COLOR_ACTIVEBORDER
    RGB(244, 247, 252), // COLOR_INACTIVEBORDER
    RGB(171, 171, 171), // COLOR_APPWORKSPACE
    RGB(51, 153, 255),  // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240), // COLOR_BTNFACE
    RGB(160, 160, 160), // COLOR_BTNSHADOW
    RGB(109, 109, 109), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(67, 78, 84),    // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105), // COLOR_3DDKSHADOW
    RGB(227, 227, 227), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
    RGB(0, 0, 0),       // 25, unused
    RGB(0, 102, 204),   // COLOR_HOTLIGHT
    RGB(185, 209, 234), // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242), // COLOR_GRADIENTINACTIVECAPTION
    RGB(51, 153, 255),  // COLOR_MENUHILIGHT
    RGB(240, 240, 240), // COLOR_MENUBAR
};

// One instance holds the current colours and the brushes made for them. Colours are atomics, so
// they are read and written without a lock; brushLock covers the brush table alone.
struct SystemColors
{
    std::atomic<COLORREF> colors[kColorCount];
    std::mutex brushLock;
    HBRUSH brushes[kColorCount] = {};

    SystemColors()
    {
        for (int i = 0; i < kColorCount; ++i)
            colors[i] = kDefaultColors[i];
    }
};

SystemColors& systemColors()
{
    // Allocated once and not deleted, so colours and brushes can still be asked for while other
    // statics are being destroyed.
    static SystemColors* s = new SystemColors;
    return *s;
}

QRect screenGeometry(bool available)
{
    // The screen list belongs to the application object, so that has to exist before the primary
    // screen is asked for.
    tarvik::ui::EnsureApplication();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return available ? screen->availableGeometry() : screen->geometry();
    // With no screen attached, callers still get a usable size instead of an empty rectangle.
    return QRect(0, 0, 1024, 768);
}

LOGFONT uiFont()
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    // A negative height asks for the character height without internal leading: 12 pixels are 9
    // points at 96 pixels per inch.
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "Segoe UI");
    return lf;
}
} // namespace

// Replaces the two desktop colours with the palette's, but just where the table still holds the
// built-in default. After a first call has changed a colour it no longer equals the default, so a
// later call with another palette leaves it alone.
void tarvik::ui::TakeDesktopColorsFromPalette()
{
    const QPalette palette = EnsureApplication()->palette();
    const struct
    {
        int nIndex;
        QPalette::ColorRole role;
    } kTaken[] = {{COLOR_BACKGROUND, QPalette::Mid}, {COLOR_APPWORKSPACE, QPalette::Dark}};
    SystemColors& s = systemColors();
    for (const auto& taken : kTaken)
    {
        const QColor c = palette.color(QPalette::Active, taken.role);
        // Set afresh for each colour, because a failed exchange overwrites it with the value it
        // found.
        COLORREF expected = kDefaultColors[taken.nIndex];
        // A colour the program set (SetSysColors) stays.
        s.colors[taken.nIndex].compare_exchange_strong(expected, RGB(c.red(), c.green(), c.blue()));
    }
}

COLORREF GetSysColor(int nIndex)
{
    // An index out of range gives 0, which a caller cannot tell from black.
    if (nIndex < 0 || nIndex >= kColorCount)
        return 0;
    return systemColors().colors[nIndex].load();
}

BOOL SetSysColors(int cElements, const INT* lpaElements, const COLORREF* lpaRgbValues)
{
    // A count of 0 is accepted even with null arrays; nothing is stored then, but the change is
    // still broadcast.
    if (cElements < 0 || (cElements > 0 && (!lpaElements || !lpaRgbValues)))
        return FALSE;
    for (int i = 0; i < cElements; ++i)
    {
        // An unknown index is passed over and the rest of the list still applies. The mask clears
        // the top byte, so a stored colour holds nothing but red, green and blue.
        if (lpaElements[i] >= 0 && lpaElements[i] < kColorCount)
            systemColors().colors[lpaElements[i]] = lpaRgbValues[i] & 0x00FFFFFFu;
    }
    // Sent after the whole list is stored, so a window that repaints in answer reads the complete
    // new set.
    tarvik::ui::BroadcastSysColorChange();
    return TRUE;
}

HBRUSH GetSysColorBrush(int nIndex)
{
    if (nIndex < 0 || nIndex >= kColorCount)
        return nullptr;
    SystemColors& s = systemColors();
    // Held over both the test and the creation, so two threads asking at once get one brush per
    // index.
    std::lock_guard<std::mutex> guard(s.brushLock);
    if (!s.brushes[nIndex])
    {
        // The brush carries its colour index besides the default colour, and is marked as a stock
        // object. The handle is kept in the table, so each later call returns the same one.
        auto data = std::make_shared<BrushData>(BS_SOLID, kDefaultColors[nIndex], 0);
        data->sysColorIndex = nIndex;
        data->stock = true;
        s.brushes[nIndex] = static_cast<HBRUSH>(tarvik::ui::gdi::registerObject(std::move(data)));
    }
    return s.brushes[nIndex];
}

int GetSystemMetrics(int nIndex)
{
    // Screen sizes are asked for at each call and follow a change of resolution; the other metrics
    // are fixed pixel counts that do not scale with the screen.
    switch (nIndex)
    {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
        return screenGeometry(false).width();
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return screenGeometry(false).height();
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXFULLSCREEN:
        return screenGeometry(true).width();
    case SM_CYFULLSCREEN:
        // The work area less a caption, the same 23 that SM_CYCAPTION reports: 1040 gives 1017.
        return screenGeometry(true).height() - 23;
    case SM_CXMAXIMIZED:
        return screenGeometry(true).width() + 8;
    case SM_CYMAXIMIZED:
        return screenGeometry(true).height() + 8;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_MOUSEPRESENT:
    case SM_CMONITORS:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
        return 20;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_CYSMCAPTION:
        return 15;
    case SM_CXSIZE:
        return 36;
    case SM_CYSIZE:
        return 22;
    case SM_CXMIN:
        return 132;
    case SM_CYMIN:
        return 38;
    case SM_CXMINTRACK:
        return 132;
    case SM_CYMINTRACK:
        return 38;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 75;
    default:
        return 0; // SM_DEBUG, SM_SWAPBUTTON, SM_CYKANJIWINDOW, SM_MENUDROPALIGNMENT and unknown
    }
}

BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni)
{
    // Each supported action writes its answer through pvParam, so a null pointer fails before the
    // action is looked at. uiParam and fWinIni are not read.
    if (!pvParam)
        return FALSE;
    switch (uiAction)
    {
    case SPI_GETNONCLIENTMETRICS:
    {
        auto* ncm = static_cast<NONCLIENTMETRICS*>(pvParam);
        // A cbSize of 0 is taken as the full structure.
        const UINT size = ncm->cbSize ? ncm->cbSize : sizeof(NONCLIENTMETRICS);
        // One int less than the full size is accepted too, for callers built with the structure
        // that lacks its last member.
        if (size < sizeof(NONCLIENTMETRICS) - sizeof(int))
            return FALSE;
        // Clears as many bytes as cbSize states, so cbSize must not exceed the caller's buffer.
        // The size is written back because this wipes it.
        std::memset(ncm, 0, size);
        ncm->cbSize = size;
        ncm->iBorderWidth = 1;
        ncm->iScrollWidth = ncm->iScrollHeight = 17;
        ncm->iCaptionWidth = ncm->iCaptionHeight = 22;
        ncm->iSmCaptionWidth = ncm->iSmCaptionHeight = 15;
        ncm->iMenuWidth = ncm->iMenuHeight = 19;
        ncm->lfCaptionFont = ncm->lfSmCaptionFont = ncm->lfMenuFont = ncm->lfStatusFont = ncm->lfMessageFont =
            uiFont();
        return TRUE;
    }
    case SPI_GETICONTITLELOGFONT:
        *static_cast<LOGFONT*>(pvParam) = uiFont();
        return TRUE;
    case SPI_GETWORKAREA:
    {
        const QRect r = screenGeometry(true);
        auto* rect = static_cast<RECT*>(pvParam);
        rect->left = r.left();
        rect->top = r.top();
        // RECT edges are exclusive while QRect::right() is the last pixel inside: a screen 1920
        // wide at 0 has right() 1919 and needs 1920 here.
        rect->right = r.left() + r.width();
        rect->bottom = r.top() + r.height();
        return TRUE;
    }
    case SPI_GETWHEELSCROLLLINES:
        *static_cast<UINT*>(pvParam) = 3;
        return TRUE;
    case SPI_GETDRAGFULLWINDOWS:
        *static_cast<BOOL*>(pvParam) = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- Monitors ---------------------------------------------------------------------------------------
// A monitor handle is the screen's place in the toolkit's list, counted from 1.
namespace
{
QScreen* screenOf(HMONITOR hMonitor)
{
    if (!qGuiApp)
        return nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Compared unsigned, so a null handle fails the lower bound and an odd large value the upper
    // one. Handle 2 is the screen at index 1. A handle is a position, not an identity: when
    // screens come or go it may name another one.
    const auto index = reinterpret_cast<quintptr>(hMonitor);
    return index >= 1 && index <= static_cast<quintptr>(screens.size())
               ? screens.at(static_cast<int>(index - 1))
               : nullptr;
}

RECT toRect(const QRect& r)
{
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}
} // namespace

// Takes the screen sharing the largest area with the rectangle. When none shares a pixel, dwFlags
// decides between the nearest screen, the primary one and NULL. The nearest is tracked in the same
// pass, so one loop serves both answers.
HMONITOR MonitorFromRect(LPCRECT lprc, DWORD dwFlags)
{
    if (!lprc || !qGuiApp)
        return nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return nullptr;
    // QRect's corners are inclusive, hence the 1 taken from RECT's exclusive right and bottom.
    const QRect r(QPoint(lprc->left, lprc->top), QPoint(lprc->right - 1, lprc->bottom - 1));
    qint64 bestArea = 0;
    int best = -1;
    qint64 nearest = -1;
    int nearestIndex = 0;
    for (int i = 0; i < screens.size(); ++i)
    {
        const QRect g = screens.at(i)->geometry();
        const QRect overlap = g.intersected(r);
        const qint64 area = overlap.isValid() ? qint64(overlap.width()) * overlap.height() : 0;
        // Strictly greater, so of two equal overlaps the screen earlier in the list wins, and an
        // empty overlap does not count as a match.
        if (area > bestArea)
        {
            bestArea = area;
            best = i;
        }
        // Distance between the rectangles (0 when they touch or overlap), squared.
        const qint64 dx = std::max<qint64>({0, qint64(g.left()) - r.right(), qint64(r.left()) - g.right()});
        const qint64 dy = std::max<qint64>({0, qint64(g.top()) - r.bottom(), qint64(r.top()) - g.bottom()});
        // Squares sort in the same order as the distances themselves, so no root is taken: gaps of
        // 30 and 40 give 2500.
        const qint64 distance = dx * dx + dy * dy;
        if (nearest < 0 || distance < nearest)
        {
            nearest = distance;
            nearestIndex = i;
        }
    }
    // Should the primary screen not be in the list, indexOf gives -1 and the maximum turns that
    // into the first screen.
    if (best < 0)
    {
        if (dwFlags == MONITOR_DEFAULTTONEAREST)
            best = nearestIndex;
        else if (dwFlags == MONITOR_DEFAULTTOPRIMARY)
            best = std::max<int>(0, static_cast<int>(screens.indexOf(QGuiApplication::primaryScreen())));
        else
            return nullptr;
    }
    // Counted from 1, the form screenOf expects, so that the first screen does not get a null
    // handle.
    return reinterpret_cast<HMONITOR>(static_cast<quintptr>(best + 1));
}

BOOL GetMonitorInfo(HMONITOR hMonitor, LPMONITORINFO lpmi)
{
    QScreen* screen = screenOf(hMonitor);
    if (!screen || !lpmi)
        return FALSE;
    lpmi->rcMonitor = toRect(screen->geometry());
    lpmi->rcWork = toRect(screen->availableGeometry());
    lpmi->dwFlags = screen == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}
