// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDataFiles — its rows of the node kit, one per picture pair of the
// file's status, and its drop.
#include "AOracle/ATreeOracleDataFiles.h"

#include "Windows/AClassRegistrar.h"
#include "Base/QuoteIdentifier.h"

// Shows a data file with pictures that depend on its status and builds the statement that drops
// it. The constructor starts from the plain row, since the status comes later through SetStatus;
// InsertIntoTree then picks the final row. The status therefore has to be set before the node is
// inserted, as SetStatus itself changes no picture.
IMPLEMENT_DYNCREATE(ATreeOracleDataFiles, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDataFiles);

namespace
{
// clang-format off
#define DATAFILE_ROW(ICON, IMAGE)                                                                                     \
    {.pszClassName = "ATreeOracleDataFiles", .nElementType = 183, .nMultiSelectCommands = 1024,                       \
     .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = ICON, .nImage = IMAGE, .nParameters = 3,           \
     .nRequiredParameters = 2,                                                                                        \
     .commands = {.menu = {{32843, 1243}, {32844, 1245}, {32845, 1247}}, .focus = {32843, 32844, 32845}},             \
     .newObject = {.nFormTemplate = 44, .nNewViewSyntax = 2}, /* OpenOracleDatafileTemplate: AOracleDatafileDlg */   \
     .object = {.bObject = TRUE, .nDropMessage = 5188, .bNameOnly = TRUE},                                            \
     .bExpandOnDoubleClick = TRUE}
// The three rows differ in icon and image alone; whatever else the macro sets is the same for each
// status, so a switch of row changes no command or drop setting.
const ATreeNodeRow kFileRow = DATAFILE_ROW(282, 65);
const ATreeNodeRow kRecoverRow = DATAFILE_ROW(5205, 163);
const ATreeNodeRow kOfflineRow = DATAFILE_ROW(5206, 164);
#undef DATAFILE_ROW
// clang-format on
} // namespace

ATreeOracleDataFiles::ATreeOracleDataFiles(const CString* pSchema, const CString* pFileName,
                                           const CString* pTablespace)
{
    // The tablespace is the one optional parameter of the three, so without it the list is passed
    // shorter instead of with a null third entry.
    if (pTablespace)
        InitializeNode(kFileRow, {pSchema, pFileName, pTablespace});
    else
        InitializeNode(kFileRow, {pSchema, pFileName});
}

BOOL ATreeOracleDataFiles::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The row changes, the stored parameters stay.
    InitializeNode(m_strStatus == "RECOVER" ? kRecoverRow
                                            : (m_strStatus == "OFFLINE" ? kOfflineRow : kFileRow));
    // The base insert comes last, so that it already finds the row with the right pictures.
    return ATreeOracleElement::InsertIntoTree(pTree, pParent);
}

CString ATreeOracleDataFiles::DropStatement()
{
    CString file = GetObjectName(), statement;
    // Without the doubling, a quote in the file name would end the literal early: it's.dbf becomes
    // 'it''s.dbf' in the statement.
    file.Replace("'", "''");
    statement.Format("ALTER TABLESPACE %s DROP DATAFILE '%s'",
                     QuoteIdentifier(GetConnection(), GetTablespace()).GetString(), file.GetString());
    return statement;
}
