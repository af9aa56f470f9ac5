// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: APlSqlSymbol, a declared name of the offline PL/SQL checker (see the header).
#include "Grammars/APlSqlSymbol.h"

BOOL APlSqlSymbol::HasName(const CString& name) const
{
    return m_strName.CompareNoCase(name) == 0;
}
