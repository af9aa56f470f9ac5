// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: APlSqlCheckRun, the whole state of one run of the offline PL/SQL checker:
// the input and its read position, the position and line text its reports show, the texts of the
// name tokens, and the name checks (symbol list, scope level, declaring and checking flags and
// their saved values). The generated scanner (PlSqlCheck.l) and parser (PlSqlCheck.y) work on one
// such object; CheckPlSqlText (PlSqlChecker.h) makes one per run. No window code here: the
// entries go to the sink the run was given.
#pragma once

#include "Grammars/APlSqlSymbol.h"

#include "core/CString.h"

#include <cstddef>
#include <functional>
#include <vector>

class APlSqlCheckRun
{
public:
    // Receives each output entry of the run, in order.
    using Sink = std::function<void(const CString& entry)>;
    // What the name checks found, counted as they report it (a syntax error is the run's result).
    struct Findings
    {
        int nRedeclared = 0; // a name declared again in reach of its first declaration
        int nUndeclared = 0; // a name used without a declaration in reach
    };

    // The run reads the text (kept by reference: it must outlive the run) and reports to the sink.
    APlSqlCheckRun(const CString& text, Sink sink);

    // ---- Input (the scanner's YY_INPUT) ----
    // Copies up to nMax bytes of the text from the read position into pBuffer; 0 at the end.
    size_t ReadInput(char* pBuffer, size_t nMax);

    // ---- Position and line text (the scanner's rules) ----
    // Line number and column base 1, empty line text.
    void ResetCheckPosition();
    void NextLine() { ++m_nLine; }
    // A plain line feed: the next line starts with an empty line text.
    void StartLine();
    void AppendLineText(const char* pText, size_t nLength)
    {
        m_strLineText.Append(pText, static_cast<int>(nLength));
    }
    // The text of the scanner's last match (empty at the end of the input).
    void SetTokenText(const char* pText, size_t nLength)
    {
        m_strTokenText = CString(pText, static_cast<int>(nLength));
    }
    // Keeps the text of a name token and returns its number, the token's semantic value.
    int AddName(const char* pText, size_t nLength);
    // The text of a name token by its number; empty for a value that is none.
    CString GetName(int nName) const;
    int GetLine() const { return m_nLine; }
    const CString& GetLineText() const { return m_strLineText; }

    // ---- Reports ----
    // One entry: "%s: %s" with the line text and the message.
    void ReportCheckMessage(const CString& message);
    // An error at the current position; the message itself is not shown: the entry names the
    // line number and the column, 1 + the length of the line text - the length of the token text.
    void ReportCheckError(const CString& message);

    // ---- Name checks ----
    // Adds a declaration (kinds of APlSqlSymbol) unless declaring is off; a name already declared
    // (for procedures and functions: declared with another kind only) is reported instead.
    void DeclareName(CString name, int nKind);
    // Reports a name that is not declared, unless checking is off, the name is empty or it is a
    // bind variable (starts with ":").
    void CheckNameUse(CString name);
    // TRUE when a symbol has the name and, unless nKind is 0, the kind.
    BOOL FindName(const CString& name, int nKind) const;
    void OpenScope() { ++m_nScopeLevel; }
    // Drops the symbols of the current scope level and lowers the level by one.
    void LeaveScope();
    // The first word of the line text (split at blanks and tabs); the name a variable
    // declaration declares.
    CString GetFirstWordOfLine() const;

    BOOL IsDeclaring() const { return m_bDeclaring; }
    void SetDeclaring(BOOL bOn) { m_bDeclaring = bOn; }
    BOOL IsChecking() const { return m_bChecking; }
    void SetChecking(BOOL bOn) { m_bChecking = bOn; }
    // The saved checking flag of a body (body slot) and of a statement (statement slot); each one
    // value, not a stack.
    void SaveCheckingForBody() { m_bBodySlot = m_bChecking; }
    void RestoreCheckingOfBody() { m_bChecking = m_bBodySlot; }
    void SaveCheckingForStatement() { m_bStatementSlot = m_bChecking; }
    void RestoreCheckingOfStatement() { m_bChecking = m_bStatementSlot; }
    // The name of the record type being declared (its fields are not declared).
    void SetRecordName(const CString& name) { m_strRecordName = name; }
    const CString& GetRecordName() const { return m_strRecordName; }

    const std::vector<APlSqlSymbol>& GetSymbols() const { return m_symbols; }
    int GetScopeLevel() const { return m_nScopeLevel; }
    const Findings& GetFindings() const { return m_findings; }

private:
    const CString& m_text;
    size_t m_nReadPos = 0;
    Sink m_sink;

    int m_nLine = 1;
    CString m_strLineText;        // the current line as far as scanned, without comments and literals
    CString m_strTokenText;       // the scanner's last match
    std::vector<CString> m_names; // the texts of the name tokens, by their semantic value

    std::vector<APlSqlSymbol> m_symbols;
    int m_nScopeLevel = 0;
    BOOL m_bDeclaring = TRUE;
    BOOL m_bChecking = FALSE;
    BOOL m_bBodySlot = FALSE;
    BOOL m_bStatementSlot = FALSE;
    CString m_strRecordName;
    Findings m_findings;
};
