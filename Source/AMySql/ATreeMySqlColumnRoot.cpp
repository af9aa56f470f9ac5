// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlColumnRoot — its row of the node kit.
#include "AMySql/ATreeMySqlColumnRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMySqlColumnRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlColumnRoot);

namespace
{
using Row = ATreeNodeRow;
CString QuoteName(AConnection*, const CString& name)
{
    return ATreeMySqlElement::Quoted(name);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlColumnRoot", .nElementType = 305, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 422, .nImage = 95, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "DESCRIBE %s", .bCountListRows = TRUE, .fill = {1}, .pfnFill = QuoteName, .nColumns = 6,
                  .pszChildClass = "ATreeMySqlColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .nNameColumn = 6},
    .commands = {.focus = {32848}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlColumnRoot::ATreeMySqlColumnRoot(const CString* pDatabase, const CString* pTable)
{
    InitializeNode(kRow, {pDatabase, pTable});
}

std::function<void(ATreeElement::CatalogueRow& row)> ATreeMySqlColumnRoot::RowWork() const
{
    return [](CatalogueRow& row)
    {
        row.resize(7);
        CString nullable = row[2];
        nullable.Trim();
        row[6].Format("%s %s %s %s", row[0].GetString(), row[1].GetString(),
                      nullable == "YES" ? "" : "not null", "");
    };
}
