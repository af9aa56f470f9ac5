// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectDDL, the base of the generators of one Oracle object's
// CREATE script and DROP statement. It keeps what the extract run needs (connection, owner and
// name); AOracleUtil's extract helpers make the generators and the extract list owns them.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AConnection;

class AOracleObjectDDL : public CObject
{
    DECLARE_DYNAMIC(AOracleObjectDDL)

public:
    AConnection* GetConnection() const { return m_pConnection; }
    const CString& GetOwner() const { return m_strOwner; }
    const CString& GetName() const { return m_strName; }

protected:
    // Keeps the connection (not owned) and the names for the extract run.
    AOracleObjectDDL(AConnection* pConnection, const CString& owner, const CString& name);

private:
    AConnection* m_pConnection;
    CString m_strOwner;
    CString m_strName;
};
