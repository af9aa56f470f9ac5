// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLIndex — its row of the node kit.
#include "AMSSQL/ATreeMSSQLIndex.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTableColumn.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(ATreeMSSQLIndex, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLIndex);

namespace
{
using Row = ATreeNodeRow;
// The key columns: name, type name, length, precision, scale and nullable flag.
#define MSSQL_INDEX_COLUMNS                                                                                  \
    "SELECT sc.name,        st.name,        sc.length,        sc.xprec,        sc.scale,        "            \
    "sc.isnullable FROM   sysindexes si, \t    sysindexkeys sk, \t    syscolumns sc,        systypes st "    \
    "WHERE  si.name = '%s' AND    si.indid = sk.indid AND    si.id    = sk.id AND    sk.colid = sc.colid "   \
    "AND    sc.xtype = st.xtype AND    st.name <> 'userdef' AND    st.name <> 'sysname' AND    sc.id = "     \
    "si.id"
// Of every index of the name, for an index whose table is not known.
constexpr const char* kAnyTables = MSSQL_INDEX_COLUMNS;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLIndex", .nElementType = 702, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5218, .nImage = 176, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = MSSQL_INDEX_COLUMNS " AND    si.id IN (SELECT id FROM   sysobjects WHERE  name = '%s')",
                  .fill = {1, 2}, .nColumns = 6, .pszChildClass = "ATreeMSSQLTableColumn",
                  .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = ATreeMSSQLTableColumn::NameWithDefinition},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLIndex::ATreeMSSQLIndex(const CString* pDatabase, const CString* pIndex, const CString* pTable)
{
    InitializeNode(kRow, {pDatabase, pIndex, pTable});
}

CString ATreeMSSQLIndex::Label(const CString& name, const CString& status)
{
    CString trimmed = status;
    trimmed.Trim();
    const long nStatus = std::strtol(trimmed, nullptr, 10);
    return (nStatus & (0x2 | 0x800 | 0x1000)) != 0 ? name + " (Unique)" : name;
}

ATreeElement::CatalogueReader ATreeMSSQLIndex::Reader()
{
    return ReaderForTable(2, kAnyTables);
}
