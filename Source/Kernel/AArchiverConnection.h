// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: AArchiverConnection (database kind 10), one session with a SAND Searchable
// Archiver. The same session as AAnalyticConnection with the kind's own numbers; its clone is an
// AAnalyticConnection.
#pragma once

#include "Kernel/AAnalyticConnection.h"

class AArchiverConnection : public AAnalyticConnection
{
public:
    // Kind 10, engine name "Sand Searchable Archiv" and the kind's numbers.
    AArchiverConnection();
    ~AArchiverConnection() override;
};
