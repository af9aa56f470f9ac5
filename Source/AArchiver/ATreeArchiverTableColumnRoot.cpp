// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTableColumnRoot — its row of the node kit and its listing of
// each column once.
#include "AArchiver/ATreeArchiverTableColumnRoot.h"

#include "AAnalytic/ATreeAnalyticElement.h"
#include "AClassRegistrar.h"

#include <set>

// Lists the columns of one archived table as child nodes, with a count that matches the list. The
// list statement returns a name once per archive file holding it, so ReadListing drops the repeats
// as rows arrive, while the count statement does the same with DISTINCT. The statement yields
// columns 0 to 4; the domain text added during the read becomes column 5, which the child node
// takes as its last stored parameter.
IMPLEMENT_DYNCREATE(ATreeArchiverTableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverTableColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// The columns of the table's archive files in their order there; a column named by several files
// comes once per file, and the listing keeps its first row. The count counts each name once.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverTableColumnRoot", .nElementType = 1108,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 5389, .nImage = 249,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT c.name, \t   d.type, \t   c.length, \t   c.scale, \t   c.domainid FROM   sds_repository.sds_table at, "
                              "\t   sds_repository.sds_file af, \t   sds_repository.sds_file_col ac, \t   system.tables t, \t   "
                              "system.schemas s, \t   system.columns c, \t   system.datatypes d WHERE  at.schemaname = '%s' AND    "
                              "at.tablename = '%s' AND    at.tableid = af.tableid AND    af.fileid = ac.fileid AND    at.schemaname = "
                              "s.name AND    at.tablename = t.name AND    s.schemaid = t.schemaid  AND    t.tableid = c.tableid AND    "
                              "c.datatype = d.datatype AND    c.name = ac.name ORDER BY ac.colid",
                  .pszCount = "SELECT COUNT(DISTINCT c.name) FROM   sds_repository.sds_table at, \t   sds_repository.sds_file af, \t   "
                               "sds_repository.sds_file_col ac, \t   system.tables t, \t   system.schemas s, \t   system.columns c, \t   "
                               "system.datatypes d WHERE  at.schemaname = '%s' AND    at.tablename = '%s' AND    at.tableid = af.tableid "
                               "AND    af.fileid = ac.fileid AND    at.schemaname = s.name AND    at.tablename = t.name AND    s.schemaid "
                               "= t.schemaid  AND    t.tableid = c.tableid AND    c.datatype = d.datatype AND    c.name = ac.name",
                  .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeArchiverTableColumn",
                  .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(5)},
                  .pfnChildTakesRow = ATreeAnalyticElement::NameColumnFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeArchiverTableColumnRoot::ATreeArchiverTableColumnRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeArchiverTableColumnRoot::ATreeArchiverTableColumnRoot(const CString* pSchema, const CString* pTable)
{
    // The order matters: parameter 0 fills at.schemaname and parameter 1 at.tablename in both
    // statements.
    InitializeNode(kRow, {pSchema, pTable});
}

// Puts a filter in front of the caller's sink and leaves the reading, the result and the error
// text to ReadWithDomainNames.
int ATreeArchiverTableColumnRoot::ReadListing(AConnection* pConnection, const CString& statement,
                                              int nColumns, const CatalogueCancelCheck& cancelRequested,
                                              const CatalogueRowSink& sink, CString& error)
{
    // Local, so each read starts with no names; a set kept between reads would make a second
    // listing come out empty.
    std::set<CString> seen;
    return ATreeAnalyticElement::ReadWithDomainNames(
        pConnection, statement, nColumns, cancelRequested,
        [&](const CatalogueRow& row)
        {
            CString name = row.empty() ? CString() : row[0];
            // Only the key is trimmed, so "ID" and "ID  " count as one name, while the row itself
            // is passed on unchanged.
            name.TrimRight();
            // A repeat answers true without reaching the sink, so reading goes on; a new name
            // returns the sink's own answer. For ID, NAME, ID the sink gets the first two rows,
            // and the order by colid is kept.
            return !seen.insert(name).second || sink(row);
        },
        error);
}
