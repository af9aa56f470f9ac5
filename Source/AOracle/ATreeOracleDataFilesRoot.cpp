// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDataFilesRoot — its row of the node kit, the status read per file and
// the children's labels.
#include "AOracle/ATreeOracleDataFilesRoot.h"

#include "AOracle/ATreeOracleDataFiles.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Services/ATreeHost.h"
#include "Kernel/AOracleConnection.h"

namespace
{
using Row = ATreeNodeRow;

// The list's columns, and the one the status read adds to each row.
enum : size_t
{
    kFileName,
    kSize,
    kListColumns,
    kStatus = kListColumns,
};

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDataFilesRoot", .nElementType = 182, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 587, .nIconId = 282, .nImage = 65,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT file_name,        ROUND((bytes/1024/1024), 0) FROM SYS.DBA_DATA_FILES WHERE tablespace_name = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM SYS.DBA_DATA_FILES WHERE tablespace_name = '%s'", .fill = {1},
                  .nColumns = kListColumns, .pszChildClass = "ATreeOracleDataFiles",
                  .childParameters = {Row::Own(0), Row::Column(kFileName), Row::Own(1)}},
    .commands = {.menu = {{32843, 1243}}, .focus = {32910, 32909, 32843}},
    .newObject = {.nFormTemplate = 44, .nNewViewSyntax = 2}, // OpenOracleDatafileTemplate: AOracleDatafileDlg
    .bExpandOnDoubleClick = TRUE, .hooks = {.pfnPrepareRead = ATreeOracleDataFilesRoot::ReadFileStatus}};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleDataFilesRoot, kRow)

void ATreeOracleDataFilesRoot::ReadFileStatus(ATreeElement&, ATreeRead eRead, AStatementRunner& runner)
{
    // The active node (the folder, which the expansion has selected) decides whether the files'
    // status is read.
    ATreeHost* pWorkBar = WorkBar();
    ATreeElement* pActive = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    auto* pStatusConnection = dynamic_cast<AOracleConnection*>(pActive ? pActive->GetConnection() : nullptr);
    // On the worker, while the list is open on the same connection.
    AddListingRowStep(eRead, runner,
                      [pStatusConnection](CatalogueRow& row)
                      {
                          row.resize(kListColumns);
                          row.push_back(pStatusConnection ? AOracleUtil().GetDatafileStatus(pStatusConnection,
                                                                                            row[kFileName])
                                                          : CString());
                      });
}

void ATreeOracleDataFilesRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                     std::vector<ATreeElement*>& children)
{
    ATreeOracleElement::MakeCatalogueChildren(pRow, nRow, children);
    auto* pFile = pRow && !children.empty() ? dynamic_cast<ATreeOracleDataFiles*>(children.back()) : nullptr;
    if (pFile == nullptr)
        return;
    CString size = CatalogueValue(*pRow, kSize);
    size.Trim();
    if (size.IsEmpty())
        size = "0";
    CString label;
    label.Format("%s (%s MB)", CatalogueValue(*pRow, kFileName).GetString(), size.GetString());
    pFile->SetName(label);
    const CString status = CatalogueValue(*pRow, kStatus);
    pFile->SetStatus(&status);
}
