// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: ASQLEngineConnection, the program's own small SQLite databases ("wc" for word
// completion, "dba" for the user's DBA queries) below <data folder>/SQLEngine, behind the common
// connection interface. It holds only the database name; each cursor opens the file itself.
#pragma once

#include "Connection/AConnection.h"

class ASQLEngineConnection : public AConnection
{
public:
    ASQLEngineConnection();

    // Stores the name as the database name and the server text; the file is not touched. The
    // flag has no effect. Returns TRUE.
    int connect(CString* pDatabaseName, int bFlag = 0);
    int disconnect() override;
    void display_error() override;

    const CString& GetDatabaseName() const { return m_strDatabase; }
    // <data folder>/SQLEngine/<database name>.
    CString GetDatabasePath();
    // The database file, made (with its folder) when missing, readable and writable by its owner
    // only: what the program keeps there is the user's (the words typed, the DBA statements). An
    // existing file or folder stays as it is. Its path; empty when it cannot be made.
    CString PrepareDatabaseFile();

private:
    CString m_strDatabase;
};
