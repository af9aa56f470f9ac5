// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: APlSqlSymbol, one declared name of the offline PL/SQL checker's symbol list
// (APlSqlCheckRun keeps the list; the name checks of the checker grammar fill and read it).
#pragma once

#include "core/CString.h"

class APlSqlSymbol
{
public:
    // The kinds of a declared name.
    enum Kind
    {
        kPlainName = 0,
        kProcedure = 1,
        kFunction = 2,
        kCursor = 3
    };

    APlSqlSymbol(const CString& name, int nKind, int nScopeLevel)
        : m_strName(name), m_nKind(nKind), m_nScopeLevel(nScopeLevel)
    {
    }

    const CString& GetName() const { return m_strName; }
    int GetKind() const { return m_nKind; }
    int GetScopeLevel() const { return m_nScopeLevel; }
    // TRUE when the name is this symbol's, compared without regard to case.
    BOOL HasName(const CString& name) const;

private:
    CString m_strName; // as declared, leading blanks removed
    int m_nKind;       // a Kind
    int m_nScopeLevel; // the scope level at the declaration
};
