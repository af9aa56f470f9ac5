// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the XMessageBox kit on a QMessageBox with buttons of its own and a check box.
#include "ui/XMessageBox.h"
#include "ui/dialog/MessageBoxDialog_p.h"
#include "ui/dialog/ModalBox_p.h"

#include "ui/app/QtEnvironment_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"
#include "ui/XMessageBoxTestHooks.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <utility>

namespace
{
struct Button
{
    // The value XMessageBox returns for this button, before a check box bit is added.
    int nAnswer;
    // The label, in which "&" marks the mnemonic letter.
    const char* pszText;
};

constexpr Button kOk{IDOK, "OK"};
constexpr Button kCancel{IDCANCEL, "Cancel"};
constexpr Button kAbort{IDABORT, "&Abort"};
constexpr Button kRetry{IDRETRY, "&Retry"};
constexpr Button kIgnore{IDIGNORE, "&Ignore"};
constexpr Button kYes{IDYES, "&Yes"};
constexpr Button kNo{IDNO, "&No"};
constexpr Button kTryAgain{IDTRYAGAIN, "&Try Again"};
constexpr Button kContinue{IDCONTINUE, "&Continue"};
// Takes A as its mnemonic and No to All takes L, so the two remain distinct when both are shown.
constexpr Button kYesToAll{IDYESTOALL, "Yes to &All"};
constexpr Button kNoToAll{IDNOTOALL, "No to A&ll"};

struct CheckBoxKind
{
    UINT nStyle;
    const char* pszText;
};

// The order matters when a style carries several of these bits: layoutOf takes the first match and
// ignores the rest.
constexpr CheckBoxKind kCheckBoxes[] = {
    {MB_DONOTASKAGAIN, "Don't ask me again"},
    {MB_DONOTTELLAGAIN, "Don't tell me again"},
    {MB_DONOTSHOWAGAIN, "Never show this message again ..."},
};

struct Layout
{
    // Also what hooks and drivers receive and what is kept in the list of records, so tests see
    // the values the box was built from.
    XMESSAGEBOX_RECORD record; // text, title, style, buttons, default, check box
    int nEscape = 0;           // answer Escape gives; 0: Escape does nothing
    UINT nCheckStyle = 0;      // the check box's style bit
};

// The standard buttons of a style: the plain message box's set, with their texts here.
std::vector<Button> buttonSet(UINT nStyle)
{
    static constexpr Button kStandard[] = {kOk,  kCancel, kAbort,    kRetry,   kIgnore,
                                           kYes, kNo,     kTryAgain, kContinue};
    std::vector<Button> buttons;
    // The outer loop follows ButtonsOf, so its order becomes the order on screen. An id without an
    // entry in kStandard gets no button.
    for (int id : MessageBoxDialog::ButtonsOf(nStyle))
        for (const Button& button : kStandard)
            if (button.nAnswer == id)
                buttons.push_back(button);
    return buttons;
}

// The buttons, default, Escape answer and check box of a box.
Layout layoutOf(const CString& text, const CString& title, UINT nStyle, const XMSGBOXPARAMS* pParams)
{
    Layout layout;
    XMESSAGEBOX_RECORD& r = layout.record;
    r.strText = text;
    r.strTitle = title;
    r.nStyle = nStyle;
    // Custom texts replace the style's button set completely, including the Yes to All and No to
    // All additions.
    if (pParams && !pParams->strCustomButtons.IsEmpty())
    {
        int start = 0;
        const CString& texts = pParams->strCustomButtons;
        // One button per line of text, at most four; further lines are ignored. "Save\nDiscard"
        // gives IDCUSTOM1 for "Save" and IDCUSTOM1 + 1 for "Discard". After the last line, end is
        // the text length and start moves one past it, which ends the loop.
        while (start <= texts.GetLength() && r.buttons.size() < 4)
        {
            int end = texts.Find('\n', start);
            if (end < 0)
                end = texts.GetLength();
            r.buttons.push_back(IDCUSTOM1 + static_cast<int>(r.buttons.size()));
            r.buttonTexts.push_back(texts.Mid(start, end - start));
            start = end + 1;
        }
    }
    else
    {
        for (const Button& button : buttonSet(nStyle))
        {
            r.buttons.push_back(button.nAnswer);
            r.buttonTexts.push_back(button.pszText);
            // Placed directly after Yes, which moves the later buttons up by one place in the
            // default button count below.
            if (button.nAnswer == IDYES && (nStyle & MB_YESTOALL))
            {
                r.buttons.push_back(kYesToAll.nAnswer);
                r.buttonTexts.push_back(kYesToAll.pszText);
            }
            if (button.nAnswer == IDNO && (nStyle & MB_NOTOALL))
            {
                r.buttons.push_back(kNoToAll.nAnswer);
                r.buttonTexts.push_back(kNoToAll.pszText);
            }
        }
    }
    // The style named no known button set. The caller recognises this by the empty list, and the
    // default below could not index into it.
    if (r.buttons.empty())
        return layout;
    const auto has = [&r](int nAnswer)
    { return std::find(r.buttons.begin(), r.buttons.end(), nAnswer) != r.buttons.end(); };
    // The default bits hold a position in the final list, counted from 0. With MB_YESNO,
    // MB_YESTOALL and MB_DEFBUTTON2 the position is 1, which is Yes to All and not No. A position
    // past the end falls back to the first button.
    const size_t index = (nStyle & MB_DEFMASK) >> 8;
    r.nDefault = index < r.buttons.size() ? r.buttons[index] : r.buttons[0];
    // A default given by answer id overrides the position, provided the box has that button.
    if (pParams && pParams->nDefaultButton && has(pParams->nDefaultButton))
        r.nDefault = pParams->nDefaultButton;
    // Escape means Cancel where there is one, or OK where it is the sole button. A Yes and No box
    // has no such answer, so the user has to choose.
    layout.nEscape = has(IDCANCEL) ? IDCANCEL : (r.buttons.size() == 1 && r.buttons[0] == IDOK ? IDOK : 0);
    for (const CheckBoxKind& kind : kCheckBoxes)
    {
        if (nStyle & kind.nStyle)
        {
            layout.nCheckStyle = kind.nStyle;
            // The caller's own text replaces the standard one, but the style bit is still what
            // makes the check box appear.
            r.strCheckBox = pParams && !pParams->strCheckBoxText.IsEmpty() ? pParams->strCheckBoxText
                                                                           : CString(kind.pszText);
            break;
        }
    }
    return layout;
}

QMessageBox::Icon iconOf(UINT nStyle)
{
    switch (nStyle & MB_ICONMASK)
    {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString qt(const CString& text)
{
    // The bytes are read as UTF-8, and the length is passed so that Qt need not search for a
    // terminator.
    return QString::fromUtf8(text.GetString(), text.GetLength());
}

// The shown box as a test's driver sees it.
class Drive : public XMESSAGEBOX_DRIVE
{
public:
    // Keeps references to the locals of showDialog, so a Drive must not outlive that call; it is
    // created inside the timer callback for this reason.
    Drive(const XMESSAGEBOX_RECORD& record, QMessageBox& box, QCheckBox* check,
          const std::vector<std::pair<int, QAbstractButton*>>& buttons)
        : m_record(record), m_box(box), m_check(check), m_buttons(buttons)
    {
    }
    const XMESSAGEBOX_RECORD& Box() const override { return m_record; }
    BOOL ClickCheckBox() override
    {
        if (!m_check)
            return FALSE;
        m_check->click();
        return TRUE;
    }
    BOOL Press(int nAnswer) override
    {
        for (const auto& [answer, button] : m_buttons)
        {
            // Once a press has closed the box, further presses return FALSE and do not click a
            // button of a finished box.
            if (answer == nAnswer && m_box.isVisible())
            {
                button->click();
                return TRUE;
            }
        }
        return FALSE;
    }
    void PressEscape() override
    {
        // Sent to the box as a key event, so it takes the route of a real Escape key and has the
        // same effect, or none.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&m_box, &press);
    }

private:
    const XMESSAGEBOX_RECORD& m_record;
    QMessageBox& m_box;
    QCheckBox* m_check;
    const std::vector<std::pair<int, QAbstractButton*>>& m_buttons;
};

int showDialog(HWND hWnd, const Layout& layout, const AFX_XMESSAGEBOX_DRIVER& driver)
{
    const XMESSAGEBOX_RECORD& r = layout.record;
    // Over the owner's window, or over whichever window is active.
    QMessageBox box(tarvik::ui::DialogParent(hWnd));
    box.setWindowTitle(qt(r.strTitle));
    box.setText(qt(r.strText));
    box.setIcon(iconOf(r.nStyle));
    std::vector<std::pair<int, QAbstractButton*>> buttons;
    for (size_t i = 0; i < r.buttons.size(); ++i)
    {
        // One role for all buttons keeps Qt from choosing an Escape button by role; the default
        // and Escape buttons are set explicitly from the layout.
        QPushButton* button = box.addButton(qt(r.buttonTexts[i]), QMessageBox::ActionRole);
        buttons.emplace_back(r.buttons[i], button);
        if (r.buttons[i] == r.nDefault)
            box.setDefaultButton(button);
        if (r.buttons[i] == layout.nEscape)
            box.setEscapeButton(button);
    }
    QCheckBox* check = nullptr;
    if (!r.strCheckBox.IsEmpty())
    {
        check = new QCheckBox(qt(r.strCheckBox));
        // The box takes ownership of the check box, which is therefore not deleted here.
        box.setCheckBox(check);
    }
    if (driver)
    {
        // A zero timer fires once the event loop of ExecModalBox runs, when the box can already be
        // operated. The captured locals are still alive then, because this function waits in that
        // call, and with box as the context the timer cannot outlive it.
        QTimer::singleShot(0, &box,
                           [&]
                           {
                               Drive drive(r, box, check, buttons);
                               driver(drive);
                               // A box the driver left open takes its default button.
                               if (box.isVisible())
                                   drive.Press(r.nDefault);
                           });
    }
    tarvik::ui::ExecModalBox(box);
    // Used when the box closed without a clicked button; the loop below replaces it if there was
    // one.
    int nAnswer = layout.nEscape ? layout.nEscape : r.nDefault;
    for (const auto& [answer, button] : buttons)
        if (box.clickedButton() == button)
            nAnswer = answer;
    // The style bit is added to the answer, also when the box was cancelled. A caller that offers
    // a check box must mask the bit out before comparing with IDYES and the like.
    if (check && check->isChecked())
        nAnswer |= static_cast<int>(layout.nCheckStyle);
    return nAnswer;
}

struct KitState
{
    // Guards the hook, the driver and the records, which are set and read from different threads.
    std::mutex lock;
    AFX_XMESSAGEBOX_HOOK hook;
    AFX_XMESSAGEBOX_DRIVER driver;
    std::vector<XMESSAGEBOX_RECORD> records;
};

KitState& state()
{
    static KitState* s = new KitState; // lives to the end of the process
    return *s;
}

// TRUE when result is an answer of the box, with at most its own check box bit.
bool isPossible(const Layout& layout, int nResult)
{
    // Splits the result into button and check box bit. Yes with the box's own bit passes; Yes with
    // the bit of another check box kind does not.
    const int answer = nResult & ~static_cast<int>(MB_XCHECKMASK);
    const UINT check = static_cast<UINT>(nResult) & MB_XCHECKMASK;
    const std::vector<int>& buttons = layout.record.buttons;
    return std::find(buttons.begin(), buttons.end(), answer) != buttons.end() &&
           (check == 0 || check == layout.nCheckStyle);
}

// True when the calling thread may run the box: it is the user-interface thread, or becomes it as
// the first thread of the process to show anything.
bool onUiThread()
{
    using tarvik::ui::UiThread;
    // The order of the tests matters: Ensure is reached only while no thread has the role yet, so
    // a worker cannot take it over from an existing user-interface thread.
    return UiThread::IsUiThread() || (UiThread::ThreadId() == 0 && UiThread::Ensure());
}
} // namespace

int XMessageBox(HWND hWnd, LPCTSTR lpszMessage, LPCTSTR lpszCaption, UINT nStyle, XMSGBOXPARAMS* pParams)
{
    // The layout is worked out before changing threads, so a style without buttons fails at once
    // on the calling thread. A missing caption becomes "Error".
    Layout layout =
        layoutOf(CString(lpszMessage), CString(lpszCaption ? lpszCaption : "Error"), nStyle, pParams);
    XMESSAGEBOX_RECORD& record = layout.record;
    if (record.buttons.empty())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The whole box, hooks included, runs on the user-interface thread; a worker waits for it.
    if (!onUiThread())
        return tarvik::ui::CallOnUiThread(
            [&] { return XMessageBox(hWnd, lpszMessage, lpszCaption, nStyle, pParams); });
    AFX_XMESSAGEBOX_HOOK hook;
    AFX_XMESSAGEBOX_DRIVER driver;
    {
        // Hook and driver are copied and the lock is released before they run. The mutex is not
        // recursive, so a hook that sets another hook or opens a second box would otherwise block
        // itself.
        std::lock_guard<std::mutex> guard(state().lock);
        hook = state().hook;
        driver = state().driver;
    }
    if (hook)
    {
        // A nonzero result stands as the answer and no box is shown; 0 passes the decision on to
        // the box below.
        record.nResult = hook(record);
        // An answer the box cannot give is a mistake in the test, not a user's choice.
        ASSERT(record.nResult == 0 || isPossible(layout, record.nResult));
    }
    if (record.nResult == 0)
    {
        // An installed driver makes the box appear on a headless platform too, since the driver
        // can operate what nobody sees.
        if (driver || !tarvik::ui::IsHeadlessPlatform())
            record.nResult = showDialog(hWnd, layout, driver);
        else
        {
            TRACE("message box \"%s\" answered with its default button: nobody can see it\n", record.strText);
            record.nResult = record.nDefault;
        }
    }
    // Recorded once the answer is known, so a box opened while another is still waiting comes
    // first in the list. Calls rejected for lack of buttons leave no record.
    std::lock_guard<std::mutex> guard(state().lock);
    state().records.push_back(record);
    return record.nResult;
}

AFX_XMESSAGEBOX_HOOK AfxSetXMessageBoxHook(AFX_XMESSAGEBOX_HOOK hook)
{
    std::lock_guard<std::mutex> guard(state().lock);
    // After the swap the parameter holds the previous hook, which is returned so that a test can
    // put it back; an empty hook switches the mechanism off.
    std::swap(state().hook, hook);
    return hook;
}

AFX_XMESSAGEBOX_DRIVER AfxSetXMessageBoxDriver(AFX_XMESSAGEBOX_DRIVER driver)
{
    std::lock_guard<std::mutex> guard(state().lock);
    // Works like the hook: the old driver goes back to the caller. A box that is already open
    // keeps the copy it started with.
    std::swap(state().driver, driver);
    return driver;
}

std::vector<XMESSAGEBOX_RECORD> AfxGetXMessageBoxRecords()
{
    std::lock_guard<std::mutex> guard(state().lock);
    // Returns a copy made under the lock, so the caller can go through it while other boxes add
    // records.
    return state().records;
}

void AfxClearXMessageBoxRecords()
{
    std::lock_guard<std::mutex> guard(state().lock);
    state().records.clear();
}
