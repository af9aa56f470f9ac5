// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleLastSqlData, "Last executed SQL": the edit data of the Oracle session
// reports, which reads the pieces of the statement a session executed last (v$session and
// v$sqltext, in piece order) for the session id selected in the report's list, bound to ":1",
// and has them laid out on lines. It adds v$session and v$sqltext to its report's required
// objects. Made by the report that owns it. User-interface thread only.
#pragma once

#include "EditController/AEditPaneData.h"

class AOracleLastSqlData : public AEditPaneData
{
public:
    // pParent: the report whose first key column holds the session id; its connection is taken.
    explicit AOracleLastSqlData(APaneData* pParent);
    ~AOracleLastSqlData() override;

    static const char kStatement[];
};
