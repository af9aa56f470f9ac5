// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: RichEditControl, the state of a "RichEdit20A" window, and RichEditProc,
// its window procedure: a toolkit text document with character formats per range. Used through
// messages only (CRichEditCtrl).
//
// Positions at the message interface are bytes of the UTF-8 text with a paragraph break counting
// one, as the control reports them on Windows; WM_GETTEXT returns the breaks as "\r\n".
// Notifications follow the event mask: EN_CHANGE with ENM_CHANGE, EN_SELCHANGE with
// ENM_SELCHANGE; typing honours the text limit (EN_MAXTEXT) and read-only.
#pragma once

#include "ui/controls/ControlHost_p.h"
#include "ui/WinRichEdit.h"

#include <QString>

class QTextEdit;
class QTextCharFormat;

namespace tarvik::ui
{
class RichEditControl : public ControlHost
{
public:
    RichEditControl(WindowWidget* window, const CREATESTRUCT& cs);

    // ---- Text and positions ----
    QString Text() const; // paragraph breaks as '\n'
    int Length() const;   // in positions
    int PosOf(int cp) const;
    int CpOf(int pos) const;
    CString Range(int cpMin, int cpMax) const; // breaks as '\r'
    void SetText(const QString& text);

    // ---- Selection ----
    CHARRANGE Selection() const;
    void Select(LONG cpMin, LONG cpMax);
    bool ReplaceSelection(const QString& text, bool bUser);

    // ---- Formats ----
    bool SetFormat(WPARAM scope, const CHARFORMAT& cf);
    void GetFormat(WPARAM scope, CHARFORMAT& cf) const;
    COLORREF SetBackground(bool bSysColor, COLORREF color);

    // ---- Lines ----
    int LineCount() const;
    int LineFromCp(int cp) const;
    int LineStart(int line) const; // cp; -1 past the end
    int LineLength(int line) const;

    // ---- Streams ----
    LRESULT StreamIn(WPARAM format, EDITSTREAM& es);
    LRESULT StreamOut(WPARAM format, EDITSTREAM& es);

    LRESULT OnChar(UINT ch);
    void SetReadOnly(bool bReadOnly);

    DWORD eventMask = ENM_NONE;
    LONG limit = 32767;

private:
    void textChanged();
    void selectionChanged();

    QTextEdit* m_text = nullptr;
    COLORREF m_background = CLR_NONE;
    int m_quiet = 0; // changes made by the program's messages that report nothing
};

LRESULT CALLBACK RichEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
