// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: MessageBoxDialog — Windows message-box buttons and keys on a QMessageBox.
#include "ui/dialog/MessageBoxDialog_p.h"

#include "core/WinStyles.h"
#include "core/WinMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

namespace
{
// Builds a QMessageBox that answers with Windows button ids. Static functions derive the buttons,
// the Escape answer and the default answer from nType alone, so they work without a box. The
// constructor turns the ids into Qt buttons through a table and keeps id and button as pairs in
// m_buttons. From then on the pairs do the work: Press and the letter keys click a button, Answer
// maps the clicked one back to its id, and Describe reads the built widgets.
struct ButtonKind
{
    int nAnswer;
    const char* pszText;                  // Windows' button text
    QMessageBox::StandardButton standard; // NoButton: a button of our own
    const char* pszStandardName;
};

// Row order does not affect a box, whose order comes from ButtonsOf, but the first row is KindOf's
// fallback. An id added to ButtonsOf needs a row here, or its button would read "OK".
const ButtonKind s_kinds[] = {
    {IDOK, "OK", QMessageBox::Ok, "Ok"},
    {IDCANCEL, "Cancel", QMessageBox::Cancel, "Cancel"},
    {IDABORT, "&Abort", QMessageBox::Abort, "Abort"},
    {IDRETRY, "&Retry", QMessageBox::Retry, "Retry"},
    {IDIGNORE, "&Ignore", QMessageBox::Ignore, "Ignore"},
    {IDYES, "&Yes", QMessageBox::Yes, "Yes"},
    {IDNO, "&No", QMessageBox::No, "No"},
    {IDTRYAGAIN, "&Try Again", QMessageBox::NoButton, ""},
    {IDCONTINUE, "&Continue", QMessageBox::NoButton, ""},
};

const ButtonKind& KindOf(int nAnswer)
{
    for (const ButtonKind& kind : s_kinds)
        if (kind.nAnswer == nAnswer)
            return kind;
    return s_kinds[0];
}

// The Windows synonyms need no cases of their own: MB_ICONERROR equals MB_ICONHAND, and
// MB_ICONWARNING equals MB_ICONEXCLAMATION.
QMessageBox::Icon IconOf(UINT nType)
{
    switch (nType & MB_ICONMASK)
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

const char* IconName(QMessageBox::Icon icon)
{
    switch (icon)
    {
    case QMessageBox::Critical:
        return "Critical";
    case QMessageBox::Question:
        return "Question";
    case QMessageBox::Warning:
        return "Warning";
    case QMessageBox::Information:
        return "Information";
    default:
        return "NoIcon";
    }
}

// Qt numbers its letter keys in sequence, so 'C' gives Key_A + 2, which is Key_C. 0 marks a key
// without a counterpart here, and PressKey drops it.
int QtKeyOf(UINT nVirtKey)
{
    if (nVirtKey >= 'A' && nVirtKey <= 'Z')
        return Qt::Key_A + static_cast<int>(nVirtKey - 'A');
    switch (nVirtKey)
    {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    default:
        return 0;
    }
}
} // namespace

std::vector<int> MessageBoxDialog::ButtonsOf(UINT nType)
{
    switch (nType & MB_TYPEMASK)
    {
    case MB_OK:
        return {IDOK};
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {};
    }
}

int MessageBoxDialog::EscapeOf(UINT nType)
{
    std::vector<int> buttons = ButtonsOf(nType);
    for (int nAnswer : buttons)
        if (nAnswer == IDCANCEL)
            return IDCANCEL;
    // A lone OK also answers Escape. MB_YESNO and MB_ABORTRETRYIGNORE give 0, which later disables
    // the Escape key and closing the window.
    return buttons.size() == 1 && buttons[0] == IDOK ? IDOK : 0;
}

int MessageBoxDialog::DefaultOf(UINT nType)
{
    std::vector<int> buttons = ButtonsOf(nType);
    if (buttons.empty())
        return 0;
    // The shift makes an index: MB_DEFBUTTON2 is 0x100 and gives 1, so MB_YESNO with it defaults
    // to IDNO. MB_DEFBUTTON3 gives 2, past the end of that set, and falls back to IDYES.
    size_t nIndex = (nType & MB_DEFMASK) >> 8;
    return nIndex < buttons.size() ? buttons[nIndex] : buttons[0];
}

MessageBoxDialog::MessageBoxDialog(QWidget* pParent, const QString& text, const QString& title, UINT nType)
    : QMessageBox(pParent)
{
    // Messages often quote SQL or paths: never let "<" turn them into rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setWindowTitle(title);
    setIcon(IconOf(nType));
    setWindowModality(Qt::ApplicationModal);

    m_nEscape = EscapeOf(nType);
    m_nDefault = DefaultOf(nType);
    for (int nAnswer : ButtonsOf(nType))
    {
        const ButtonKind& kind = KindOf(nAnswer);
        QAbstractButton* pButton = nullptr;
        if (kind.standard != QMessageBox::NoButton)
        {
            pButton = addButton(kind.standard);
            // Replaces Qt's label, which may be translated; keyPressEvent takes the button's
            // letter from this text.
            pButton->setText(QString::fromUtf8(kind.pszText));
        }
        else
            pButton = addButton(QString::fromUtf8(kind.pszText), QMessageBox::AcceptRole);
        // Qt places buttons by role and platform, so this list, not the layout, keeps Windows'
        // order. The QMessageBox owns the buttons.
        m_buttons.emplace_back(nAnswer, pButton);
    }
    if (QAbstractButton* pDefault = ButtonOf(m_nDefault))
        setDefaultButton(qobject_cast<QPushButton*>(pDefault));
    // Qt would guess an Escape button (a lone No, say); Windows has none for these sets.
    setEscapeButton(ButtonOf(m_nEscape));
    // CustomizeWindowHint makes Qt follow the title and close-button hints as given. Describe
    // reads the same flags.
    if (m_nEscape == 0)
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                       ~Qt::WindowCloseButtonHint);
}

// No button has the id 0, so a box without an Escape answer gets nullptr here, and Press(0) does
// nothing.
QAbstractButton* MessageBoxDialog::ButtonOf(int nAnswer) const
{
    for (const auto& [nButtonAnswer, pButton] : m_buttons)
        if (nButtonAnswer == nAnswer)
            return pButton;
    return nullptr;
}

int MessageBoxDialog::Answer() const
{
    QAbstractButton* pClicked = clickedButton();
    for (const auto& [nAnswer, pButton] : m_buttons)
        if (pButton == pClicked)
            return nAnswer;
    // Reached when no button was clicked. The default stands in where Escape has no answer, so a
    // known button set does not yield 0.
    return m_nEscape != 0 ? m_nEscape : m_nDefault;
}

void MessageBoxDialog::Press(int nAnswer)
{
    if (QAbstractButton* pButton = ButtonOf(nAnswer))
        pButton->click();
}

void MessageBoxDialog::PressKey(UINT nVirtKey)
{
    int nKey = QtKeyOf(nVirtKey);
    if (nKey == 0)
        return;
    QString text = nVirtKey >= 'A' && nVirtKey <= 'Z'
                       ? QString(QChar(static_cast<char16_t>(nVirtKey - 'A' + 'a')))
                   : nVirtKey == VK_RETURN ? QStringLiteral("\r")
                   : nVirtKey == VK_ESCAPE ? QString(QChar(0x1B))
                   : nVirtKey == VK_SPACE  ? QStringLiteral(" ")
                                           : QString();
    // The focused widget gets the key only if it lies in this box; otherwise the box itself does,
    // so that no other window receives it.
    QWidget* pTarget = QApplication::focusWidget();
    if (pTarget == nullptr || (pTarget != this && !isAncestorOf(pTarget)))
        pTarget = this;
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier, text);
    QApplication::sendEvent(pTarget, &press);
    // A Qt button clicks on the release of Space, so the press alone would not be enough.
    QKeyEvent release(QEvent::KeyRelease, nKey, Qt::NoModifier, text);
    QApplication::sendEvent(pTarget, &release);
}

void MessageBoxDialog::keyPressEvent(QKeyEvent* pEvent)
{
    // Taken before QMessageBox sees it, which could choose an Escape button by its own rules.
    if (pEvent->matches(QKeySequence::Cancel))
    {
        pEvent->accept();
        Press(m_nEscape); // nothing when the box has no Escape answer
        return;
    }
    if (pEvent->modifiers() == Qt::NoModifier && pEvent->key() >= Qt::Key_A && pEvent->key() <= Qt::Key_Z)
    {
        // Windows presses a button when its underlined letter is typed, without Alt.
        for (const auto& [nAnswer, pButton] : m_buttons)
        {
            QString text = pButton->text();
            qsizetype nAmp = text.indexOf(QLatin1Char('&'));
            // For "&Yes" the letter after the mark is 'Y', which equals 'A' + 24 for Key_Y. "OK"
            // and "Cancel" have no mark and match no letter, so in the Try Again set C presses
            // Continue.
            if (nAmp >= 0 && nAmp + 1 < text.size() &&
                text.at(nAmp + 1).toUpper().unicode() == 'A' + (pEvent->key() - Qt::Key_A))
            {
                pEvent->accept();
                pButton->click();
                return;
            }
        }
    }
    QMessageBox::keyPressEvent(pEvent);
}

void MessageBoxDialog::closeEvent(QCloseEvent* pEvent)
{
    // A close request can also come without the title bar's button, for example from close();
    // ignoring it keeps the box up until a button is pressed.
    if (m_nEscape == 0)
    {
        pEvent->ignore();
        return;
    }
    QMessageBox::closeEvent(pEvent);
}

AFX_MESSAGEBOX_LAYOUT MessageBoxDialog::Describe() const
{
    AFX_MESSAGEBOX_LAYOUT layout;
    layout.strText = CString(text().toUtf8().toStdString());
    layout.strTitle = CString(windowTitle().toUtf8().toStdString());
    for (const auto& [nAnswer, pButton] : m_buttons)
    {
        layout.buttons.push_back(nAnswer);
        layout.buttonTexts.push_back(CString(pButton->text().toUtf8().toStdString()));
        QMessageBox::StandardButton standard = standardButton(pButton);
        // A button of our own keeps the empty name, so qtButtons stays in step with buttons, entry
        // for entry.
        const char* pszName = "";
        for (const ButtonKind& kind : s_kinds)
            if (standard != QMessageBox::NoButton && kind.standard == standard)
                pszName = kind.pszStandardName;
        layout.qtButtons.push_back(CString(pszName));
    }
    for (const auto& [nAnswer, pButton] : m_buttons)
    {
        if (pButton == defaultButton())
            layout.nDefault = nAnswer;
        if (pButton == escapeButton())
            layout.nEscape = nAnswer;
    }
    Qt::WindowFlags flags = windowFlags();
    // Without CustomizeWindowHint the close button is there by default. MB_OK therefore gives
    // true, and MB_YESNO, whose hint the constructor cleared, false.
    layout.bCloseButton = !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
    layout.strIcon = CString(IconName(icon()));
    return layout;
}
