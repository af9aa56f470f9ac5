// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: AOracleOutlineRun, the state of one run of the PL/SQL outline examiner
// (OracleOutline.l, OracleOutline.y): the text and the read position, the scanner's line and
// column counters, the declaration flag, the names the scanner read, and the outline items the
// parser's actions report. A run belongs to the thread that made it; the examiner keeps no other
// state, so the outlines of several stored-unit windows can be examined at the same time.
#pragma once

#include "Grammars/AOracleStoredUnitClass.h"

#include "core/CString.h"

#include <array>
#include <cstddef>
#include <vector>

class AOracleOutlineRun
{
public:
    // The scanner reads the text in portions of at most this many bytes.
    static constexpr size_t kReadPortion = 8192;
    // A name keeps at most this many characters.
    static constexpr size_t kMaxValueLength = 3999;

    // strBlockName: the name of an anonymous block item (string 1205).
    AOracleOutlineRun(const CString& text, const CString& strBlockName);

    // ---- What the scanner calls ----
    // Copies the next portion of the text into pBuffer (at most nMax bytes); 0 at the end.
    size_t ReadInput(char* pBuffer, size_t nMax);
    void AdvanceColumn(int nBy) { m_nColumn += nBy; }
    void StartLine() { ++m_nLine, m_nColumn = 1; }
    // Keeps a name the scanner read (its first kMaxValueLength characters); the number to
    // hand to the parser as the token's value.
    int StoreName(const char* pText, size_t nLength);
    // Diagnostics of the scanner and the parser ("parse error", "Unterminated string found"):
    // the examiner never rejects a text, so they are dropped.
    void ReportError(const char*) {}

    // ---- What the parser's actions call ----
    // The name stored under that number.
    const CString& GetName(int nName) const;
    BOOL IsDeclaring() const { return m_bDeclaring; }
    void SetDeclaring(BOOL bDeclaring) { m_bDeclaring = bDeclaring; }
    // Each appends an item at the scanner's current line and column.
    void AddVariableItem(int nName);  // kind 0; not for RETURN, BY, OF, FROM, OPEN, CLOSE
    void AddFunctionItem(int nName);  // an end marker, then kind 1
    void AddProcedureItem(int nName); // an end marker, then kind 2
    void AddAnonymousBlockItem();     // kind 8, named after the block name
    void AddExceptionItem(int nName); // kind 4
    void AddEndMarker();              // kind -1: line -1, column -1, no name
    void AddTypeItem(int nName);      // kind 7; not for BODY
    void AddLabelItem(int nName);     // kind 6

    int GetLine() const { return m_nLine; }
    int GetColumn() const { return m_nColumn; }
    const std::vector<AOracleStoredUnitClass>& GetItems() const { return m_items; }
    std::vector<AOracleStoredUnitClass> TakeItems() { return std::move(m_items); }

private:
    void AddItem(const CString& strName, int nKind);

    CString m_text;
    size_t m_nRead = 0;
    CString m_strBlockName;
    int m_nLine = 1;
    int m_nColumn = 1;
    BOOL m_bDeclaring = TRUE;
    // A name lives on the parser's stack for at most the few tokens of one construct; the slots
    // are reused in turn, so a run holds a fixed number of names however long its text.
    std::array<CString, 256> m_names;
    int m_nNextName = 0;
    std::vector<AOracleStoredUnitClass> m_items;
};
