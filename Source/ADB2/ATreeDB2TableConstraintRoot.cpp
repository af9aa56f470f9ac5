// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableConstraintRoot — its row of the node kit.
#include "ADB2/ATreeDB2TableConstraintRoot.h"

#include "AClassRegistrar.h"
#include "ADB2/ATreeDB2TableForeignKey.h"
#include "ADB2/ATreeDB2TablePrimaryKey.h"
#include "ADB2/ATreeDB2TableUniqueKey.h"

// Lists the keys of one table by running three statements in one listing, since the row's own list
// statement covers type 'P' alone. ReadListing marks the rows of each statement with a tag, and
// MakeCatalogueChildren reads that tag to choose the node class. The row names no child class for
// that reason. Tags and branches must therefore change together.
IMPLEMENT_DYNCREATE(ATreeDB2TableConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableConstraintRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableConstraintRoot", .nElementType = 831, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 681,
    .nIconId = 5392, .nImage = 252, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT constname FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type = 'P'",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type IN ('P', 'U', 'F')",
                  .fill = {0, 1}},
    .commands = {.focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
constexpr const char* kUniqueKeys =
    "SELECT constname FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type = 'U'";
// A constraint row has a single type, so the three lists never overlap and add up to the row's IN
// ('P', 'U', 'F') count: 1 primary, 2 unique and 3 foreign keys give 6.
constexpr const char* kForeignKeys =
    "SELECT constname FROM   syscat.tabconst WHERE  tabschema = '%s' AND    tabname = '%s' AND    type = 'F'";
// The tags of the three statements' rows.
const char* const kPrimary = "\x01P";
const char* const kUnique = "\x01U";
const char* const kForeign = "\x01F";
} // namespace

ATreeDB2TableConstraintRoot::ATreeDB2TableConstraintRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}

int ATreeDB2TableConstraintRoot::ReadListing(AConnection* pConnection, const CString& statement, int,
                                             const CatalogueCancelCheck& cancelRequested,
                                             const CatalogueRowSink& sink, CString& error)
{
    // The order of the entries is the order of the children. The primary statement is passed on as
    // received, while the other two still hold their %s marks and go through CatalogueStatement
    // first.
    return ReadTagged({{kPrimary, statement, 1},
                       {kUnique, CatalogueStatement(kUniqueKeys), 1},
                       {kForeign, CatalogueStatement(kForeignKeys), 1}},
                      pConnection, cancelRequested, sink, error);
}

void ATreeDB2TableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                        std::vector<ATreeElement*>& children)
{
    // A usable row is the tag followed by constname, hence two texts; a null or shorter row adds
    // no child.
    if (pRow == nullptr || pRow->size() < 2)
        return;
    const CString schema = GetSchema(), table = GetObjectName(), &constraint = (*pRow)[1];
    // The last branch takes every tag other than the primary and unique ones, so a further kind of
    // key needs its own test before it.
    ATreeElement* pKey = nullptr;
    if ((*pRow)[0] == kPrimary)
        pKey = new ATreeDB2TablePrimaryKey(&schema, &constraint, &table);
    else if ((*pRow)[0] == kUnique)
        pKey = new ATreeDB2TableUniqueKey(&schema, &constraint, &table);
    else
        pKey = new ATreeDB2TableForeignKey(&schema, &constraint, &table);
    pKey->SetName(constraint);
    children.push_back(pKey);
}
