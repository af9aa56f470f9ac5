// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ButtonControl and ButtonProc, the "Button" window class (see ButtonControl_p.h).
#include "ui/controls/ButtonControl_p.h"

#include "ui/gdi/CBitmap_p.h"
#include "ui/CBrush.h"
#include "ui/CDC.h"
#include "ui/resource/IconData_p.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QCheckBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace tarvik::ui
{
namespace
{
// Check boxes and radio buttons whose check only the control changes.
class CheckBoxWidget : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a click, before it emits clicked. Left empty, the check stays as it is
    // until Clicked decides by button type; a plain BS_CHECKBOX changes only when it is told to
    // with BM_SETCHECK.
    void nextCheckState() override {}
};

class RadioButtonWidget : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

// Gives a null image for a handle that is not found, which SetImage treats as no image.
QImage imageOf(UINT nType, HANDLE hImage)
{
    if (nType == IMAGE_ICON || nType == IMAGE_CURSOR)
    {
        auto data = IconData::find(static_cast<HICON>(hImage));
        return data ? data->image : QImage();
    }
    auto data = gdi::findAs<BitmapData>(static_cast<HGDIOBJ>(hImage), OBJ_BITMAP);
    return data ? data->image : QImage();
}
} // namespace

ButtonControl::ButtonControl(WindowWidget* window, const CREATESTRUCT&) : ControlHost(window)
{
    makeInner();
}

bool ButtonControl::IsCheck() const
{
    const UINT type = Type();
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

// Builds the Qt widget that fits the button type, or none for the types that Paint draws itself.
// It runs at construction and again when SetButtonStyle changes the type, so it must set up
// everything from the window's style and text and from m_check.
void ButtonControl::makeInner()
{
    const UINT type = Type();
    const QString text = QString::fromUtf8(Window()->text.GetString());
    m_button = nullptr;
    // A group box paints only its frame and title: boxes inside it, and whatever else lies
    // beneath, show through the rest.
    Window()->SetSeeThrough(type == BS_GROUPBOX);
    if (type == BS_GROUPBOX)
    {
        // A group box lies under the controls it frames, whatever their order, so that the
        // mouse reaches them.
        Window()->lower();
        SetInner(nullptr);
        return;
    }
    if (type == BS_OWNERDRAW || type == BS_USERBUTTON)
    {
        SetInner(nullptr);
        return;
    }
    if (IsCheck())
    {
        auto* check = new CheckBoxWidget(text);
        check->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        m_button = check;
    }
    else if (IsRadio())
    {
        auto* radio = new RadioButtonWidget(text);
        // Groups follow WS_GROUP among sibling windows and are handled in uncheckGroupSiblings, so
        // Qt's own exclusivity stays out of it.
        radio->setAutoExclusive(false);
        m_button = radio;
    }
    else
    {
        auto* push = new QPushButton(text);
        // Otherwise Qt could make the button the default one by itself in a dialog; here only
        // BS_DEFPUSHBUTTON decides.
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        push->setFlat((Style() & BS_FLAT) != 0);
        m_button = push;
    }
    // Passing this as the context ends the connection when the control is destroyed, so the lambda
    // cannot run on a dead object.
    QObject::connect(m_button, &QAbstractButton::clicked, this, [this] { Clicked(); });
    SetInner(m_button);
    // The new widget starts unchecked; this gives it the check held in m_check, which survives a
    // change of type.
    SetCheck(m_check);
    ApplyColors();
}

// The common end of every click: Qt's clicked signal, the space bar, the mouse on an owner-drawn
// button and BM_CLICK. The automatic types change their check first and the parent is told last,
// so its BN_CLICKED handler already reads the new state.
void ButtonControl::Clicked()
{
    switch (Type())
    {
    case BS_AUTOCHECKBOX:
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Runs through unchecked (0), checked (1), indeterminate (2) and back to 0.
        SetCheck((m_check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        uncheckGroupSiblings();
        SetCheck(BST_CHECKED);
        break;
    // The types without automatic behaviour keep their check; the parent changes it if it wants
    // to.
    default:
        break;
    }
    NotifyCommand(BN_CLICKED);
}

// The radio buttons of this button's group (from the sibling with WS_GROUP at or before it to the
// next one with WS_GROUP) lose their check.
void ButtonControl::uncheckGroupSiblings()
{
    const HWND self = Handle();
    HWND first = self;
    // Walks back to the start of the group. With siblings A (WS_GROUP), B, C, D (WS_GROUP) and C
    // clicked, first ends at A. If no sibling before it has the style, the group starts at the
    // first sibling.
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP))
    {
        const HWND prev = GetWindow(first, GW_HWNDPREV);
        if (!prev)
            break;
        first = prev;
    }
    for (HWND h = first; h; h = GetWindow(h, GW_HWNDNEXT))
    {
        // The first window usually has WS_GROUP itself and must not end the loop; in the example
        // above D does.
        if (h != first && (GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        // Siblings are recognised by their dialog code, so group members that are not radio
        // buttons are passed over. BM_SETCHECK changes the check without sending BN_CLICKED.
        if (h != self && (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            SendMessage(h, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

// m_check holds the state and the Qt widget only mirrors it. Button types without a check ignore
// the call.
void ButtonControl::SetCheck(int nCheck)
{
    if (!IsCheck() && !IsRadio())
        return;
    if (nCheck == BST_INDETERMINATE && !(Type() == BS_3STATE || Type() == BS_AUTO3STATE))
        nCheck = BST_CHECKED;
    // Any other non-zero value counts as checked, so 5 is stored as BST_CHECKED. Indeterminate
    // gets this far only for the three-state types.
    m_check = nCheck == BST_INDETERMINATE ? BST_INDETERMINATE : nCheck ? BST_CHECKED : BST_UNCHECKED;
    // Check boxes need their own branch because setChecked cannot express the partial state.
    // Signals are blocked in both branches, so that setting the check from code raises none from
    // the widget.
    if (auto* check = qobject_cast<QCheckBox*>(m_button))
    {
        const QSignalBlocker block(check);
        check->setCheckState(m_check == BST_INDETERMINATE ? Qt::PartiallyChecked
                             : m_check == BST_CHECKED     ? Qt::Checked
                                                          : Qt::Unchecked);
    }
    else if (m_button)
    {
        const QSignalBlocker block(m_button);
        m_button->setChecked(m_check == BST_CHECKED);
    }
}

// Changes only the look, never the check, and sends nothing. Without an inner widget the repaint
// makes Paint pass the state on as ODS_SELECTED.
void ButtonControl::SetPushed(bool bPushed)
{
    m_pushed = bPushed;
    if (m_button)
        m_button->setDown(bPushed);
    else
        InvalidateRect(Handle(), nullptr, FALSE);
}

void ButtonControl::SetButtonStyle(UINT nStyle, bool bRedraw)
{
    const UINT oldType = Type();
    // Button styles live in the low word and window styles in the high word: 0x50010000 with style
    // 1 becomes 0x50010001. The old type has to be read before this line.
    Window()->style = (Window()->style & 0xFFFF0000) | (nStyle & 0xFFFF);
    const UINT newType = Type();
    auto* push = qobject_cast<QPushButton*>(m_button);
    // Moving the default mark between push buttons is only a flag on the same widget; a change to
    // another kind of button needs a new one.
    const bool pushKinds = (oldType == BS_PUSHBUTTON || oldType == BS_DEFPUSHBUTTON) &&
                           (newType == BS_PUSHBUTTON || newType == BS_DEFPUSHBUTTON);
    if (push && pushKinds)
        push->setDefault(newType == BS_DEFPUSHBUTTON);
    else if (oldType != newType)
        makeInner();
    if (bRedraw)
        InvalidateRect(Handle(), nullptr, TRUE);
}

void ButtonControl::SetText(const CString& text)
{
    if (m_button)
        m_button->setText(QString::fromUtf8(text.GetString()));
    else
        InvalidateRect(Handle(), nullptr, TRUE);
}

void ButtonControl::SetImage(UINT nType, HANDLE hImage)
{
    (nType == IMAGE_ICON ? m_icon : m_bitmap) = hImage;
    // The handle is stored by now, also for the types without an inner widget, which have no icon
    // to update.
    if (!m_button)
        return;
    const QImage image = imageOf(nType, hImage);
    m_button->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    // Qt would otherwise scale a larger image down to the style's usual icon size.
    if (!image.isNull())
        m_button->setIconSize(image.size());
    // An image button shows the image alone.
    if (Style() & (BS_ICON | BS_BITMAP))
        m_button->setText(image.isNull() ? QString::fromUtf8(Window()->text.GetString()) : QString());
}

// Besides serving dialog navigation, the answer for radio buttons is what uncheckGroupSiblings
// looks for in its siblings.
LRESULT ButtonControl::DlgCode() const
{
    switch (Type())
    {
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_PUSHBUTTON:
    case BS_OWNERDRAW:
    case BS_USERBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

// Runs for each new inner widget and again on WM_ENABLE, since the parent may answer differently
// for a disabled control. Group boxes have no inner widget and ask for their brush in Paint
// instead.
void ButtonControl::ApplyColors()
{
    // Check boxes and radio buttons ask as statics do; push buttons keep the system's look.
    if (!m_button || !(IsCheck() || IsRadio()))
        return;
    const Colors colors = QueryColors(WM_CTLCOLORSTATIC);
    QPalette palette = m_button->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colors.text));
    palette.setColor(QPalette::Window, ToQColor(colors.background));
    // A button fills its background with the Button role, which the toolkit's own palette shades
    // differently from the dialog face.
    palette.setColor(QPalette::Button, ToQColor(colors.background));
    m_button->setPalette(palette);
    // A hollow answer: the button draws no background and the window shows its parent under it.
    m_hollow = colors.hollow;
    m_button->setAutoFillBackground(!m_hollow);
}

void ButtonControl::Paint()
{
    const HWND hWnd = Handle();
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    if (!hDC)
        return;
    RECT rc;
    GetClientRect(hWnd, &rc);
    if (Type() == BS_OWNERDRAW)
    {
        UINT state = 0;
        if (m_pushed)
            state |= ODS_SELECTED;
        if (GetFocus() == hWnd)
            state |= ODS_FOCUS;
        if (Style() & WS_DISABLED)
            state |= ODS_DISABLED;
        // The parent is always asked to draw the whole item, whatever changed; the state flags
        // tell it how the button should look.
        DRAWITEMSTRUCT dis = {ODT_BUTTON, Id(), 0, ODA_DRAWENTIRE, state, hWnd, hDC, rc, 0};
        if (const HWND parent = Parent())
            SendMessage(parent, WM_DRAWITEM, Id(), reinterpret_cast<LPARAM>(&dis));
    }
    else if (CDC* dc = CDC::FromHandle(hDC))
    {
        // A group box: an etched frame with the title over its top edge, and nothing inside
        // (the window is see-through), so that group boxes within it show.
        const HBRUSH brush = CtlColor(WM_CTLCOLORSTATIC, hDC);
        const HGDIOBJ oldFont =
            Window()->font ? dc->SelectObject(static_cast<HGDIOBJ>(Window()->font)) : nullptr;
        const CString& title = Window()->text;
        // An empty title is measured as "X", so the frame keeps the same top edge as one with a
        // title.
        const CSize extent = dc->GetTextExtent(title.IsEmpty() ? CString("X") : title);
        // The top line runs through the middle of the title: a text height of 16 puts it 8 below
        // the top. The title box starts 8 from the left and is 4 wider than the text, which leaves
        // 2 on each side when centred.
        RECT frame = {rc.left, rc.top + extent.cy / 2, rc.right, rc.bottom};
        RECT text = {rc.left + 8, rc.top, rc.left + 8 + extent.cx + 4, rc.top + extent.cy};
        // Cutting the title box out of the clip leaves a gap in the frame. The clip must be
        // restored before the title is drawn, or the title would be cut away too.
        const int saved = dc->SaveDC();
        if (!title.IsEmpty())
            dc->ExcludeClipRect(&text);
        dc->DrawEdge(&frame, EDGE_ETCHED, BF_RECT);
        dc->RestoreDC(saved);
        if (!title.IsEmpty())
        {
            // The hollow brush leaves the title over what lies beneath.
            if (!IsHollow(brush))
                dc->FillRect(&text, CBrush::FromHandle(brush));
            dc->SetBkMode(TRANSPARENT);
            if (Style() & WS_DISABLED)
                dc->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
            dc->DrawText(title, &text, DT_CENTER | DT_SINGLELINE);
        }
        if (oldFont)
            dc->SelectObject(oldFont);
    }
    EndPaint(hWnd, &ps);
}

// Gives the buttons without a Qt widget their press behaviour. A press starts tracking, dragging
// out releases the look, dragging back in presses it again, and only a release inside clicks.
void ButtonControl::OwnMouse(UINT message, LPARAM lParam)
{
    if (Type() != BS_OWNERDRAW && Type() != BS_USERBUTTON)
        return;
    const HWND hWnd = Handle();
    RECT rc;
    GetClientRect(hWnd, &rc);
    // The signed macros matter: with the mouse captured, positions left of or above the button are
    // negative.
    const POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const bool inside = PtInRect(&rc, pt) != FALSE;
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        m_tracking = true;
        // Without the capture, moves and the release outside the button would go to other windows
        // and leave it pressed.
        SetCapture(hWnd);
        SetPushed(true);
        break;
    case WM_MOUSEMOVE:
        if (m_tracking && inside != m_pushed)
            SetPushed(inside);
        break;
    case WM_LBUTTONUP:
        if (!m_tracking)
            break;
        // All press state is undone before Clicked, because the parent's handler can open a dialog
        // or destroy this window. Nothing here touches the control afterwards.
        m_tracking = false;
        if (GetCapture() == hWnd)
            ReleaseCapture();
        SetPushed(false);
        if (inside)
            Clicked();
        break;
    default:
        break;
    }
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
// Space down only shows the button pressed, and space up clicks. The click needs the pressed
// state, which losing the focus takes away, so a press left behind by a focus change does nothing.
LRESULT buttonKey(ButtonControl* b, UINT message, WPARAM wParam)
{
    if (wParam != VK_SPACE || b->Type() == BS_GROUPBOX)
        return 0;
    if (message == WM_KEYDOWN)
        b->SetPushed(true);
    else if (b->Pushed())
    {
        b->SetPushed(false);
        b->Clicked();
    }
    return 0;
}

LRESULT buttonMessage(ButtonControl* b, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case BM_GETCHECK:
        return b->Check();
    case BM_SETCHECK:
        b->SetCheck(static_cast<int>(wParam));
        return 0;
    case BM_GETSTATE:
        // Combines the check with flag bits: checked (1) and focused (8) give 9, and being pressed
        // adds 4.
        return b->Check() | (b->Pushed() ? BST_PUSHED : 0) | (GetFocus() == hWnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
        b->SetPushed(wParam != 0);
        return 0;
    case BM_SETSTYLE:
        b->SetButtonStyle(static_cast<UINT>(wParam), LOWORD(lParam) != 0);
        return 0;
    case BM_CLICK:
        // A disabled button ignores the simulated click: no check changes and no BN_CLICKED is
        // sent.
        if (IsWindowEnabled(hWnd))
            b->Clicked();
        return 0;
    case BM_SETIMAGE:
    {
        // Read before SetImage overwrites it. The old handle goes back to the sender and is not
        // destroyed here.
        const HANDLE old = b->Image(static_cast<UINT>(wParam));
        b->SetImage(static_cast<UINT>(wParam), reinterpret_cast<HANDLE>(lParam));
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(b->Image(static_cast<UINT>(wParam)));
    default:
        return b->Default(message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The default handling runs before the control is created, because the constructor reads
        // the window's style and text at once to build the inner widget.
        const LRESULT result = ::DefWindowProc(hWnd, message, wParam, lParam);
        new ButtonControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return result;
    }
    ButtonControl* b = ControlHost::OfType<ButtonControl>(hWnd);
    if (!b)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    // Governs the focus notifications and adds double clicks for further types; BN_CLICKED is sent
    // without it.
    const bool notify = (b->Style() & BS_NOTIFY) != 0;
    switch (message)
    {
    case WM_SETTEXT:
        ::DefWindowProc(hWnd, message, wParam, lParam);
        b->SetText(b->Window()->text);
        return TRUE;
    case WM_GETDLGCODE:
        return b->DlgCode();
    case WM_ERASEBKGND:
        // A group box leaves its inside to what lies beneath (see Paint).
        if (b->Type() == BS_GROUPBOX)
            return TRUE;
        return b->Default(message, wParam, lParam);
    case WM_NCHITTEST:
        // A group box is only a frame: the mouse goes through to what lies under it.
        return b->Type() == BS_GROUPBOX ? HTTRANSPARENT : b->Default(message, wParam, lParam);
    case WM_PAINT:
        if (!b->Inner())
        {
            b->Paint();
            return 0;
        }
        if (b->Hollow())
        {
            PAINTSTRUCT ps;
            if (HDC hDC = BeginPaint(hWnd, &ps))
            {
                RECT rc;
                GetClientRect(hWnd, &rc);
                b->FillFromParent(hDC, rc);
                EndPaint(hWnd, &ps);
            }
            return 0;
        }
        return b->Default(message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The types painted here show the focus in their own drawing, so they need a repaint when
        // it comes or goes.
        if (!b->Inner())
            InvalidateRect(hWnd, nullptr, FALSE);
        // Ends a press begun with the space bar, so that its later release is not taken for a
        // click.
        if (message == WM_KILLFOCUS && b->Pushed())
            b->SetPushed(false);
        if (notify)
            b->NotifyCommand(message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        b->ApplyColors();
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        return buttonKey(b, message, wParam);
    // Space is handled by the key messages, so its character is swallowed here.
    case WM_CHAR:
        return 0;
    case WM_LBUTTONDBLCLK:
        if (notify || b->IsRadio() || b->Type() == BS_OWNERDRAW)
            b->NotifyCommand(BN_DOUBLECLICKED);
        // The parent's handler may have destroyed the window, and b with it, so neither may be
        // used before this check.
        if (!IsWindow(hWnd))
            return 0;
        // The second press of a double click also counts as an ordinary press, so an owner-drawn
        // button clicks again on its release.
        [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        if (!b->Inner())
        {
            // Takes the focus before the press is handled. Group boxes never take it, and neither
            // does a mere move.
            if (message != WM_MOUSEMOVE && b->Type() != BS_GROUPBOX && GetFocus() != hWnd)
                SetFocus(hWnd);
            b->OwnMouse(message, lParam);
            return 0;
        }
        return b->Default(message, wParam, lParam);
    default:
        return buttonMessage(b, hWnd, message, wParam, lParam);
    }
}

WNDCLASS ButtonControlClass()
{
    WNDCLASS wc = {};
    // Windows get WM_LBUTTONDBLCLK only with CS_DBLCLKS; without it BN_DOUBLECLICKED would never
    // be sent.
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = ButtonProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BTNFACE + 1));
    wc.lpszClassName = WC_BUTTON;
    return wc;
}
} // namespace tarvik::ui
