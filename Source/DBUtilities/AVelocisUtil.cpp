// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AVelocisUtil (see AVelocisUtil.h).
#include "DBUtilities/AVelocisUtil.h"

#include "DBUtilities/AStatementRunner.h"
#include "Base/QuoteIdentifier.h"

// Turns what a Velocis server reports into what the tree needs: user rows are tallied block by
// block as the statement runner delivers them, names are made fit for statements, and catalogue
// texts become column labels. Counting leaves the choice of rows to IsListedUser, and nothing is
// kept between calls.
int AVelocisUtil::GetUserCount(AConnection* pConnection, const std::function<BOOL()>& fnCancelRequested)
{
    if (pConnection == nullptr)
        return 0;
    AStatementRunner runner(pConnection, kShowUsers, 3);
    runner.SetCancelCheck(fnCancelRequested);
    int nUsers = 0;
    const AStatementRunner::End end = runner.Run(
        [&nUsers](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
                if (!row.empty() && IsListedUser(row[0]))
                    ++nUsers;
            return true;
        });
    // A run that breaks off leaves a partial tally in nUsers, so any end but kDone gives 0.
    return end == AStatementRunner::kDone ? nUsers : 0;
}

BOOL AVelocisUtil::IsListedUser(const CString& name)
{
    return name != "guest";
}

CString AVelocisUtil::QuoteName(const CString& name)
{
    return QuoteUnlessOrdinary(name, 'A', 'Z', true);
}

CString AVelocisUtil::FormatColumnLabel(const CString& name, const CString& type, const CString& size,
                                        const CString& precision, const CString& scale)
{
    // Size decides first: "20" gives "NAME CHAR(20)" even when a scale is present, while "0" with
    // precision "10" and scale "2" gives "PRICE DECIMAL(10,2)".
    const bool bNoSize = size == "0" || size.IsEmpty();
    CString label;
    if (bNoSize && scale.IsEmpty())
        label.Format("%s %s", name.GetString(), type.GetString());
    else if (!bNoSize)
        label.Format("%s %s(%s)", name.GetString(), type.GetString(), size.GetString());
    else
        label.Format("%s %s(%s,%s)", name.GetString(), type.GetString(), precision.GetString(),
                     scale.GetString());
    return label;
}

FARPROC GetKernelProcByOrdinal(int nOrdinal)
{
    (void)nOrdinal;
    return nullptr;
}
