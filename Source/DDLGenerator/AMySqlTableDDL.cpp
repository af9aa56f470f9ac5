// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlTableDDL keeps what the extract run needs.
#include "DDLGenerator/AMySqlTableDDL.h"

IMPLEMENT_DYNAMIC(AMySqlTableDDL, CObject)

AMySqlTableDDL::AMySqlTableDDL(AConnection* pConnection, const CString& first, const CString& second)
    : m_pConnection(pConnection), m_strFirst(first), m_strSecond(second)
{
}
