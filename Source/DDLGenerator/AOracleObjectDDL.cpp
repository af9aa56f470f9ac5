// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectDDL keeps what the extract run needs.
#include "DDLGenerator/AOracleObjectDDL.h"

IMPLEMENT_DYNAMIC(AOracleObjectDDL, CObject)

AOracleObjectDDL::AOracleObjectDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : m_pConnection(pConnection), m_strOwner(owner), m_strName(name)
{
}
