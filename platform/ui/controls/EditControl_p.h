// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: EditControl, the state of an "Edit" window, and EditProc, its window
// procedure. A single-line edit is a QLineEdit, a multi-line one (ES_MULTILINE) a QPlainTextEdit.
// Used through messages only (CEdit, dialogs, the program).
//
// Text. At the message interface the text is UTF-8 and positions and lengths are bytes; the
// lines of a multi-line edit end in "\r\n" there (two bytes), as Windows reports them. Lines are
// the paragraphs of the text: a long line that wraps on screen still counts as one.
// Typing arrives as WM_CHAR: the control applies ES_NUMBER, ES_UPPERCASE/ES_LOWERCASE,
// ES_READONLY and the text limit (EN_MAXTEXT when a character does not fit) before inserting.
#pragma once

#include "ui/controls/ControlHost_p.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace tarvik::ui
{
class EditControl : public ControlHost
{
public:
    EditControl(WindowWidget* window, const CREATESTRUCT& cs);

    // ---- Text at the message interface ----
    QString Text() const;
    CString WindowsText() const; // UTF-8, lines ending in "\r\n"
    void SetWindowsText(const CString& text);
    // Byte offset of a toolkit position and back (clamped to the text).
    int ByteOf(int qtPos) const;
    int PosOf(int byteOffset) const;
    // The text's length in toolkit characters and in bytes as the program reads it (line ends
    // "\r\n"); the byte count is kept up to date as text is inserted, so appending to a long
    // text does not walk the whole of it.
    int TextLength() const;
    int TotalBytes() const;

    // ---- Selection (toolkit positions) ----
    void Selection(int& start, int& end) const;
    void Select(int anchor, int caret);
    // Replaces the selection with text (toolkit line ends); bUser: typed, so the limit applies.
    // bCanUndo false (EM_REPLACESEL with wParam FALSE): the replacement cannot be undone, and as
    // with the system control's one level of undo nothing before it can be either; a multiline
    // control keeps no history of it.
    bool ReplaceSelection(const QString& text, bool bUser, bool bCanUndo = true);

    LRESULT OnChar(UINT ch);
    LRESULT OnKeyDown(WPARAM vk, LPARAM lParam);
    LRESULT OnDlgCode(const MSG* pMsg) const;
    // WM_CONTEXTMENU: the edit's menu at a screen point (lParam as the message has it).
    void ShowContextMenu(LPARAM lParam);
    void Cut();
    void Copy() const;
    void Paste();
    void Clear();
    LRESULT Undo();
    bool CanUndo() const;
    bool Modified() const;
    void SetModified(bool bModified);
    void SetReadOnly(bool bReadOnly);
    void ApplyColors();

    // ---- Lines ----
    int LineCount() const;
    int LineFromPos(int qtPos) const;
    int LineStart(int line) const; // toolkit position; -1 for a line past the end
    QString LineText(int line) const;
    void LineScroll(int columns, int lines);
    int FirstVisibleLine() const;

    bool IsMultiLine() const { return m_text != nullptr; }
    UINT limit = 30000; // EM_LIMITTEXT, bytes
    bool notifyChanges = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textChanged();
    // Keeps the byte count of a multi-line text over an insertion; anything else recounts later.
    void contentsChange(int position, int removed, int added);

    mutable int m_totalBytes = -1;       // -1: to be counted
    mutable int m_countedCharacters = 0; // the document's character count m_totalBytes belongs to

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

LRESULT CALLBACK EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
