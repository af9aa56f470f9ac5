// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the local SQLite engine's connection, which only names the database file.
#include "Kernel/ASQLEngineConnection.h"

#include "Connection/AConnectionServices.h"

ASQLEngineConnection::ASQLEngineConnection() = default;

int ASQLEngineConnection::connect(CString* pDatabaseName, int)
{
    m_strDatabase = pDatabaseName ? *pDatabaseName : CString();
    m_strServer = m_strDatabase;
    return TRUE;
}

int ASQLEngineConnection::disconnect()
{
    return 0;
}

void ASQLEngineConnection::display_error() {}

CString ASQLEngineConnection::GetDatabasePath()
{
    CString path;
    path.Format("%s/SQLEngine/%s", AConnectionServices::GetXMLPath(), m_strServer);
    return path;
}
