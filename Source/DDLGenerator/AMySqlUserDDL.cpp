// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AMySqlUserDDL keeps what the extract run needs.
#include "DDLGenerator/AMySqlUserDDL.h"

IMPLEMENT_DYNAMIC(AMySqlUserDDL, CObject)

AMySqlUserDDL::AMySqlUserDDL(AConnection* pConnection, const CString& first, const CString& second)
    : m_pConnection(pConnection), m_strFirst(first), m_strSecond(second)
{
}
