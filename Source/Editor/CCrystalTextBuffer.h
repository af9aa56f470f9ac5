// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBuffer, the text of one editor document as an array of lines with a
// line-end mode. Knows no window. For now it holds only what the line-end helpers of AUtil and
// their callers need (lines, the mode, the whole-text setters); undo, flags, files and the view
// list come with the editor itself.
#pragma once

#include "core/CCmdTarget.h"
#include "core/CString.h"

#include <vector>

class CCrystalTextBuffer : public CCmdTarget
{
    DECLARE_DYNCREATE(CCrystalTextBuffer)
public:
    CCrystalTextBuffer();
    ~CCrystalTextBuffer() override;

    // Starts an empty text: mode -1 becomes 0 (DOS); with bAddEmptyLine one empty line. Requires
    // a buffer that is not initialised and has no lines. Returns TRUE.
    BOOL InitNew(int nLineEndMode = 0, BOOL bAddEmptyLine = TRUE);
    // Drops every line; the buffer is no longer initialised.
    void FreeAll();
    BOOL IsInitialized() const { return m_bInit; }

    // ---- Lines (line indexes are zero-based and must be valid) ----
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    int GetLineLength(int nLine) const;
    // The line's characters without a line end; here they are also NUL-terminated.
    LPCTSTR GetLineText(int nLine) const;
    // Inserts a line of nLength characters (-1: up to the NUL; a null text gives an empty line)
    // at nIndex, or appends it with -1.
    void AddLine(LPCTSTR pszText, int nLength = -1, int nIndex = -1);

    // ---- Whole-text setters (append to the lines present) ----
    // With bConvert the text is first converted in place to the buffer's line end (nothing for
    // mode -1). A text without CR LF goes to SetTextLF; otherwise it is split at CR LF, the piece
    // after the last CR LF is added only when not empty, and lone CR and LF stay inside the lines.
    // The buffer becomes initialised, writable, unmodified, without line numbers. Returns TRUE.
    BOOL SetText(CString& text, BOOL bConvert = FALSE);
    // Trims trailing white space from the text (in place) and splits it at LF; an empty text gives
    // one empty line. As SetText afterwards, except that the line-number flag stays.
    BOOL SetTextLF(CString& text);

    // ---- State ----
    BOOL IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(BOOL bReadOnly = TRUE) { m_bReadOnly = bReadOnly; }
    BOOL IsModified() const { return m_bModified; }
    virtual void SetModified(BOOL bModified = TRUE) { m_bModified = bModified; }
    BOOL GetShowLineNumbers() const { return m_bShowLineNumbers; }
    void SetShowLineNumbers(BOOL bShow) { m_bShowLineNumbers = bShow; }

    // Line-end mode: -1 unset, 0 DOS (CR LF), 1 Unix (LF), 2 Mac (CR).
    int GetLineEndMode() const { return m_nCRLFMode; }
    void SetLineEndMode(int nMode);
    // The line end of the mode: "\r\n", "\n" or "\r"; the empty text while the mode is unset.
    // The text is constant and stays valid.
    LPCTSTR GetLineEnding() const;

private:
    // The state every whole-text set leaves behind.
    void FinishTextSet();

    int m_nCRLFMode = -1;
    BOOL m_bInit = FALSE;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bShowLineNumbers = FALSE;
    BOOL m_bModified = FALSE;
    std::vector<CString> m_lines; // the text, without line ends; never empty while initialised
};
