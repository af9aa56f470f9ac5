// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: EditControl and EditProc, the "Edit" window class (see EditControl_p.h).
#include "ui/controls/EditControl_p.h"
#include "core/Utf8.h"
#include "ui/gdi/QtColor_p.h"
#include "ui/controls/QtText_p.h"

#include "core/CString.h"
#include "ui/SystemMetrics.h"
#include "ui/window/UiThread_p.h"
#include "ui/WinControls.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <limits>
#include <cstring>

namespace tarvik::ui
{
namespace
{
// Null reads as empty text.
QString fromUtf8(LPCTSTR text)
{
    return QString::fromUtf8(text ? text : "");
}

// The text's lines as the message interface has them: "\r\n" for each line break.
QString windowsLineEnds(QString text)
{
    // "a\nb" becomes "a\r\nb". The byte counts below charge 2 for a line break to match this text.
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

// Makes one of two widgets: m_text for ES_MULTILINE, m_line otherwise. The methods tell the two
// kinds apart by which pointer is set. The first text goes in before the change signals are
// connected, so creating the edit sends no EN_CHANGE. The colours come last because they need the
// inner widget in place.
EditControl::EditControl(WindowWidget* window, const CREATESTRUCT& cs) : ControlHost(window)
{
    const DWORD style = static_cast<DWORD>(cs.style);
    // The edit shows its own scroll bars inside the client area.
    window->hscroll.shown = false;
    window->vscroll.shown = false;
    const QString text = ToolkitLineEnds(fromUtf8(cs.lpszName));
    if (style & ES_MULTILINE)
    {
        m_text = new QPlainTextEdit;
        m_text->setFrameShape(QFrame::NoFrame);
        // Lines wrap at the window's width unless the style allows scrolling sideways.
        m_text->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                        : QPlainTextEdit::WidgetWidth);
        m_text->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        m_text->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
        m_text->setTabChangesFocus(false);
        m_text->setPlainText(text);
        if (style & (ES_CENTER | ES_RIGHT))
        {
            // Set as the document's default, so the alignment holds for paragraphs added later
            // too. With both bits set, right wins over centre.
            QTextOption option = m_text->document()->defaultTextOption();
            option.setAlignment((style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignHCenter);
            m_text->document()->setDefaultTextOption(option);
        }
        m_text->setReadOnly((style & ES_READONLY) != 0);
        m_text->setTextInteractionFlags(Qt::TextEditorInteraction);
        // Editing goes, but selecting by keyboard and mouse stays, so the text can still be
        // copied.
        if (style & ES_READONLY)
            m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        m_text->document()->setModified(false);
        SetInner(m_text);
        QObject::connect(m_text, &QPlainTextEdit::textChanged, this, [this] { textChanged(); });
        QObject::connect(m_text->document(), &QTextDocument::contentsChange, this,
                         [this](int position, int removed, int added)
                         { contentsChange(position, removed, added); });
    }
    else
    {
        m_line = new QLineEdit;
        m_line->setFrame(false);
        // The toolkit's own limit counts characters and starts at 32767; the control's limit
        // counts bytes and is applied in ReplaceSelection.
        m_line->setMaxLength(std::numeric_limits<int>::max()); // the control applies its own limit
        m_line->setText(text.section(QLatin1Char('\n'), 0, 0));
        m_line->setReadOnly((style & ES_READONLY) != 0);
        if (style & ES_PASSWORD)
            m_line->setEchoMode(QLineEdit::Password);
        m_line->setAlignment((style & ES_RIGHT)    ? Qt::AlignRight
                             : (style & ES_CENTER) ? Qt::AlignHCenter
                                                   : Qt::AlignLeft);
        m_line->setModified(false);
        SetInner(m_line);
        QObject::connect(m_line, &QLineEdit::textChanged, this, [this] { textChanged(); });
    }
    ApplyColors();
}

void EditControl::textChanged()
{
    if (!notifyChanges)
        return;
    // The parent may destroy the window while it handles EN_UPDATE, and this host goes with it.
    // The handle is therefore copied first and checked before a member is touched again.
    const HWND hWnd = Handle();
    NotifyCommand(EN_UPDATE);
    if (IsWindow(hWnd))
        NotifyCommand(EN_CHANGE);
}

// A multi-line edit paints in its viewport, a single-line one in the widget itself, so both are
// watched. Painting during a replayed event does not ask the parent.
bool EditControl::eventFilter(QObject* watched, QEvent* event)
{
    // The parent chooses the colours each time the edit paints, as on Windows.
    if (event->type() == QEvent::Paint && !Replaying() &&
        (watched == Inner() || (m_text && watched == m_text->viewport())))
        ApplyColors();
    return ControlHost::eventFilter(watched, event);
}

// ---- Text ------------------------------------------------------------------------------------------

QString EditControl::Text() const
{
    return m_text ? m_text->toPlainText() : m_line->text();
}

// The text as the program reads it: UTF-8 with "\r\n" line breaks. Positions inside this class
// count toolkit characters instead; ByteOf and PosOf convert between the two.
CString EditControl::WindowsText() const
{
    return CString(windowsLineEnds(Text()).toUtf8().constData());
}

// The program's text is not held to the limit, and it clears the modified flag.
void EditControl::SetWindowsText(const CString& text)
{
    const QString value = ToolkitLineEnds(QString::fromUtf8(text.GetString()));
    if (m_text)
    {
        m_text->setPlainText(value);
        m_text->document()->setModified(false);
    }
    else
    {
        // A single-line edit keeps every line of the text (read back as it was set), as on Windows.
        const QSignalBlocker block(m_line);
        m_line->setText(value);
        m_line->setModified(false);
    }
    if (!m_text)
        textChanged();
}

int EditControl::TextLength() const
{
    // The document counts its closing paragraph mark as a character, so an empty one reports 1 and
    // has length 0.
    return m_text ? m_text->document()->characterCount() - 1 : static_cast<int>(m_line->text().size());
}

// The size of the text in the program's bytes: "a\nb" is 1 + 2 + 1 = 4. For a multi-line edit the
// sum is kept in m_totalBytes, where -1 means not counted, so asking again does not walk a long
// text.
int EditControl::TotalBytes() const
{
    if (!m_text)
        return ByteOf(TextLength());
    const int characters = m_text->document()->characterCount();
    // The character count the sum was made for is compared as well, so a change that
    // contentsChange did not add up leads to a new count.
    if (m_totalBytes < 0 || m_countedCharacters != characters)
    {
        const QString text = Text();
        int bytes = 0;
        for (int i = 0; i < text.size(); ++i)
            bytes += text[i] == QLatin1Char('\n') ? 2 : Utf8BytesAt(text, i);
        m_totalBytes = bytes;
        m_countedCharacters = characters;
    }
    return m_totalBytes;
}

// Keeps the byte count current while the user types, at the cost of the inserted characters alone.
// With 1000 characters counted, inserting 3 must leave 1003; a removal or another total drops the
// count, and TotalBytes makes it anew when next asked.
void EditControl::contentsChange(int position, int removed, int added)
{
    const int characters = m_text->document()->characterCount();
    // Only a plain insertion into a counted text is added up; the character count tells when the
    // document reported a change of another shape.
    if (m_totalBytes < 0 || removed != 0 || m_countedCharacters + added != characters)
    {
        m_totalBytes = -1;
        return;
    }
    QTextCursor cursor(m_text->document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    const QString inserted = cursor.selectedText();
    int bytes = 0;
    for (int i = 0; i < inserted.size(); ++i)
    {
        const QChar ch = inserted[i];
        // A cursor's selected text has the paragraph separator where the document has a line
        // break, so both are charged as "\r\n".
        bytes += (ch == QLatin1Char('\n') || ch == QChar(QChar::ParagraphSeparator))
                     ? 2
                     : Utf8BytesAt(inserted, i);
    }
    m_totalBytes += bytes;
    m_countedCharacters = characters;
}

// Turns a toolkit position into the byte offset the messages use. In "é\nx" position 2, before the
// x, is byte 4: two for é, two for the line break. Positions outside the text are moved to its
// ends.
int EditControl::ByteOf(int qtPos) const
{
    // The end of a multi-line text is answered from the kept sum. TotalBytes calls back here only
    // for a single-line edit, so the two never call each other in a circle.
    if (m_text && qtPos >= TextLength())
        return TotalBytes();
    const QString text = Text();
    qtPos = std::clamp(qtPos, 0, static_cast<int>(text.size()));
    int bytes = 0;
    for (int i = 0; i < qtPos; ++i)
        bytes += text[i] == QLatin1Char('\n') ? 2 : Utf8BytesAt(text, i);
    return bytes;
}

// The reverse of ByteOf. An offset inside a character or line break moves to the position after
// it: in "a\nb" offset 2 lies between "\r" and "\n" and gives position 2, the start of "b". A
// negative offset gives 0, one past the end gives the length.
int EditControl::PosOf(int byteOffset) const
{
    if (m_text && byteOffset >= TotalBytes())
        return TextLength();
    const QString text = Text();
    int bytes = 0;
    int i = 0;
    for (; i < text.size() && bytes < byteOffset; ++i)
        bytes += text[i] == QLatin1Char('\n') ? 2 : Utf8BytesAt(text, i);
    return i;
}

// ---- Selection and editing ---------------------------------------------------------------------------

void EditControl::Selection(int& start, int& end) const
{
    if (m_text)
    {
        const QTextCursor c = m_text->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
        return;
    }
    // The line edit reports a start of -1 when nothing is selected, so the caret then stands for
    // both ends.
    if (m_line->hasSelectedText())
    {
        start = m_line->selectionStart();
        end = m_line->selectionEnd();
    }
    else
        start = end = m_line->cursorPosition();
}

// The caret may lie before the anchor, which makes a backward selection; both are moved into the
// text first.
void EditControl::Select(int anchor, int caret)
{
    const int length = TextLength();
    anchor = std::clamp(anchor, 0, length);
    caret = std::clamp(caret, 0, length);
    if (m_text)
    {
        QTextCursor c = m_text->textCursor();
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        m_text->setTextCursor(c);
        return;
    }
    // A negative length selects backwards: anchor 5 and caret 2 give a length of -3 and leave the
    // caret at 2.
    m_line->setSelection(anchor, caret - anchor);
    // An empty selection is a mere caret position, so the caret is placed explicitly.
    if (anchor == caret)
        m_line->setCursorPosition(caret);
}

// The one way text is inserted, with an empty text deleting the selection. With bUser the byte
// limit applies, and false means nothing fitted; the program's own EM_REPLACESEL is not limited.
// bCanUndo has an effect in a multi-line edit only.
bool EditControl::ReplaceSelection(const QString& text, bool bUser, bool bCanUndo)
{
    // A single-line edit takes the text up to the first line break.
    QString value = m_text ? text : text.section(QLatin1Char('\n'), 0, 0);
    int start = 0;
    int end = 0;
    Selection(start, end);
    if (bUser)
    {
        // The limit counts bytes of the text as the program reads it.
        const int kept = ByteOf(static_cast<int>(Text().size())) - (ByteOf(end) - ByteOf(start));
        const int fits = CharactersThatFit(value, static_cast<int>(limit) - kept, 2);
        if (fits < value.size())
        {
            value.truncate(fits);
            // The refusal comes before the edit is touched, so the selected text survives it. An
            // empty value is not refused here, which lets a deletion through even when the text is
            // over the limit.
            if (value.isEmpty())
            {
                NotifyCommand(EN_MAXTEXT);
                return false;
            }
        }
    }
    if (m_text)
    {
        QTextDocument* pDocument = m_text->document();
        // Remembered so that undo is switched back on only where it was on before.
        const bool bEnabled = pDocument->isUndoRedoEnabled();
        if (!bCanUndo && bEnabled)
            pDocument->setUndoRedoEnabled(false); // also forgets the history so far
        m_text->insertPlainText(value);
        if (!bCanUndo && bEnabled)
            pDocument->setUndoRedoEnabled(true);
    }
    else
    {
        if (start != end)
            m_line->setSelection(start, end - start);
        m_line->insert(value);
        if (bUser)
            m_line->setModified(true);
    }
    return true;
}

// Ctrl with a letter arrives as the letter's place in the alphabet: Ctrl+C is 3, Ctrl+V is 22
// (0x16). A read-only edit still answers select-all and copy.
LRESULT EditControl::OnChar(UINT ch)
{
    const DWORD style = Style();
    const bool readOnly = (style & ES_READONLY) != 0;
    switch (ch)
    {
    case 0x01: // Ctrl+A
        Select(0, static_cast<int>(Text().size()));
        return 0;
    case 0x03: // Ctrl+C
        Copy();
        return 0;
    case 0x16: // Ctrl+V
        if (!readOnly)
            Paste();
        return 0;
    case 0x18: // Ctrl+X
        if (!readOnly)
            Cut();
        return 0;
    case 0x1A: // Ctrl+Z
        if (!readOnly)
            Undo();
        return 0;
    case '\b':
        // Left to the toolkit's own key handling, which deletes the selection or the character
        // before the caret.
        if (!readOnly)
            ReplayKeyPress(Qt::Key_Backspace, 0, QString());
        return 0;
    case '\r':
        // Return and Tab put in text only in a multi-line edit; a single-line edit swallows them.
        // The toolkit's "\n" goes in, but the limit charges it as two bytes.
        if (m_text && !readOnly)
            ReplaceSelection(QStringLiteral("\n"), true);
        return 0;
    case '\t':
        if (m_text && !readOnly)
            ReplaceSelection(QStringLiteral("\t"), true);
        return 0;
    default:
        break;
    }
    // 0x7F is the character Ctrl+Backspace makes; it must not end up in the text.
    if (ch < 0x20 || ch == 0x7F || readOnly)
        return 0;
    // Filters typed characters only; Paste does not come through here.
    if ((style & ES_NUMBER) && !(ch >= '0' && ch <= '9'))
        return 0;
    const char32_t c = ch;
    QString text = QString::fromUcs4(&c, 1);
    // Changing the case can lengthen the text: "ß" becomes "SS". It is done before
    // ReplaceSelection so that the limit sees the final text.
    if (style & ES_UPPERCASE)
        text = text.toUpper();
    else if (style & ES_LOWERCASE)
        text = text.toLower();
    ReplaceSelection(text, true);
    return 0;
}

// Handles the older clipboard keys (Shift+Insert, Ctrl+Insert, Shift+Delete), which make no
// character and so never reach OnChar. Plain Delete, the arrows and the like go to Default, which
// replays them into the widget.
LRESULT EditControl::OnKeyDown(WPARAM vk, LPARAM lParam)
{
    // A negative key state means the key is down.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool readOnly = (Style() & ES_READONLY) != 0;
    if (vk == VK_INSERT && shift && !ctrl)
    {
        if (!readOnly)
            Paste();
        return 0;
    }
    if (vk == VK_INSERT && ctrl && !shift)
    {
        Copy();
        return 0;
    }
    if (vk == VK_DELETE && shift && !ctrl)
    {
        if (!readOnly)
            Cut();
        return 0;
    }
    if (vk == VK_BACK)
    {
        // Backspace deletes on its character (WM_CHAR 8). A key-down that the program sends
        // straight to the edit (taking it from the queue before translation) brings no
        // character, so then the key-down deletes.
        const HWND hWnd = Handle();
        // Translating a key-down posts its character before the key-down is dispatched, so the
        // WM_CHAR is already waiting here if one will come. The queue is only searched; without
        // this test one Backspace would delete twice.
        const bool charFollows = UiThread::Queue().Contains(
            [hWnd](const MSG& m) { return m.hwnd == hWnd && m.message == WM_CHAR && m.wParam == '\b'; });
        // Ctrl is passed on, so the toolkit can delete a whole word.
        if (!charFollows && !readOnly)
            ReplayKeyPress(Qt::Key_Backspace, ctrl ? Qt::ControlModifier : Qt::NoModifier, QString());
        return 0;
    }
    return ControlHost::Default(WM_KEYDOWN, vk, lParam);
}

// Answers the dialog's question about which keys the edit wants. pMsg is the key in question and
// may be null when the dialog asks in general.
LRESULT EditControl::OnDlgCode(const MSG* pMsg) const
{
    // DLGC_HASSETSEL lets the dialog select the whole text when Tab moves into the edit.
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    // A single-line edit does not claim all keys, so Return still presses the default button.
    if (!m_text)
        return code;
    code |= DLGC_WANTALLKEYS;
    // Tab and Escape stay the dialog's, and Return too unless the edit wants it.
    if (pMsg && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_ESCAPE ||
         (pMsg->wParam == VK_RETURN && !(Style() & ES_WANTRETURN))))
        code &= ~DLGC_WANTALLKEYS;
    return code;
}

void EditControl::ShowContextMenu(LPARAM lParam)
{
    // The toolkit's edit menu, opened without waiting for it (the keyboard's menu key gives
    // -1, -1: then at the caret).
    QMenu* menu = m_text ? m_text->createStandardContextMenu() : m_line->createStandardContextMenu();
    if (!menu)
        return;
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Screen coordinates, read as signed numbers: they are negative on a monitor left of or above
    // the main one.
    QPoint at(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (lParam == MAKELPARAM(-1, -1))
    {
        const QRect caret =
            m_text ? m_text->cursorRect() : m_line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        at = Inner()->mapToGlobal(caret.bottomLeft());
    }
    menu->popup(at);
}

// Copying has to come first, since Clear takes away the selection it reads.
void EditControl::Cut()
{
    Copy();
    Clear();
}

void EditControl::Copy() const
{
    // A password is never copied out of its edit.
    if (m_line && m_line->echoMode() != QLineEdit::Normal)
        return;
    int start = 0;
    int end = 0;
    Selection(start, end);
    // With nothing selected the clipboard keeps what it holds.
    if (start != end)
        QApplication::clipboard()->setText(Text().mid(start, end - start));
}

// Case is changed before ReplaceSelection applies the limit, as for typed characters. An empty
// clipboard leaves the selection alone instead of deleting it.
void EditControl::Paste()
{
    QString text = ToolkitLineEnds(QApplication::clipboard()->text());
    if (Style() & ES_UPPERCASE)
        text = text.toUpper();
    else if (Style() & ES_LOWERCASE)
        text = text.toLower();
    if (!text.isEmpty())
        ReplaceSelection(text, true);
}

// Deletes as the program does (bUser false), because taking text away needs no check against the
// limit. The multi-line document tracks its modified state itself; the line edit is told here.
void EditControl::Clear()
{
    int start = 0;
    int end = 0;
    Selection(start, end);
    if (start != end)
        ReplaceSelection(QString(), false);
    if (m_line)
        m_line->setModified(true);
}

LRESULT EditControl::Undo()
{
    if (!CanUndo())
        return FALSE;
    if (m_text)
        m_text->undo();
    else
        m_line->undo();
    return TRUE;
}

bool EditControl::CanUndo() const
{
    return m_text ? m_text->document()->isUndoAvailable() : m_line->isUndoAvailable();
}

bool EditControl::Modified() const
{
    return m_text ? m_text->document()->isModified() : m_line->isModified();
}

void EditControl::SetModified(bool bModified)
{
    if (m_text)
        m_text->document()->setModified(bModified);
    else
        m_line->setModified(bModified);
}

// The read-only state lives in two places that must agree: the window style, which OnChar,
// OnKeyDown and the clipboard messages read, and the toolkit widget, which handles its own events.
// The colours are asked again because the edit now asks as the other kind.
void EditControl::SetReadOnly(bool bReadOnly)
{
    if (bReadOnly)
        Window()->style |= ES_READONLY;
    else
        Window()->style &= ~ES_READONLY;
    if (m_text)
    {
        m_text->setReadOnly(bReadOnly);
        m_text->setTextInteractionFlags(bReadOnly ? Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse
                                                  : Qt::TextEditorInteraction);
    }
    else
        m_line->setReadOnly(bReadOnly);
    ApplyColors();
}

void EditControl::ApplyColors()
{
    // A read-only or disabled edit asks as a static does, an editable one as an edit.
    const bool asStatic = (Style() & (ES_READONLY | WS_DISABLED)) != 0;
    const Colors colors = QueryColors(asStatic ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    QWidget* inner = Inner();
    if (!inner)
        return;
    QPalette palette = inner->palette();
    palette.setColor(QPalette::Text, ToQColor(colors.text));
    palette.setColor(QPalette::Base, ToQColor(colors.background));
    palette.setColor(QPalette::Window, ToQColor(colors.background));
    // Setting a palette causes a new paint, and the paint comes back here through eventFilter.
    // Setting it only when it differs ends that circle.
    if (palette != inner->palette())
        inner->setPalette(palette);
}

// ---- Lines -------------------------------------------------------------------------------------------

int EditControl::LineCount() const
{
    // A line is a paragraph of the document, here and in the methods below: a long line wrapped
    // over three rows counts as one.
    return m_text ? m_text->document()->blockCount() : 1;
}

int EditControl::LineFromPos(int qtPos) const
{
    if (!m_text)
        return 0;
    const QTextBlock block = m_text->document()->findBlock(std::max(qtPos, 0));
    // A position past the end belongs to the last line.
    return block.isValid() ? block.blockNumber() : m_text->document()->blockCount() - 1;
}

int EditControl::LineStart(int line) const
{
    if (!m_text)
        return line == 0 ? 0 : -1;
    const QTextBlock block = m_text->document()->findBlockByNumber(line);
    return block.isValid() ? block.position() : -1;
}

QString EditControl::LineText(int line) const
{
    if (!m_text)
        return line == 0 ? m_line->text() : QString();
    const QTextBlock block = m_text->document()->findBlockByNumber(line);
    return block.isValid() ? block.text() : QString();
}

// Scrolls by an amount, not to a place. A single-line edit has no scroll bar, so its caret is
// moved and the view follows.
void EditControl::LineScroll(int columns, int lines)
{
    if (!m_text)
    {
        m_line->setCursorPosition(std::max(0, m_line->cursorPosition() + columns));
        return;
    }
    QScrollBar* v = m_text->verticalScrollBar();
    v->setValue(v->value() + lines);
    QScrollBar* h = m_text->horizontalScrollBar();
    // The vertical bar counts lines, the horizontal one pixels, so columns are turned into average
    // character widths: 4 columns at 7 pixels are 28.
    h->setValue(h->value() + columns * m_text->fontMetrics().averageCharWidth());
}

int EditControl::FirstVisibleLine() const
{
    if (!m_text)
        return 0;
    // The line under the top left corner of the visible area.
    return m_text->cursorForPosition(QPoint(0, 0)).blockNumber();
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT copyOut(const QString& text, LPTSTR buffer, int cbBuffer)
{
    const QByteArray utf8 = text.toUtf8();
    return AfxUtf8CopyOut(utf8.constData(), static_cast<int>(utf8.size()), buffer, cbBuffer);
}

// Both pointers may be null. They get the full offsets; the packed answer has 16 bits for each
// end, so an offset of 70000 is returned there as 65535.
LRESULT getSel(EditControl* e, WPARAM wParam, LPARAM lParam)
{
    int start = 0;
    int end = 0;
    e->Selection(start, end);
    const int b0 = e->ByteOf(start);
    const int b1 = e->ByteOf(end);
    if (auto* p = reinterpret_cast<DWORD*>(wParam))
        *p = static_cast<DWORD>(b0);
    if (auto* p = reinterpret_cast<DWORD*>(lParam))
        *p = static_cast<DWORD>(b1);
    return MAKELRESULT(std::min(b0, 0xFFFF), std::min(b1, 0xFFFF));
}

// Takes byte offsets; start becomes the anchor and end the caret. An end that is negative or too
// large means the end of the text, so 0 and -1 select everything.
LRESULT setSel(EditControl* e, WPARAM wParam, LPARAM lParam)
{
    const int start = static_cast<int>(wParam);
    int end = static_cast<int>(lParam);
    if (start == -1)
    {
        // Only takes the selection away; the caret stays where it is.
        int s = 0;
        int t = 0;
        e->Selection(s, t);
        e->Select(t, t);
        return 0;
    }
    const int length = e->TotalBytes();
    if (end < 0 || end > length)
        end = length;
    e->Select(e->PosOf(std::min(start, length)), e->PosOf(end));
    return 0;
}

// The line of a character index (bytes); -1: the caret's line.
int lineOfByte(EditControl* e, int byteIndex)
{
    // Where text is selected, the line of the selection's start counts.
    if (byteIndex < 0)
    {
        int s = 0;
        int t = 0;
        e->Selection(s, t);
        return e->LineFromPos(s);
    }
    return e->LineFromPos(e->PosOf(byteIndex));
}

LRESULT getLine(EditControl* e, WPARAM wParam, LPARAM lParam)
{
    auto* buffer = reinterpret_cast<LPTSTR>(lParam);
    if (!buffer)
        return 0;
    // The first WORD of the buffer holds its size; the line is not terminated.
    WORD size = 0;
    // Copied out bytewise, because a character buffer need not be aligned for a WORD.
    std::memcpy(&size, buffer, sizeof size);
    const int line = static_cast<int>(wParam);
    if (line < 0 || line >= e->LineCount())
        return 0;
    const QByteArray utf8 = e->LineText(line).toUtf8();
    int n = std::min<int>(static_cast<int>(utf8.size()), size);
    // A cut inside a UTF-8 character moves back to its first byte: "aé" with room for 2 bytes
    // would split the é, so only "a" is copied and 1 returned.
    while (n > 0 && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, utf8.constData(), static_cast<size_t>(n));
    return n;
}

LRESULT lineMessage(EditControl* e, UINT message, WPARAM wParam)
{
    switch (message)
    {
    case EM_GETLINECOUNT:
        return e->LineCount();
    case EM_LINEINDEX:
    {
        const int line = static_cast<int>(wParam) == -1 ? lineOfByte(e, -1) : static_cast<int>(wParam);
        const int pos = e->LineStart(line);
        return pos < 0 ? -1 : e->ByteOf(pos);
    }
    // wParam is a byte offset inside the line, not a line number: in "ab\ncd" offset 4 gives 2,
    // the length of "cd". The line break is not counted.
    case EM_LINELENGTH:
    {
        const int line = lineOfByte(e, static_cast<int>(wParam));
        return e->LineText(line).toUtf8().size();
    }
    case EM_LINEFROMCHAR:
        return lineOfByte(e, static_cast<int>(wParam));
    case EM_GETFIRSTVISIBLELINE:
        return e->FirstVisibleLine();
    default:
        return 0;
    }
}

// Answers the EM_ messages; what it does not know goes on to Default, which replays input and
// leaves the rest to DefWindowProc.
LRESULT editMessage(EditControl* e, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case EM_GETSEL:
        return getSel(e, wParam, lParam);
    case EM_SETSEL:
        return setSel(e, wParam, lParam);
    case EM_REPLACESEL:
        e->ReplaceSelection(ToolkitLineEnds(fromUtf8(reinterpret_cast<LPCTSTR>(lParam))), false, wParam != 0);
        return 0;
    case EM_LIMITTEXT:
        // 0 asks for the largest limit, 2147483646, which still fits the int that ReplaceSelection
        // calculates with.
        e->limit = wParam ? static_cast<UINT>(wParam) : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return e->limit;
    case EM_GETMODIFY:
        return e->Modified() ? TRUE : FALSE;
    case EM_SETMODIFY:
        e->SetModified(wParam != 0);
        return 0;
    case EM_SETREADONLY:
        e->SetReadOnly(wParam != 0);
        return TRUE;
    case EM_CANUNDO:
        return e->CanUndo() ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
        return e->Undo();
    case EM_EMPTYUNDOBUFFER:
    {
        // The toolkit has no "forget undo": setting the same text again starts a fresh history.
        const bool modified = e->Modified();
        // Setting the text moves the caret, clears the modified flag and would tell the parent of
        // a change. Notifications are therefore held back, and selection and flag are put back
        // after the text is in. The old value of notifyChanges is restored, not simply TRUE, in
        // case it was already off.
        const bool notify = e->notifyChanges;
        e->notifyChanges = false;
        int s = 0;
        int t = 0;
        e->Selection(s, t);
        e->SetWindowsText(e->WindowsText());
        e->Select(s, t);
        e->SetModified(modified);
        e->notifyChanges = notify;
        return 0;
    }
    case EM_GETLINE:
        return getLine(e, wParam, lParam);
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE:
        return lineMessage(e, message, wParam);
    case EM_LINESCROLL:
        e->LineScroll(static_cast<int>(wParam), static_cast<int>(lParam));
        return TRUE;
    case EM_SCROLLCARET:
    case EM_SETTABSTOPS:
    case EM_FMTLINES:
        return TRUE;
    case EM_SETMARGINS:
    case EM_SETRECT:
    case EM_SETRECTNP:
        return 0;
    case EM_SETPASSWORDCHAR:
        // The cast gives null for a multi-line edit, which ignores the message. The style bit is
        // changed along with the echo mode because EM_GETPASSWORDCHAR answers from it; the
        // character itself is not kept, so that answer is '*'.
        if (auto* line = qobject_cast<QLineEdit*>(e->Inner()))
        {
            line->setEchoMode(wParam ? QLineEdit::Password : QLineEdit::Normal);
            if (wParam)
                e->Window()->style |= ES_PASSWORD;
            else
                e->Window()->style &= ~ES_PASSWORD;
        }
        return 0;
    case EM_GETPASSWORDCHAR:
        return (e->Style() & ES_PASSWORD) ? '*' : 0;
    default:
        return e->Default(message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w || !lParam)
            return FALSE;
        // The host attaches itself to the window, which deletes it later; OfType finds it again
        // for the messages that follow.
        new EditControl(w, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    EditControl* e = ControlHost::OfType<EditControl>(hWnd);
    if (!e)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_SETTEXT:
        ::DefWindowProc(hWnd, message, wParam, lParam);
        e->SetWindowsText(
            CString(reinterpret_cast<LPCTSTR>(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : ""));
        return TRUE;
    case WM_GETTEXT:
        return copyOut(windowsLineEnds(e->Text()), reinterpret_cast<LPTSTR>(lParam),
                       static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
        // Both ways give the size of the same text, in UTF-8 bytes with "\r\n" line breaks. The
        // multi-line edit uses its kept sum, so a parent that asks after each keystroke does not
        // convert a long text each time.
        return e->IsMultiLine() ? e->TotalBytes() : e->WindowsText().GetLength();
    case WM_CHAR:
        return e->OnChar(static_cast<UINT>(wParam));
    case WM_KEYDOWN:
        return e->OnKeyDown(wParam, lParam);
    case WM_GETDLGCODE:
        return e->OnDlgCode(reinterpret_cast<const MSG*>(lParam));
    case WM_SETFOCUS:
        e->NotifyCommand(EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        e->NotifyCommand(EN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        // A disabled edit asks for its colours as a static does, so they change with the enable
        // state.
        e->ApplyColors();
        return 0;
    case WM_CUT:
        // Cut, Paste and Clear do not look at the read-only style themselves; their callers must,
        // as OnChar and OnKeyDown do.
        if (!(e->Style() & ES_READONLY))
            e->Cut();
        return 0;
    case WM_COPY:
        e->Copy();
        return 0;
    case WM_PASTE:
        if (!(e->Style() & ES_READONLY))
            e->Paste();
        return 0;
    case WM_CLEAR:
        if (!(e->Style() & ES_READONLY))
            e->Clear();
        return 0;
    case WM_CONTEXTMENU:
        e->ShowContextMenu(lParam);
        return 0;
    default:
        return editMessage(e, message, wParam, lParam);
    }
}

WNDCLASS EditControlClass()
{
    WNDCLASS wc = {};
    // CS_DBLCLKS is needed for the window to get double-click messages at all.
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = EditProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = WC_EDIT;
    return wc;
}
} // namespace tarvik::ui
