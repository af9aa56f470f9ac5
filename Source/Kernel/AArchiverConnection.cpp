// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the SAND Searchable Archiver connection: the Analytic one with kind 10.
#include "Kernel/AArchiverConnection.h"

AArchiverConnection::AArchiverConnection()
{
    SetKindValues(DBKIND_ARCHIVER, "Sand Searchable Archiv", 1100, 30, 5384, 229);
}

AArchiverConnection::~AArchiverConnection() = default;
