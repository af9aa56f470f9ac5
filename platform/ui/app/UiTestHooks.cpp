// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the test hooks of the window layer — rendering, event pumping, synthetic input
// (see UiTestHooks.h). The modal-loop hook lives with CWnd::RunModalLoop.
#include "ui/UiTestHooks.h"
#include "ui/window/KeyMap_p.h"

#include "core/WinTime.h"
#include "ui/CBitmap.h"
#include "ui/gdi/CBitmap_p.h"
#include "ui/CWnd.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"
#include "ui/controls/MonthCalControl_p.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

using tarvik::ui::CallOnUiThread;
using tarvik::ui::KeyMap;
using tarvik::ui::UiThread;
using tarvik::ui::WindowWidget;

namespace
{
// Lets test code look at windows and operate them: it renders a window to an array of colours,
// runs the event loop for a bounded time, and builds key, mouse and wheel events by hand. The
// hooks that touch a window do their work inside CallOnUiThread, and the helpers in the unnamed
// namespace count on being called there. A CWnd that has no WindowWidget makes a hook return
// FALSE. Synthetic events are sent directly, so their handlers have finished when the hook
// returns. The exception is a key sent while g_postKeys is set, which waits in the queue until
// events are pumped.
WindowWidget* windowOf(CWnd* pWnd)
{
    return WindowWidget::FromHandle(CWnd::GetSafeHwnd(pWnd));
}

// The pixels of an image, alpha dropped.
AFX_RENDERED_WINDOW pixelsOf(const QImage& source)
{
    // RGB32 stores a pixel as one 32-bit QRgb, which is what allows the scan line to be read
    // through a cast below.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    AFX_RENDERED_WINDOW image;
    image.cx = rgb.width();
    image.cy = rgb.height();
    // The width is widened before the multiplication, so the product is computed in size_t and not
    // in int.
    image.pixels.resize(static_cast<size_t>(image.cx) * image.cy);
    for (int y = 0; y < image.cy; ++y)
    {
        // Rows are fetched through the scan line because QImage may pad them, while the result is
        // packed row by row: in an image 10 wide, the pixel at x 3, y 2 lands at index 23. QRgb
        // and COLORREF hold red and blue in opposite order, so the channels are taken apart and
        // joined again.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < image.cx; ++x)
            image.pixels[static_cast<size_t>(y) * image.cx + x] =
                RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x]));
    }
    return image;
}

// Where the keyboard's events for a window go: a control's inner widget, as real keys do.
QWidget* keyTargetOf(WindowWidget* w)
{
    // The event functions deliver to exactly the widget they are given and do not follow focus
    // proxies, so the chain is walked to its end here.
    QWidget* target = w;
    while (target->focusProxy())
        target = target->focusProxy();
    return target;
}

QImage render(WindowWidget* w, bool bClientArea)
{
    // Children paint what they owe first, so the picture is complete.
    std::vector<WindowWidget*> pending = {w};
    // An explicit stack replaces recursion. A window paints before its child list is read, and
    // handles without a widget are skipped.
    while (!pending.empty())
    {
        WindowWidget* next = pending.back();
        pending.pop_back();
        next->PaintPending();
        for (HWND h : next->children)
        {
            if (WindowWidget* c = WindowWidget::FromHandle(h))
                pending.push_back(c);
        }
    }
    // grab() takes widget coordinates, and the client area need not start at the widget's corner,
    // so its offset has to come along.
    const QRect area = bClientArea ? w->ClientRectInWidget() : w->rect();
    return w->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs a nested event loop that a timer ends. A negative time counts as zero, and even then the
// loop is entered, because the quit itself arrives as an event.
void runFor(int ms)
{
    UiThread::DispatchScope scope;
    QEventLoop loop;
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    loop.exec();
}

// The text a key types on its own (what the keyboard reports with the press).
QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    // For printable ASCII the key code equals the character code, with letters coded as capitals.
    // Key_A without Shift therefore gives "a", and with Shift "A".
    if (key >= 0x20 && key < 0x7F)
    {
        QChar c(key);
        if (key >= 'A' && key <= 'Z' && !(modifiers & Qt::ShiftModifier))
            c = c.toLower();
        return QString(c);
    }
    if (key >= 0xA0 && key <= 0xFF)
        return QString(QChar(key).toLower());
    switch (key)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QString(QChar(0x1B));
    // Keys such as arrows and function keys type nothing, and their events carry an empty text.
    default:
        return QString();
    }
}

// Set and cleared by AfxTestPostKeyPress alone, around a single AfxTestKeyPress call.
bool g_postKeys = false; // pressKey queues the events instead of sending them

void sendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             const QString& text)
{
    if (g_postKeys)
    {
        // The event queue takes ownership and deletes the event after delivery, so it has to be
        // allocated on the heap.
        QCoreApplication::postEvent(target, new QKeyEvent(type, key, modifiers, text));
        return;
    }
    // sendEvent does not take ownership and returns after the handlers have run, so an event on
    // the stack is enough.
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(target, &event);
}

// A key with its modifiers, pressed and released the way a keyboard does it: modifiers first.
void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    struct Modifier
    {
        Qt::KeyboardModifier flag;
        int key;
    };
    // Walked forwards for the presses and backwards for the releases. Ctrl+Shift+A becomes Ctrl
    // down, Shift down, A down, A up, Shift up, Ctrl up.
    const Modifier order[] = {{Qt::ControlModifier, Qt::Key_Control},
                              {Qt::AltModifier, Qt::Key_Alt},
                              {Qt::ShiftModifier, Qt::Key_Shift}};
    Qt::KeyboardModifiers held;
    for (const Modifier& m : order)
    {
        if (modifiers & m.flag)
        {
            // Added before sending, so the press of Ctrl already reports Ctrl as held.
            held |= m.flag;
            sendKey(target, QEvent::KeyPress, m.key, held, QString());
        }
    }
    sendKey(target, QEvent::KeyPress, key, modifiers, text);
    sendKey(target, QEvent::KeyRelease, key, modifiers, text);
    // Starts at the last index of the order table, so a modifier added to the table has to raise
    // this number too.
    for (int i = 2; i >= 0; --i)
    {
        if (modifiers & order[i].flag)
        {
            // Removed before sending, so the release of a modifier no longer reports it as held.
            held &= ~Qt::KeyboardModifiers(order[i].flag);
            sendKey(target, QEvent::KeyRelease, order[i].key, held, QString());
        }
    }
}
} // namespace

BOOL AfxInitUiForTests()
{
    return UiThread::Ensure() ? TRUE : FALSE;
}

// The right and bottom edges are exclusive: 0, 0, 2, 2 covers four pixels. The area is clipped to
// the image first, so At is asked only for pixels inside it, and an empty or reversed area counts
// 0.
int AFX_RENDERED_WINDOW::Count(COLORREF c, int left, int top, int right, int bottom) const
{
    int n = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, cy); ++y)
    {
        for (int x = std::max(left, 0); x < std::min(right, cx); ++x)
            n += At(x, y) == c ? 1 : 0;
    }
    return n;
}

// The image is assigned only after the window has been found, so a FALSE result leaves the
// caller's image as it was.
BOOL AfxRenderWindow(CWnd* pWnd, AFX_RENDERED_WINDOW& image, BOOL bClientArea)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            WindowWidget* w = windowOf(pWnd);
            if (!w)
                return FALSE;
            image = pixelsOf(render(w, bClientArea != FALSE));
            return TRUE;
        });
}

BOOL AfxRenderWindowToBitmap(CWnd* pWnd, CBitmap& bitmap, BOOL bClientArea)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            WindowWidget* w = windowOf(pWnd);
            if (!w)
                return FALSE;
            // The new picture is made before the old bitmap is given up, so a failure up to this
            // point leaves the caller's bitmap unchanged.
            std::shared_ptr<BitmapData> data = BitmapData::fromImage(render(w, bClientArea != FALSE));
            if (!data)
                return FALSE;
            // Frees the handle the bitmap holds, because Attach below replaces it with the new
            // one.
            bitmap.DeleteObject();
            return bitmap.Attach(tarvik::ui::gdi::registerObject(std::move(data)));
        });
}

BOOL AfxTestReadPng(LPCTSTR lpszPath, AFX_RENDERED_WINDOW& image)
{
    // Cleared first, so a failed read leaves an empty image and not the pixels of an earlier one.
    image = AFX_RENDERED_WINDOW();
    QImage file;
    if (!lpszPath || !file.load(QString::fromUtf8(lpszPath), "PNG"))
        return FALSE;
    image = pixelsOf(file);
    return TRUE;
}

BOOL AfxTestWritePng(LPCTSTR lpszPath, const AFX_RENDERED_WINDOW& image)
{
    // The loops below index pixels by cx and cy, so the vector has to hold exactly that many. The
    // signs are tested first, since a negative size cast to size_t would become a huge number.
    if (!lpszPath || image.cx <= 0 || image.cy <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.cx) * image.cy)
        return FALSE;
    QImage rgb(image.cx, image.cy, QImage::Format_RGB32);
    for (int y = 0; y < image.cy; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(rgb.scanLine(y));
        for (int x = 0; x < image.cx; ++x)
        {
            const COLORREF c = image.pixels[static_cast<size_t>(y) * image.cx + x];
            line[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
        }
    }
    return rgb.save(QString::fromUtf8(lpszPath), "PNG") ? TRUE : FALSE;
}

void AfxPumpTestEvents(DWORD dwMilliseconds)
{
    // Clamped to the largest int: without it 0xFFFFFFFF would turn into -1, which runFor treats as
    // no wait at all.
    CallOnUiThread([&] { runFor(static_cast<int>(std::min<DWORD>(dwMilliseconds, 0x7FFFFFFF))); });
}

// The condition is evaluated on the calling thread, between the short runs of the event loop. It
// is tested before the clock, so a condition that already holds gives TRUE even with a timeout of
// 0.
BOOL AfxPumpTestEventsUntil(const std::function<bool()>& done, DWORD dwTimeoutMs)
{
    // The sum is 64 bits wide, so a very long timeout does not wrap round.
    const ULONGLONG deadline = GetTickCount64() + dwTimeoutMs;
    while (!done())
    {
        // One last test after the deadline, as the condition may have come true since the loop
        // head looked at it.
        if (GetTickCount64() >= deadline)
            return done() ? TRUE : FALSE;
        // Short slices let the wait end soon after the condition holds, and keep the overrun past
        // the deadline small.
        CallOnUiThread([] { runFor(5); });
    }
    return TRUE;
}

BOOL AfxTestKeyPress(CWnd* pWnd, LPCTSTR lpszKey)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            WindowWidget* w = windowOf(pWnd);
            if (!w || !lpszKey)
                return FALSE;
            // Portable text names keys the same way in any user interface language, for example
            // "Ctrl+Shift+A".
            const QKeySequence sequence =
                QKeySequence::fromString(QString::fromUtf8(lpszKey), QKeySequence::PortableText);
            // Exactly one key combination is accepted. An empty text and a chain such as "Ctrl+K,
            // Ctrl+C" are both refused.
            if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
                return FALSE;
            const int key = sequence[0].key();
            const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
            pressKey(keyTargetOf(w), key, modifiers, keyText(key, modifiers));
            return TRUE;
        });
}

BOOL AfxTestPostKeyPress(CWnd* pWnd, LPCTSTR lpszKey)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            // The flag has to cover the whole inner call and be cleared before returning, or later
            // AfxTestKeyPress calls would queue their events too. TRUE here means queued, not
            // handled.
            g_postKeys = true;
            const BOOL ok = AfxTestKeyPress(pWnd, lpszKey);
            g_postKeys = false;
            return ok;
        });
}

BOOL AfxTestTypeText(CWnd* pWnd, LPCTSTR lpszText)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            WindowWidget* w = windowOf(pWnd);
            if (!w || !lpszText)
                return FALSE;
            // UTF-32 gives one code point a step, so a character outside the basic plane goes out
            // as one key press and not as two surrogate halves.
            for (char32_t c : QString::fromUtf8(lpszText).toStdU32String())
            {
                const QString text = QString::fromUcs4(&c, 1);
                // A character with no key code of its own keeps Key_unknown and reaches the
                // control through the event's text.
                int key = Qt::Key_unknown;
                Qt::KeyboardModifiers modifiers;
                // Both cases share one key code and differ in Shift: "b" is Key_A + 1 without it,
                // "B" is the same key with it.
                if (c >= 'a' && c <= 'z')
                    key = Qt::Key_A + static_cast<int>(c - 'a');
                else if (c >= 'A' && c <= 'Z')
                {
                    key = static_cast<int>(c);
                    modifiers = Qt::ShiftModifier;
                }
                else if (c >= 0x20 && c < 0x7F)
                    key = static_cast<int>(c);
                else if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7)
                    key = QChar(static_cast<char16_t>(c))
                              .toUpper()
                              .unicode(); // the toolkit's key of a Latin-1 letter
                // The target is looked up again for each character, so a focus proxy changed by an
                // earlier one is followed.
                pressKey(keyTargetOf(w), key, modifiers, text);
            }
            return TRUE;
        });
}

BOOL AfxTestMouse(CWnd* pWnd, UINT message, int x, int y, UINT nFlags)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            WindowWidget* w = windowOf(pWnd);
            if (!w)
                return FALSE;
            QEvent::Type type = QEvent::MouseMove;
            Qt::MouseButton button = Qt::NoButton;
            switch (message)
            {
            case WM_MOUSEMOVE:
                break;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_LBUTTONDBLCLK:
                button = Qt::LeftButton;
                break;
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
            case WM_RBUTTONDBLCLK:
                button = Qt::RightButton;
                break;
            case WM_MBUTTONDOWN:
            case WM_MBUTTONUP:
            case WM_MBUTTONDBLCLK:
                button = Qt::MiddleButton;
                break;
            default:
                return FALSE;
            }
            Qt::MouseButtons buttons = KeyMap::ButtonsOfKeyFlags(nFlags);
            if (button != Qt::NoButton)
            {
                // The messages of a button are numbered down, up, double click, and the left,
                // right and middle buttons follow one another. WM_RBUTTONUP lies 4 past
                // WM_LBUTTONDOWN, and 4 % 3 is 1, a release.
                const UINT kind = (message - WM_LBUTTONDOWN) % 3; // 0 down, 1 up, 2 double click
                type = kind == 0   ? QEvent::MouseButtonPress
                       : kind == 1 ? QEvent::MouseButtonRelease
                                   : QEvent::MouseButtonDblClick;
                // The event reports the buttons as they are after it: a released button is taken
                // out even if nFlags names it, and a pressed one is added even if nFlags does not.
                if (kind == 1)
                    buttons &= ~Qt::MouseButtons(button);
                else
                    buttons |= button;
            }
            const QPoint widgetPos = w->ClientOrigin() + QPoint(x, y);
            // Since sendEvent does no hit testing, the widget under the point is found here.
            // childAt gives null where no child lies, and the window itself then takes the event.
            QWidget* target = w->childAt(widgetPos);
            if (!target)
                target = w;
            const QPoint local = target->mapFrom(w, widgetPos);
            QMouseEvent event(type, QPointF(local), QPointF(w->mapToGlobal(widgetPos)), button, buttons,
                              KeyMap::ModifiersOfKeyFlags(nFlags));
            QCoreApplication::sendEvent(target, &event);
            return TRUE;
        });
}

BOOL AfxTestClick(CWnd* pWnd, int x, int y, UINT nFlags)
{
    // The release is sent only if the press was delivered, and it looks the window up afresh, as
    // the press may have changed things.
    return AfxTestMouse(pWnd, WM_LBUTTONDOWN, x, y, nFlags) && AfxTestMouse(pWnd, WM_LBUTTONUP, x, y, nFlags);
}

BOOL AfxTestMonthCalendarDay(CWnd* pWnd, const SYSTEMTIME& day, RECT* pCell, BOOL* pMarked)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            auto* pCalendar =
                tarvik::ui::ControlHost::OfType<tarvik::ui::MonthCalControl>(CWnd::GetSafeHwnd(pWnd));
            const QDate date(day.wYear, day.wMonth, day.wDay);
            // Filled locally, so the caller's outputs stay untouched when the date is impossible,
            // such as 30 February, or has no cell in the calendar.
            RECT cell = {};
            if (!pCalendar || !date.isValid() || !pCalendar->DayRect(date, &cell))
                return FALSE;
            // Either output may be null when the caller does not want it.
            if (pCell)
                *pCell = cell;
            if (pMarked)
                *pMarked = pCalendar->IsMarked(date);
            return TRUE;
        });
}

BOOL AfxTestMonthCalendarButton(CWnd* pWnd, DWORD nButton, RECT* pRect)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            auto* pCalendar =
                tarvik::ui::ControlHost::OfType<tarvik::ui::MonthCalControl>(CWnd::GetSafeHwnd(pWnd));
            return pCalendar && pCalendar->ButtonRect(nButton, pRect);
        });
}

BOOL AfxTestWheel(CWnd* pWnd, int x, int y, short zDelta, UINT nFlags)
{
    return CallOnUiThread(
        [&]() -> BOOL
        {
            WindowWidget* w = windowOf(pWnd);
            if (!w)
                return FALSE;
            const QPoint widgetPos = w->ClientOrigin() + QPoint(x, y);
            QWidget* target = w->childAt(widgetPos);
            if (!target)
                target = w;
            const QPoint local = target->mapFrom(w, widgetPos);
            // Qt counts wheel angles in eighths of a degree, 120 for one notch of 15 degrees. That
            // equals WHEEL_DELTA, so zDelta goes in unscaled, and the pixel delta stays empty.
            QWheelEvent event(QPointF(local), QPointF(w->mapToGlobal(widgetPos)), QPoint(), QPoint(0, zDelta),
                              KeyMap::ButtonsOfKeyFlags(nFlags), KeyMap::ModifiersOfKeyFlags(nFlags),
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &event);
            return TRUE;
        });
}
