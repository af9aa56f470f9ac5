// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlIndexDDL keeps what the extract run needs.
#include "DDLGenerator/AMySqlIndexDDL.h"

IMPLEMENT_DYNAMIC(AMySqlIndexDDL, CObject)

AMySqlIndexDDL::AMySqlIndexDDL(AConnection* pConnection, const CString& first, const CString& second)
    : m_pConnection(pConnection), m_strFirst(first), m_strSecond(second)
{
}
