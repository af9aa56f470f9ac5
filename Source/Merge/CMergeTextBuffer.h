// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeTextBuffer, the text of one side of the merge document. Its
// modified flag is the document's, and it saves its text without the filler lines the alignment
// inserted. User-interface thread only.
#pragma once

#include "Editor/Buffer/CCrystalTextBuffer.h"

class CMergeDoc;

// Merge line flags, apart from the editor's own line flags.
constexpr DWORD LINE_DIFFERS = 0x400000UL;     // a line of a Changed block, fillers excepted
constexpr DWORD LINE_LEFT_ONLY = 0x1000000UL;  // left-only lines and the right fillers
constexpr DWORD LINE_RIGHT_ONLY = 0x2000000UL; // right-only lines and the left fillers
constexpr DWORD LINE_MERGE_MASK = 0x3C00000UL; // what the merge code clears

class CMergeTextBuffer : public CCrystalTextBuffer
{
public:
    CMergeTextBuffer(CMergeDoc* pDoc, BOOL bLeft) : m_pDoc(pDoc), m_bLeft(bLeft) {}

    // Sets the buffer's flag, then the document's to the same value.
    void SetModified(BOOL bModified = TRUE) override;

    BOOL IsLeft() const { return m_bLeft; }
    // The flag that marks a filler line of this side.
    DWORD FillerFlag() const { return m_bLeft ? LINE_RIGHT_ONLY : LINE_LEFT_ONLY; }

    // Writes every line but the fillers (line end of nLineEndStyle, -1 the buffer's; none after
    // the last line) into a new "MRG" file in the target's folder, synced and given the target's
    // mode, which is then renamed over the target. A failed write removes the new file and keeps
    // the target; a failed rename keeps both and stores the new file's name in *pKeptCopy (when
    // given). With bClearModified the text counts as saved. FALSE on any failure.
    BOOL SaveWithoutFillers(LPCTSTR pszPath, int nLineEndStyle, BOOL bClearModified,
                            CString* pKeptCopy = nullptr);
    // The line's characters; FALSE for a line outside the buffer.
    BOOL CopyLineText(int nLine, CString& text) const;
    // Deletes the line's text (when it has any) and inserts the new text at its start, both as
    // undoable edits of action 0 without a source pane.
    void ReplaceLineText(int nLine, const CString& text);
    // Inserts a line without an undo record and without telling the views.
    void InsertEmptyLine(LPCTSTR pszText, int nLength, int nLine) { AddLine(pszText, nLength, nLine); }
    // Removes the fillers of this side (no undo record, no notice) and clears the merge flags of
    // every other line.
    void RemoveFillerLines();

    // Tests replace the rename of a save (rename(2) by default).
    using RenameFunction = int (*)(const char* from, const char* to);
    static RenameFunction SetRenameFunction(RenameFunction pfnRename);

private:
    CMergeDoc* m_pDoc; // the owner
    BOOL m_bLeft;
};
