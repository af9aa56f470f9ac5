// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLArgumentRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLArgumentRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLArgumentRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLArgumentRoot);

namespace
{
using Row = ATreeNodeRow;
// Columns PROC_NAME, PARAMETER, DATA_TYPE and OUTPUT: the label.
void NameArgument(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 4)
        return;
    CString label;
    label.Format("%s %s %s", row[1].GetString(), row[3] == "NO" ? "IN" : "OUT", row[2].GetString());
    child.SetName(label);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLArgumentRoot", .nElementType = 732, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nLabel = 1381, .nIconId = 5232, .nImage = 178, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rtrim(convert(varchar (128), o.name)) + ' v.' + convert(varchar(5), c.number) PROC_NAME,   rtrim(c.name) PARAMETER,   rtrim(convert(varchar (50), d.type_name) + \t\t case when d.oledb_data_type = 129 /* DBTYPE_STR */ OR \t\t\t\t   d.oledb_data_type = 128 /* DBTYPE_BYTES */ \t\t\t  THEN '(' + convert(varchar (10), coalesce(d.column_size, c.length)) + ')'  \t\t\t  when d.oledb_data_type = 130 /* DBTYPE_WSTR */ \t\t\t  then '(' + convert(varchar(10), coalesce(d.column_size, c.length/2)) + ')' \t\t\t  else '' \t\t\t end \t\t ) DATA_TYPE,   case when c.isoutparam = 1 \t\tthen 'YES' \t\telse 'NO' \t\tend as OUTPUT \tFROM sysobjects o \t\tinner join sysobjects od on od.id=o.id \t\tleft outer join syscolumns c on o.id = c.id and o.type = 'P' \t\tleft outer join master.dbo.spt_provider_types d on c.xtype = d.ss_dtype \tWHERE c.length = case when d.fixlen > 0 then d.fixlen else c.length end \tAND   o.name = '%s' \tORDER BY o.name, c.number",
                  .pszCount = "SELECT COUNT(*) \tFROM sysobjects o \t\tinner join sysobjects od on od.id=o.id \t\tleft outer join syscolumns c on o.id = c.id and o.type = 'P' \t\tleft outer join master.dbo.spt_provider_types d on c.xtype = d.ss_dtype \tWHERE c.length = case when d.fixlen > 0 then d.fixlen else c.length end \tAND   o.name = '%s'",
                  .fill = {1}, .nColumns = 4, .pszChildClass = "ATreeMSSQLArgument", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = NameArgument},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLArgumentRoot::ATreeMSSQLArgumentRoot(const CString* pDatabase, const CString* pProcedure)
{
    InitializeNode(kRow, {pDatabase, pProcedure});
}
