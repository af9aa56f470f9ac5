// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: WindowWidget, the Qt widget behind every window (HWND) and the window's
// Win32 state: handle, class, window procedure, styles, id, text, font, the attached CWnd,
// timers, scroll bars and the backing image it paints into. It turns toolkit events into window
// messages. Used by CWnd, the handle functions, painting DCs and the control and frame classes.
//
// Handles. HWND values are handed out from a counter and never reused; a process-wide map (with
// its own lock, so IsWindow works from any thread) leads from a handle to its widget. The widget
// itself is only touched on the user-interface thread.
//
// Geometry. The widget's rectangle is the window rectangle of a child window (its border is
// drawn by the window itself, into its backing image) and the client area plus menu bar of a
// top-level window (whose frame the desktop draws). The client area is the widget minus the
// border, minus the menu bar at the top (nonClientTop), minus the scroll bars at the right and
// bottom. Child windows are placed relative to their parent's client origin.
//
// Painting. The backing image covers the whole widget. Invalidating adds to the update region
// (client coordinates) and asks the toolkit for a paint; when the toolkit paints, the window first
// gets WM_NCPAINT (when its frame changed) and WM_PAINT (when the update region is not empty),
// whose handlers draw through DCs into the backing image, and then the image is shown. A DC
// opened outside a paint message draws into the same image and the next paint shows it.
// A window keeps no image while nothing of it can be seen: while opaque child widgets cover all
// of it (a frame filled by its bars and client window), and from the time it is hidden. Its DCs
// then draw nothing, as a window's DC on Windows draws nothing where its children clip it; once
// part of it shows again (or a DC opens on it while it is hidden), it gets a new image and the
// whole window is invalid, so WM_NCPAINT and WM_PAINT draw it anew. A window whose pixels another
// window reads (a see-through control over it, PixelsBeneath) always keeps its image.
// A window whose picture comes from its paint messages alone (no DC drew outside them, no
// scrolled pixels) and that is large, or mostly behind its opaque children (a bar, a dialog that
// holds a tree), lets its image go once the toolkit has shown it: the toolkit keeps what is
// on screen, and when it asks for a part again the window gets WM_NCPAINT/WM_PAINT for that part,
// as a window on Windows does for what becomes visible. What a paint drew beyond the part it was
// asked for is shown by one more paint, except where the toolkit never asks (outside the parent's
// clip, under opaque children or siblings), so that part keeps no image alive. The first DC that
// draws outside the paint messages (a DC that only measures takes no image, see WindowDC_p.h) has
// the window paint itself anew (when its image had gone) and keep its image from then on, so what
// the DC draws stays as before. Large images take their pixels from the system (NewImage); one let
// go after a paint stays a moment as the spare the next paint of the same size draws into.
// A see-through window (a group box) keeps an image with an alpha channel: what it leaves
// unpainted shows the windows beneath it, whatever their stacking, as a window on Windows
// that paints only part of its rectangle does.
//
// Input. Keys, mouse buttons, moves, the wheel, timers and dropped files become MSGs posted to
// the user-interface thread's queue and pumped from there (UiThread); focus, activation, size,
// move, close and paint become messages sent at once, as Windows sends them. A standard control
// (ControlHost) feeds its inner widget's key and mouse events through the same translation.
#pragma once

#include "core/CString.h"
#include "ui/WinUser.h"
#include "ui/window/WindowClassRegistry_p.h"

#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <map>
#include <vector>

class CWnd;
class QScrollBar;

namespace tarvik::ui
{
class ControlHost;

class WindowWidget : public QWidget
{
public:
    // flags: the toolkit window kind of a top-level window, given at construction so that the
    // widget is not made a child first and moved out of its parent then.
    WindowWidget(const WindowClassInfo* cls, DWORD dwStyle, DWORD dwExStyle, QWidget* qtParent,
                 Qt::WindowFlags flags = {});
    ~WindowWidget() override;

    // ---- Handles ----
    // The window of a handle; nullptr when it is not a window (user-interface thread).
    static WindowWidget* FromHandle(HWND hWnd);
    // The first child window in sibling order whose id is nID; nullptr when none (GetDlgItem).
    // Looks the children up under one hold of the handle table.
    HWND ChildWithId(int nID) const;
    // TRUE while the handle names a window (any thread).
    static bool IsHandle(HWND hWnd);
    // The nearest window at or above a widget (an inner toolkit widget of a control belongs to
    // the control's window); nullptr when none.
    static WindowWidget* WindowOf(QWidget* widget);
    // All windows without a parent window, in creation order.
    static std::vector<WindowWidget*> TopLevelWindows();
    // Connects the application-wide signals (focus changes). Called once by UiThread::Ensure.
    static void InstallApplicationHooks();

    // ---- Creation and destruction (user-interface thread) ----
    // Makes a window of cs.lpszClass with pWnd (may be null) attached before the first message;
    // sends WM_GETMINMAXINFO (top-level), WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE and shows it
    // for WS_VISIBLE. NULL (with the last error) when the class is unknown, the parent of a child
    // is not a window, or WM_NCCREATE/WM_CREATE refused.
    static HWND Create(CREATESTRUCT& cs, CWnd* pWnd);
    // Destroys the window, the windows it owns and its children (see DestroyWindow).
    static BOOL Destroy(HWND hWnd);

    // ---- Focus and capture (user-interface thread) ----
    static HWND FocusHandle();
    // Moves the focus: WM_KILLFOCUS to the window that had it, WM_SETFOCUS to hWnd (may be NULL).
    // Returns the window that had it.
    static HWND SetFocusHandle(HWND hWnd);
    static HWND CaptureHandle();
    // Sets (or with NULL releases) the mouse capture; the window that loses it gets
    // WM_CAPTURECHANGED. Returns the window that had it.
    static HWND SetCaptureHandle(HWND hWnd);

    // ---- Win32 state ----
    HWND hwnd = nullptr;
    const WindowClassInfo* wndClass;
    WNDPROC wndProc;             // what SendMessage calls; AfxWndProc when a CWnd is attached
    WNDPROC superProc = nullptr; // the procedure before a CWnd subclassed the window
    CWnd* pWnd = nullptr;        // the permanent CWnd attached to the window
    DWORD style;
    DWORD exStyle;
    UINT_PTR id = 0;      // child windows: the control id
    HWND owner = nullptr; // top-level windows: the owner
    HMENU menu = nullptr; // top-level windows: the menu (the menu layer shows it)
    CString text;
    HFONT font = nullptr;
    HICON iconBig = nullptr; // WM_SETICON
    HICON iconSmall = nullptr;
    LONG_PTR userData = 0;
    bool created = false;           // WM_CREATE has returned successfully
    bool destroying = false;        // DestroyWindow has begun: no more messages from the toolkit
    bool redraw = true;             // WM_SETREDRAW
    bool trackLeave = false;        // TrackMouseEvent(TME_LEAVE) is on
    bool trackHover = false;        // TrackMouseEvent(TME_HOVER) is on
    std::vector<HWND> children;     // child windows in sibling order (GetWindow)
    ControlHost* control = nullptr; // standard controls: the control's state (a child QObject)
    // An MDI child: the toolkit's sub-window that draws its caption and border. Its rectangle is
    // the window rectangle, and showing, maximizing and destroying act on it.
    QPointer<QWidget> outerFrame;

    // The parent window of a child window, nullptr for top-level windows.
    WindowWidget* ParentWindow() const;
    bool IsChildWindow() const { return (style & WS_CHILD) != 0; }
    // Sends a message to this window through its window procedure.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // ---- Geometry ----
    // The border of a child window (from WS_BORDER, WS_DLGFRAME, WS_THICKFRAME and the edge
    // styles) and of the inner edge of a top-level window; plus the menu bar at the top.
    QMargins NonClientMargins() const;
    // Client area in widget coordinates.
    QRect ClientRectInWidget() const;
    QPoint ClientOrigin() const { return ClientRectInWidget().topLeft(); }
    QSize ClientSize() const { return ClientRectInWidget().size(); }
    // Height of the menu bar the menu layer placed at the top of a top-level window.
    int nonClientTop = 0;
    // Gives the top non-client strip to a widget the menu layer made (nullptr removes it).
    void SetMenuBarWidget(QWidget* bar);
    // The window rectangle: relative to the parent's client area for child windows, the frame in
    // screen coordinates for top-level windows.
    QRect WindowRect() const;
    // Moves and sizes the window from a window rectangle in the same coordinates.
    void SetWindowRect(const QRect& rect);
    // Sends WM_WINDOWPOSCHANGED (and with it WM_MOVE/WM_SIZE) when position or size changed since
    // the last time; flags adds SWP_ bits for the record.
    void SyncGeometry(UINT extraFlags = 0);
    // Screen point to client coordinates and back.
    QPoint ScreenToClient(const QPoint& screen) const;
    QPoint ClientToScreen(const QPoint& client) const;

    // ---- Dropping ----
    bool oleDropTarget = false; // a COleDropTarget or IDropTarget serves the window
    // Drops reach the window while it takes dropped files (WS_EX_ACCEPTFILES) or has a drop target.
    void UpdateAcceptDrops() { setAcceptDrops((exStyle & WS_EX_ACCEPTFILES) != 0 || oleDropTarget); }

    // ---- Painting ----
    QImage backing;              // the whole widget, see the file comment
    QRegion invalid;             // update region, client coordinates
    bool eraseNeeded = false;    // the next BeginPaint sends WM_ERASEBKGND
    bool frameDirty = true;      // the next paint sends WM_NCPAINT
    bool paintValidated = false; // BeginPaint ran during the current WM_PAINT
    int dcCount = 0;             // DCs open on the backing image outside a paint
    // Adds to the update region (client coordinates, clipped to the client area).
    void Invalidate(const QRegion& clientRegion, bool bErase);
    void Validate(const QRegion& clientRegion);
    // Sends WM_NCPAINT / WM_PAINT for what is pending (UpdateWindow).
    void PaintPending();
    // Makes sure the backing image has the widget's size; a null image while the window keeps
    // none (see the file comment). A window that gets an image anew is wholly invalid.
    QImage& Backing();
    // The backing image for reading its pixels (what lies beneath a see-through control): the
    // window keeps its image from now on, and what it owes is painted first.
    QImage& PixelsBeneath();
    // True when visible opaque child widgets (windows that are not see-through, toolkit widgets
    // that fill their background) cover the whole widget.
    bool CoveredByChildren() const;
    // Lets the image go when the window is covered (see the file comment); called after the
    // window's or a child's size, place or visibility changed, once the toolkit is idle.
    void ReleaseImageIfCovered();
    // Lets the image go at once (the window was hidden): the next image is painted anew.
    void ReleaseImage();
    // The image a window DC draws into (WindowDC::Open). Outside the paint messages it makes the
    // window keep its image from now on, painted anew first when it had gone.
    QImage& ImageForDC();
    // Images smaller than this stay between paints: painting a small window anew costs more
    // than its image.
    static constexpr qsizetype kDiscardedImageBytes = 512 * 1024;
    // A new window image of that size and format (its pixels not set). One of kSystemImageBytes
    // and more takes its pixels straight from the system and gives them back when the image goes:
    // windows let their images go after a paint and when they are hidden or covered, and pixels
    // the allocator kept would stay with the program as holes in its heap.
    // The pixels of such an image that went on the user-interface thread stay a while (as long as
    // a spare, kSpareImageMs after the last one went, 32 MB at most) for the next new image of
    // the same size: windows opened one after the other paint without a page fault per page.
    static QImage NewImage(const QSize& size, QImage::Format format);
    static constexpr size_t kSystemImageBytes = 128 * 1024;
    // The bytes of those pixels kept now.
    static size_t PooledImageBytes();
    // An image let go after a paint stays as a spare for this long: a window that paints again
    // and again (a tree that grows while a listing runs) draws into the same pixels each time
    // instead of taking new ones from the system, and they go back once the paints stop.
    static constexpr int kSpareImageMs = 250;
    QImage m_spareImage;              // the image let go after the last paint (kSpareImageMs)
    QTimer* m_spareRelease = nullptr; // lets m_spareImage go
    // Keeps the image let go after a paint as the spare, for kSpareImageMs from now.
    void keepSpareImage(QImage image);
    // A new image of that size and format: the spare when it fits, else NewImage.
    QImage newBackingImage(const QSize& size, QImage::Format format);
    // Makes the window see-through (or opaque again): its backing image starts transparent, the
    // update region is cleared to transparent before each WM_PAINT, and the toolkit draws what
    // lies beneath first. The whole window is invalidated.
    void SetSeeThrough(bool bSeeThrough);
    // Asks the toolkit to show the backing image in that area (widget coordinates).
    void Show(const QRect& widgetRect);
    // Draws the border of a child window into the backing image (DefWindowProc(WM_NCPAINT)).
    void DrawFrame();
    // Moves the backing image's pixels of the client rectangle scroll by (dx, dy), keeping inside
    // clip (client coordinates); the update region moves along. Returns the uncovered part.
    QRegion ScrollPixels(int dx, int dy, const QRect& scroll, const QRect& clip);

    // ---- Timers ----
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc);
    BOOL KillTimer(UINT_PTR id);
    void KillAllTimers();

    // ---- Scroll bars ----
    struct ScrollBarState
    {
        SCROLLINFO info = {sizeof(SCROLLINFO), 0, 0, 100, 0, 0, 0};
        bool shown = false; // the bar takes room in the window
        bool enabled = true;
        bool tracking = false; // the user drags the thumb
        QScrollBar* bar = nullptr;
    };
    ScrollBarState hscroll;
    ScrollBarState vscroll;
    ScrollBarState& Bar(int nBar) { return nBar == SB_HORZ ? hscroll : vscroll; }
    int SetScrollInfo(int nBar, const SCROLLINFO& si, bool bRedraw);
    bool GetScrollInfo(int nBar, SCROLLINFO& si);
    void ShowScrollBar(int nBar, bool bShow);
    void EnableScrollBar(int nBar, UINT arrows);
    // Places the bars and, when the client area changed, tells the window.
    void LayoutScrollBars();

    // ---- Input ----
    // The message the window gets for a mouse event (client coordinates in lParam).
    void DeliverMouse(UINT message, const QPoint& widgetPos, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers, const QPoint& globalPos);
    // The steps of DeliverMouse. PassedThrough: a see-through control that answers WM_NCHITTEST
    // with HTTRANSPARENT hands the event to its parent; true when the event is done with (handed
    // on, or the window went away). DeliverNonClient: an event outside the client area as the
    // non-client message with the hit-test code. NoteMove: a move at client point c (false for
    // a repeat of the last one) restarts the hover wait and, without capture, sets the cursor.
    // PressTaken: true when a button press is used up by context help, mouse activation or a
    // press on a size grip, so the window gets no button message.
    bool PassedThrough(UINT message, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                       const QPoint& globalPos);
    void DeliverNonClient(UINT message, LPARAM screen);
    bool NoteMove(const QPoint& c, HWND capture, LPARAM screen);
    bool PressTaken(UINT message, HWND capture, const QPoint& globalPos);
    // WM_MOUSEACTIVATE for a button press; true when the press is to be eaten.
    bool MouseActivate(UINT message);
    // The MK_ flags of toolkit buttons and modifiers.
    static WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    // Posts a message to the user-interface queue with the time and cursor position of now.
    void Post(UINT message, WPARAM wParam, LPARAM lParam);
    // A key event (of this widget or of a control's inner widget) as the window's key and
    // character messages.
    void TranslateKey(QKeyEvent* k);
    // A mouse event as the window's mouse message; widgetPos is the event's point in this
    // widget's coordinates (it may come from a control's inner widget).
    void TranslateMouse(QMouseEvent* m, const QPoint& widgetPos);
    // TrackMouseEvent(TME_HOVER): WM_MOUSEHOVER once the mouse has rested over the window for
    // nMilliseconds (each move starts the wait again); StopHover cancels it.
    void StartHover(UINT nMilliseconds);
    void StopHover();
    // The mouse is over the window: the toolkit says so, or the window had a mouse move since the
    // mouse last left it (synthetic input moves no cursor).
    bool MouseInside() const { return underMouse() || m_lastMove != QPoint(-1, -1); }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    static void DestroyTree(WindowWidget* w);
    void wheelEvent(QWheelEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void scrollBarAction(int nBar, int action);
    void scrollBarReleased(int nBar);
    void makeScrollBar(int nBar);
    void applyScrollBar(int nBar);

    struct Timer
    {
        int qtId;
        TIMERPROC proc;
    };
    std::map<UINT_PTR, Timer> m_timers;
    QPoint m_lastMove{-1, -1};
    int m_hoverTimer = 0;   // the toolkit timer of the hover wait, 0 when none runs
    UINT m_hoverTime = 0;   // the hover wait in milliseconds
    QPoint m_lastClientPos; // as last reported by WM_WINDOWPOSCHANGED
    QSize m_lastClientSize{-1, -1};
    bool m_geometryKnown = false;
    QPointer<QWidget> m_menuBar;
    bool m_seeThrough = false;       // see SetSeeThrough
    bool m_imageReleased = false;    // the image was let go: the next one is painted anew
    bool m_keepImage = false;        // another window reads the pixels (PixelsBeneath)
    bool m_coverCheckQueued = false; // ReleaseImageIfCovered is queued
    bool m_paintOnly = true;         // only the paint messages have drawn (see the file comment)
    bool m_imageDiscarded = false;   // the image went after a paint: the toolkit's asks are painted
    bool m_inPaintEvent = false;     // paintEvent runs the paint messages
    int m_paintMessages = 0;         // PaintPending is sending WM_NCPAINT/WM_PAINT
    QRegion m_shownInPaint;          // what Show was asked for during paintEvent (widget coordinates)
    // The image can go after this paint (see the file comment).
    bool canDiscardImage() const;
    // A window whose image went gets one again, painted anew while it is visible.
    void restorePicture();
    // Queues ReleaseImageIfCovered for this window (coalesced until it runs).
    void queueCoverCheck();
    // Queues it for the parent window (this child's place, size or visibility changed).
    void queueParentCoverCheck();
};
} // namespace tarvik::ui
