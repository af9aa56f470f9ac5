// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AOracleLastSqlData, the last executed statement of a session (see
// AOracleLastSqlData.h).
#include "EditController/AOracleLastSqlData.h"

#include "Kernel/AOracleCursor.h"

#include "core/StringTable.h"

namespace
{
constexpr UINT kName = 1563; // "Last executed SQL"
constexpr int kIcon = 5269;
} // namespace

const char AOracleLastSqlData::kStatement[] =
    "SELECT sql_text FROM v$session, v$sqltext WHERE v$session.sql_hash_value = v$sqltext.hash_value AND "
    "v$session.sql_address = v$sqltext.address AND sid = :1 ORDER BY sid, v$sqltext.piece ASC";

AOracleLastSqlData::AOracleLastSqlData(APaneData* pParent)
{
    APaneData::Reset();
    SetOwner(pParent);
    SetStatement(kStatement);
    SetTitle(AfxLoadText(kName));
    SetDescription(AfxLoadText(kName));
    SetIcon(kIcon);
    SetOwnedByView(FALSE);
    SetCursor(new AOracleCursor());
    SetConnection(pParent ? pParent->GetConnection() : nullptr);
    SetFormatFlag(TRUE);
    SetParameterFlag(TRUE);
    AddObjectName("v$session");
    AddObjectName("v$sqltext");
}

AOracleLastSqlData::~AOracleLastSqlData() = default;
