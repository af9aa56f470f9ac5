// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewColumnRoot — its row of the node kit (the block of a view's
// column folder) and the column labels.
#include "AOracle/ATreeOracleViewColumnRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleViewColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleViewColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// The list's columns.
enum : size_t
{
    kName,
    kType,
    kLength,
    kNullable,
    kColumns,
};

void NameColumn(ATreeElement& child, const std::vector<CString>& row)
{
    child.SetName(ATreeOracleViewColumnRoot::ColumnLabel(row));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleViewColumnRoot",
    .nElementType = ATreeOracleViewColumnRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 162, .nImage = 18, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT column_name, data_type, data_length, nullable FROM   all_tab_columns WHERE  owner "
                             "= '%s' AND    table_name = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   all_tab_columns WHERE  owner = '%s' AND    table_name = '%s'",
                  .fill = {0, 1}, .nColumns = kColumns, .pszChildClass = "ATreeOracleViewColumn",
                  .childParameters = {Row::Own(0), Row::Own(1)}, .nNameColumn = Row::kNone,
                  .pfnChildTakesRow = NameColumn},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleViewColumnRoot::ATreeOracleViewColumnRoot(const CString* pSchema, const CString* pViewName)
{
    InitializeNode(kRow, {pSchema, pViewName});
}

CString ATreeOracleViewColumnRoot::ColumnLabel(const std::vector<CString>& row)
{
    CString type = CatalogueValue(row, kType);
    type.MakeLower();
    const CString length = CatalogueValue(row, kLength);
    CString size;
    if (length != "0" && !(length == "22" && type == "number"))
        size.Format("(%s)", length.GetString());
    CString label;
    label.Format("%s %s%s %s", CatalogueValue(row, kName).GetString(), type.GetString(), size.GetString(),
                 CatalogueValue(row, kNullable) != "Y" ? "not null" : "");
    return label;
}
