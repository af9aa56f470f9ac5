// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ControlHost, the machinery every standard control shares. A control is a
// window (WindowWidget) of a pre-registered class whose window procedure is the control's own
// C-style procedure (ButtonProc, EditProc ...). At WM_NCCREATE the procedure makes its
// ControlHost subclass, which may put an inner toolkit widget in the client area. Used by the
// control procedures only; the public CButton/CEdit ... classes just send messages.
//
// Input goes through the message queue. An event filter on the inner widget and its children
// turns key, character and mouse events into the MSGs a window gets (WM_KEYDOWN, WM_CHAR,
// WM_LBUTTONDOWN ... for the control's HWND) and eats the toolkit event. PreTranslateMessage,
// IsDialogMessage and a CWnd that subclassed the control see every message first; when one
// reaches the control procedure as default processing, Default() replays it into the inner
// widget (flagged, so the filter lets it through). A message sent by the program (SendMessage
// of WM_CHAR or WM_KEYDOWN) therefore types into the control just as the keyboard does.
// Characters are the control's own business (the procedure answers WM_CHAR); Default() replays
// only keys that type nothing (arrows, Delete, Home ...). Input-method events go to the widget.
//
// Focus. The inner widget is the window's focus proxy: SetFocus(control) focuses it, and the
// inner widget gaining focus is the control gaining it (WM_KILLFOCUS/WM_SETFOCUS, GetFocus()).
//
// Adding a control class (the pattern every control follows):
//   1. XxxControl_p.h/.cpp: `class XxxControl : public ControlHost` with the control's state, and
//      `LRESULT CALLBACK XxxProc(HWND, UINT, WPARAM, LPARAM)` that makes the XxxControl at
//      WM_NCCREATE, answers the control's messages (ControlHost::OfType<XxxControl>(hWnd) finds
//      it) and ends with host->Default(...) (or ::DefWindowProc before the host exists).
//   2. In the same .cpp, `WNDCLASS XxxControlClass()` returning the class record: the Windows
//      class name, CS_ style (CS_DBLCLKS where the control reports double clicks), XxxProc,
//      cursor and background.
//   3. ControlClasses_p.h: declare XxxControlClass() and add it to StandardControlClasses();
//      WindowClassRegistry registers that list when its table is made.
//   4. The public CXxx class (CXxx.h/.cpp) sends the messages, as MFC's does; its constants and
//      records go in a public header (WinControls.h, or one included from CommCtrl.h).
#pragma once

#include "core/CString.h"
#include "ui/WindowFunctions.h"

#include <QObject>
#include <QPointer>

#include <typeinfo>

class QFont;
class QWidget;
class QMouseEvent;
class QKeyEvent;

namespace tarvik::ui
{
class WindowWidget;

class ControlHost : public QObject
{
public:
    // Attaches a new host to the window (the window owns it from then on and deletes it with
    // itself); the window's previous host, if any, goes.
    explicit ControlHost(WindowWidget* window);
    ~ControlHost() override;
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // The host of a control window; nullptr for other windows (user-interface thread).
    static ControlHost* Of(HWND hWnd);
    // Asked for every message a control answers: a host of exactly T is told by its type alone.
    template <class T> static T* OfType(HWND hWnd)
    {
        ControlHost* host = Of(hWnd);
        if (host && typeid(*host) == typeid(T))
            return static_cast<T*>(host);
        return dynamic_cast<T*>(host);
    }

    WindowWidget* Window() const { return m_window; }
    HWND Handle() const { return m_hwnd; }
    UINT Id() const;
    DWORD Style() const;
    HWND Parent() const;

    // ---- The inner widget ----
    // Puts the widget (made by the control, parentless or not) into the client area: it becomes
    // the window's focus proxy, gets the window's font and enable state and the input filter.
    void SetInner(QWidget* inner);
    QWidget* Inner() const { return m_inner; }
    // Keeps the inner widget on the client rectangle (called on every resize).
    void Layout();
    // The toolkit font of a font handle; the application font for NULL or an unknown handle.
    static QFont FontOf(HFONT hFont);

    // ---- Notifications to the parent ----
    // WM_COMMAND with the control's id and the code; returns the parent's answer.
    LRESULT NotifyCommand(UINT nCode);
    // WM_NOTIFY: fills hwndFrom and idFrom of hdr and returns the parent's answer.
    LRESULT NotifyParent(NMHDR& hdr);
    // WM_CTLCOLORxxx to the parent with hDC (the parent sets colours and font on it); when the
    // parent leaves it, the control's own reflected handler (ON_WM_CTLCOLOR_REFLECT) may answer;
    // otherwise the system colours are set and the system brush of the kind answered.
    HBRUSH CtlColor(UINT message, HDC hDC);
    // The same asked with a scratch DC, for controls that draw with the toolkit: text colour,
    // background colour (the brush's), and whether the parent answered at all.
    struct Colors
    {
        COLORREF text;
        COLORREF background;
        bool custom;
        bool hollow = false; // the answer was the hollow brush: what lies under the control shows
    };
    Colors QueryColors(UINT message);
    // The hollow (NULL_BRUSH) answer: the control leaves its background to what lies beneath.
    static bool IsHollow(HBRUSH hBrush);
    // Copies what the parent shows under the client rectangle rc of this control into hDC at rc,
    // as a control answered the hollow brush sees its parent through its background.
    void FillFromParent(HDC hDC, const RECT& rc);

    // ---- Default processing ----
    // The end of every control procedure: replays input messages into the inner widget, applies
    // WM_SETFONT to it, and leaves the rest to DefWindowProc.
    virtual LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    // Replays a client mouse message into the inner widget (the widget under the point, or the
    // one that took the button press).
    void ReplayMouse(UINT message, WPARAM wParam, LPARAM lParam);
    // Replays WM_KEYDOWN/WM_KEYUP of a key that types no character, with the modifiers held
    // now; FALSE when the key has no toolkit meaning.
    bool ReplayKey(UINT message, WPARAM wParam);
    // Sends a toolkit key press (and release) with this text to the inner widget's focus child.
    void ReplayKeyPress(int qtKey, int modifiers, const QString& text);
    // A key let go over a window that is going (or not made yet) becomes no message, but the key
    // is up again: the key state follows the keyboard, whichever window the press went to.
    static void KeyReleasedUnseen(const QKeyEvent* k);
    // TRUE while a replayed event is being delivered.
    bool Replaying() const { return m_replaying > 0; }
    // TRUE for controls that may answer WM_NCHITTEST with HTTRANSPARENT, so that the mouse
    // goes to the parent (the window layer asks them before delivering mouse input).
    virtual bool MayBeTransparent() const { return false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called after WM_SETFONT changed the font.
    virtual void FontChanged() {}

private:
    void watch(QWidget* widget);
    QWidget* keyTarget() const;

    WindowWidget* m_window;
    HWND m_hwnd;
    QPointer<QWidget> m_inner;
    QPointer<QWidget> m_mouseTarget; // the widget that took the last button press
    int m_replaying = 0;
};
} // namespace tarvik::ui
