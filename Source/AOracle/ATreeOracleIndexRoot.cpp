// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleIndexRoot — its two rows of the node kit (through sys.all_indexes and
// through sys.dba_indexes), the test of the dba view and the children's names.
#include "AOracle/ATreeOracleIndexRoot.h"

#include "Windows/AClassRegistrar.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AOracleIndexDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleIndexRoot);

namespace
{
using Row = ATreeNodeRow;

// "<index> (Unique) on <table owner>.<table>"; a non-unique index has an empty middle part.
void NameIndex(ATreeElement& child, const std::vector<CString>& row)
{
    // Four values are read below; a shorter row leaves the child's name untouched. The fifth
    // column, the index type, is not part of the name but goes to the child as a stored parameter.
    if (row.size() < 4)
        return;
    CString name;
    // The row EMP_PK, UNIQUE, SCOTT, EMP becomes "EMP_PK (Unique) on SCOTT.EMP". This is display
    // text only: the child's statements use the bare index name from its stored parameter 1.
    name.Format("%s %s on %s.%s", row[0].GetString(), row[1] == "UNIQUE" ? "(Unique)" : "",
                row[2].GetString(), row[3].GetString());
    child.SetName(name);
}

// clang-format off
#define INDEX_FOLDER_ROW(VIEW)                                                                                      \
    {.pszClassName = "ATreeOracleIndexRoot", .nElementType = 108, .nMultiSelectCommands = 1024, .bFolder = TRUE,   \
     .nSchemaParameter = 0, .nLabel = 387, .nIconId = 155, .nImage = 11, .nParameters = 1, .nRequiredParameters = 1,\
     .expansion = {.pszList = "SELECT index_name,        uniqueness,        table_owner,        table_name,       " \
                              "  index_type FROM   sys." VIEW " WHERE  owner = '%s' ORDER BY index_name",           \
                   .pszCount = "SELECT COUNT(1) FROM   sys." VIEW " WHERE  owner = '%s' ", .fill = {0},             \
                   .nColumns = 5, .pszChildClass = "ATreeOracleIndex",                                              \
                   .childParameters = {Row::Own(0), Row::Column(0), Row::Column(4)}, .pfnChildTakesRow = NameIndex},\
     .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 605}}, .focus = {32843, 32910, 32909, 32846}},\
     .newObject = {.nFormTemplate = 13}, /* CTarvikApp::OpenOracleIndexTemplate: AOracleIndexDlg */                 \
     .extract = {.pszList = "SELECT index_name " "FROM   sys.all_indexes " "WHERE  owner = '%s' " "ORDER BY index_name", \
                 .pfnNewGenerator = Row::NewGenerator<AOracleIndexDDL>},                                            \
     .bExpandOnDoubleClick = TRUE, .hooks = {.pfnCount = ATreeOracleIndexRoot::CountThroughReadableView}}
// Both rows carry the count hook, so each later count can choose again and go back to the other
// view.
const ATreeNodeRow kAllRow = INDEX_FOLDER_ROW("all_indexes");
const ATreeNodeRow kDbaRow = INDEX_FOLDER_ROW("dba_indexes");
#undef INDEX_FOLDER_ROW
// clang-format on
} // namespace

ATreeOracleIndexRoot::ATreeOracleIndexRoot(const CString* pSchema)
{
    // Starts on the all_indexes row, in step with m_bDba being FALSE until a count has tested the
    // dba view.
    InitializeNode(kAllRow, {pSchema});
}

BOOL ATreeOracleIndexRoot::CanReadDbaIndexes()
{
    // The statement is taken from kDbaRow by name, not from the node's current row, which may be
    // the all_indexes one at this point.
    AStatementRunner runner(GetConnection(), CatalogueStatement(kDbaRow.expansion.pszCount));
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    // Any outcome but kDone counts as not readable, whatever the cause, and sends the folder to
    // sys.all_indexes. The number fetched is dropped; the folder's own count comes from
    // CountFromCatalogue.
    return runner.ReadFirstRow(row) == AStatementRunner::kDone;
}

int ATreeOracleIndexRoot::CountThroughReadableView(ATreeElement& node)
{
    // The cast is unchecked and relies on the hook standing only in the two rows of this class.
    auto& folder = static_cast<ATreeOracleIndexRoot&>(node);
    // When one of these conditions fails, the flag and the row keep what an earlier count chose,
    // or the constructor's choice if there was none.
    if (IsChildCheckOn() && !folder.IsFilterActive() && folder.GetConnection())
    {
        // The flag and the row change together, because IsDbaMode reports the flag while the
        // statements come from the row.
        folder.m_bDba = folder.CanReadDbaIndexes();
        // The row changes, the stored parameters stay.
        folder.InitializeNode(folder.m_bDba ? kDbaRow : kAllRow);
    }
    // Must follow the choice above, so that the count reads the same view that the listing will
    // use.
    return folder.CountFromCatalogue(folder.Reader(ATreeRead::Count));
}
