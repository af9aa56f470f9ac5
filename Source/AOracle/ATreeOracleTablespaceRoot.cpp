// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespaceRoot — its row of the node kit and the status read per tablespace.
#include "AOracle/ATreeOracleTablespaceRoot.h"

#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleTablespaceDDL.h"
#include "Kernel/AOracleConnection.h"

namespace
{
using Row = ATreeNodeRow;
// The login may read what extract-all reads.
BOOL CanReadTablespaces(ATreeElement& node)
{
    return AOracleUtil().CanReadDbaTablespaces(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTablespaceRoot", .nElementType = 180, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 682, .nIconId = 276, .nImage = 64,
    .expansion = {.pszList = "SELECT tablespace_name FROM   sys.dba_tablespaces ORDER BY 1",
                  .pszCount = "SELECT COUNT(tablespace_name) tablespace_name FROM   sys.dba_tablespaces",
                  .pszChildClass = "ATreeOracleTablespace",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 1231}},
                 .focus = {32843, 32910, 32909}, .pfnAccess = CanReadTablespaces, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 43, .nNewViewSyntax = 2}, // OpenOracleTablespaceTemplate: AOracleTablespaceDlg
    .extract = {.pszList = "SELECT tablespace_name " "FROM   sys.dba_tablespaces " "ORDER BY tablespace_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleTablespaceDDL>},
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOracleTablespaceRoot::ExpandWithStatus}};
// clang-format on

CString StatusStatement(const CString& tablespace)
{
    CString name = tablespace, statement;
    // A quote inside the name is doubled so that it doesn't end the SQL literal: O'X is sent as
    // 'O''X'.
    name.Replace("'", "''");
    statement.Format("SELECT status FROM   dba_tablespaces WHERE  tablespace_name = '%s'", name.GetString());
    return statement;
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleTablespaceRoot, kRow)

void ATreeOracleTablespaceRoot::ExpandWithStatus(ATreeElement& node)
{
    // The wrapped reader supplies the second column, which childParameters takes as
    // Row::Column(1); the list statement itself selects only the name.
    node.ExpandFromCatalogue(WithStatus(node.Reader(ATreeRead::List)));
}

ATreeElement::CatalogueReader ATreeOracleTablespaceRoot::WithStatus(const CatalogueReader& read)
{
    // The reader is captured by copy, because the returned function may run after the reference
    // parameter is gone.
    return [read](AConnection* pConnection, const CString& statement, int nColumns,
                  const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink, CString& error)
    {
        // The rows are buffered so that the status statements start only after the list has been
        // read to its end, not from within its row callback.
        std::vector<CatalogueRow> rows;
        const int nRead = read(
            pConnection, statement, nColumns, cancelRequested,
            [&rows](const CatalogueRow& row)
            {
                rows.push_back(row);
                return true;
            },
            error);
        // A failed or cancelled list returns its own code, and the sink has received no row by
        // then.
        if (nRead != kReadDone)
            return nRead;
        for (CatalogueRow& row : rows)
        {
            // The check may be an empty function, so it is tested before it is called. Rows
            // already given to the sink are not taken back on a cancel.
            if (cancelRequested && cancelRequested())
                return static_cast<int>(kReadCanceled);
            CString status;
            bool bFirst = true;
            const int nStatus = read(
                pConnection, StatusStatement(row.empty() ? CString() : row[0]), 1, cancelRequested,
                [&](const CatalogueRow& statusRow)
                {
                    // Only the first row returned counts. Without a row the status stays empty,
                    // and the tablespace is still passed on.
                    if (bFirst && !statusRow.empty())
                        status = statusRow[0];
                    bFirst = false;
                    return true;
                },
                error);
            // The same error string went to this read, so its text reaches the caller along with
            // the code.
            if (nStatus != kReadDone)
                return nStatus;
            // A row {"USERS"} becomes {"USERS", "ONLINE"}, which puts the status at index 1.
            row.push_back(status);
            // A sink that returns false ends the loop early, saving the remaining status
            // statements, and the result is still kReadDone.
            if (!sink(row))
                break;
        }
        return static_cast<int>(kReadDone);
    };
}
