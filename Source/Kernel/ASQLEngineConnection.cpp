// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the local SQLite engine's connection, which only names the database file.
#include "Kernel/ASQLEngineConnection.h"

#include "Connection/AConnectionServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

CString ASQLEngineConnection::PrepareDatabaseFile()
{
    const CString path = GetDatabasePath();
    const int nSlash = path.ReverseFind('/');
    if (nSlash > 0)
        ::mkdir(path.Left(nSlash), 0700); // an existing folder stays as it is
    const int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return CString();
    ::fchmod(fd, 0600);
    ::close(fd);
    return path;
}
