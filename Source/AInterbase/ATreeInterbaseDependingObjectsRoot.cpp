// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDependingObjectsRoot — its row of the node kit and the
// dependency kind table of both dependency folders.
#include "AInterbase/ATreeInterbaseDependingObjectsRoot.h"

#include "AClassRegistrar.h"
#include "AInterbase/ATreeInterbaseException.h"
#include "AInterbase/ATreeInterbaseIndex.h"
#include "AInterbase/ATreeInterbaseProcedure.h"
#include "AInterbase/ATreeInterbaseTable.h"
#include "AInterbase/ATreeInterbaseTrigger.h"
#include "AInterbase/ATreeInterbaseView.h"
#include "DBUtilities/AInterbaseUtil.h"

#include <cstring>

// Lists the objects that depend on a given object and makes a node of the fitting class for each
// kind it knows. A row passes through two steps: DependencyWork trims the type name and adds a
// system flag while the rows are read, then NewDependencyNode turns the finished three values into
// a node. Both steps consult the same kind table, so they agree on what a type name means. Under a
// domain the list and count statements are replaced by ones over table columns, while the row
// steps stay the same.
IMPLEMENT_DYNCREATE(ATreeInterbaseDependingObjectsRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseDependingObjectsRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseDependingObjectsRoot", .nElementType = 520, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 588, .nIconId = 855, .nImage = 118, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT DISTINCT dep.rdb$dependent_name,        typ.rdb$type_name FROM   RDB$DEPENDENCIES dep, rdb$types typ WHERE  dep.rdb$dependent_type = typ.rdb$type AND    dep.rdb$depended_on_name = '%s' AND    typ.rdb$field_name = 'RDB$OBJECT_TYPE' ",
                  .pszCount = "SELECT COUNT(DISTINCT(rdb$dependent_name)) FROM   RDB$DEPENDENCIES dep, rdb$types typ WHERE  dep.rdb$dependent_type = typ.rdb$type AND    dep.rdb$depended_on_name = '%s' AND    typ.rdb$field_name = 'RDB$OBJECT_TYPE' ",
                  .fill = {1}, .nColumns = 2},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
constexpr const char* kDomainList = "SELECT DISTINCT rdb$relation_name,                 'RELATION' FROM   "
                                    "RDB$RELATION_FIELDS WHERE  RDB$FIELD_SOURCE = '%s'";
// Must count what kDomainList lists: distinct table names, so a table with three columns of the
// domain counts once. The list gives the fixed text RELATION as its second column, which lets its
// rows pass through the kind table like the others.
constexpr const char* kDomainCount =
    "SELECT COUNT(DISTINCT(rdb$relation_name)) FROM   RDB$RELATION_FIELDS WHERE  RDB$FIELD_SOURCE = '%s'";
constexpr int kDomainType = 507;

// One kind of the kind table: its type name, where its system flag is looked up (none for a view).
struct DependencyKind
{
    const char* pszTypeName;
    // Null means that no flag is looked up; pszKeyColumn is not read then.
    const char* pszFlagTable;
    const char* pszKeyColumn;
    ATreeElement* (*pfnNewNode)(const CString& schema, const CString& name, const CString& flag);
};
// Serves the node classes whose constructor takes schema, name and system flag as pointers.
template <class TNode>
ATreeElement* NewFlagged(const CString& schema, const CString& name, const CString& flag)
{
    return new TNode(&schema, &name, &flag);
}
// A view's constructor is called without a flag, so the third argument exists to match the
// function pointer type.
ATreeElement* NewView(const CString& schema, const CString& name, const CString&)
{
    return new ATreeInterbaseView(&schema, &name);
}
// A type name has to be written here just as it arrives after trimming, since the comparison is
// exact. A further kind needs one more entry, with NewFlagged if its class takes the same three
// pointers.
const DependencyKind kKinds[] = {
    {"RELATION", "RDB$RELATIONS", "RDB$RELATION_NAME", NewFlagged<ATreeInterbaseTable>},
    {"VIEW", nullptr, nullptr, NewView},
    {"TRIGGER", "RDB$TRIGGERS", "RDB$TRIGGER_NAME", NewFlagged<ATreeInterbaseTrigger>},
    {"PROCEDURE", "RDB$PROCEDURES", "RDB$PROCEDURE_NAME", NewFlagged<ATreeInterbaseProcedure>},
    {"EXCEPTION", "RDB$EXCEPTIONS", "RDB$EXCEPTION_NAME", NewFlagged<ATreeInterbaseException>},
    {"INDEX", "rdb$indices", "RDB$INDEX_NAME", NewFlagged<ATreeInterbaseIndex>},
};
// The kind of a type name (right-trimmed, compared exactly); null for one that makes no node.
const DependencyKind* FindKind(const CString& typeName)
{
    for (const DependencyKind& kind : kKinds)
        if (typeName == kind.pszTypeName)
            return &kind;
    return nullptr;
}
// The statement written anew from a format with the folder's object.
ATreeInterbaseElement::ListingWork Rewritten(ATreeInterbaseElement::ListingWork work, const char* pszFormat,
                                             const CString& object)
{
    // Overwrites the statement prepared from the folder's row just before it runs. The object name
    // is captured by copy because the work is returned and used after the caller's string is gone;
    // the format is a constant and can be kept as a pointer.
    work.fnBeforeList = [pszFormat, object](AConnection*, CString& statement)
    { statement.Format(pszFormat, AInterbaseUtil::Literal(object).GetString()); };
    return work;
}
} // namespace

ATreeInterbaseDependingObjectsRoot::ATreeInterbaseDependingObjectsRoot(const CString* pSchema,
                                                                       const CString* pObject)
{
    InitializeNode(kRow, {pSchema, pObject});
}

BOOL ATreeInterbaseDependingObjectsRoot::IsUnderDomain()
{
    // A folder without a parent counts as not under a domain and uses the RDB$DEPENDENCIES
    // statements.
    ATreeElement* pParent = GetParentElement();
    return pParent && pParent->GetElementType() == kDomainType;
}

CString ATreeInterbaseDependingObjectsRoot::GetSystemFlag(AConnection* pConnection, const char* pszTable,
                                                          const char* pszKeyColumn, const CString& name)
{
    CString statement;
    // Table and key column are inserted unquoted as identifiers and come from the constants of the
    // kind table; the object name is a value and goes through Literal.
    statement.Format("SELECT rdb$system_flag FROM   %s WHERE  %s = '%s'", pszTable, pszKeyColumn,
                     AInterbaseUtil::Literal(name).GetString());
    CatalogueRow row;
    // The row is checked for being empty before its first value is taken.
    return ReadOneRow(pConnection, statement, 1, row) && !row.empty() ? row[0] : CString();
}

ATreeInterbaseElement::ListingWork ATreeInterbaseDependingObjectsRoot::DependencyWork()
{
    ListingWork work;
    work.fnEachRow = [](AConnection* pConnection, CatalogueRow& row)
    {
        // A short row is passed on unchanged and later makes no node, because NewDependencyNode
        // asks for three values.
        if (row.size() < 2)
            return;
        // Trimming must come before FindKind: "TRIGGER   " would match no entry.
        row[1].TrimRight();
        const DependencyKind* pKind = FindKind(row[1]);
        // A third value is added in either case, empty for a view or an unknown kind. {NEW_CUST,
        // TRIGGER} with flag 0 in RDB$TRIGGERS becomes {NEW_CUST, TRIGGER, 0}. The look-up costs
        // one more statement per row of a flagged kind.
        row.push_back(pKind && pKind->pszFlagTable
                          ? GetSystemFlag(pConnection, pKind->pszFlagTable, pKind->pszKeyColumn, row[0])
                          : CString());
    };
    return work;
}

ATreeElement* ATreeInterbaseDependingObjectsRoot::NewDependencyNode(ATreeElement& folder,
                                                                    const std::vector<CString>& row)
{
    // The flag is read from value 2 below, so a row that DependencyWork has not completed is
    // refused here.
    const DependencyKind* pKind = row.size() >= 3 ? FindKind(row[1]) : nullptr;
    if (pKind == nullptr)
        return nullptr; // a kind without a node of its own (USER, a function, a package ...)
    ATreeElement* pNode = pKind->pfnNewNode(folder.GetSchema(), row[0], row[2]);
    pNode->SetName(row[0]);
    return pNode;
}

ATreeInterbaseElement::ListingWork ATreeInterbaseDependingObjectsRoot::GetListingWork()
{
    ListingWork work = DependencyWork();
    // The domain case changes the statement but keeps the work on the rows, so its tables get
    // their system flag too. GetCountWork has to make the same choice, or count and list would
    // answer different questions.
    return IsUnderDomain() ? Rewritten(std::move(work), kDomainList, GetObjectName()) : work;
}

ATreeInterbaseElement::ListingWork ATreeInterbaseDependingObjectsRoot::GetCountWork()
{
    // A count has no object rows to complete, so the work holds at most the rewriting of the
    // statement.
    return IsUnderDomain() ? Rewritten({}, kDomainCount, GetObjectName()) : ListingWork{};
}

void ATreeInterbaseDependingObjectsRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                               std::vector<ATreeElement*>& children)
{
    // The folder's row names no child class, so the kit's own version is not called. A null row or
    // an unknown kind adds nothing.
    if (pRow)
        if (ATreeElement* pNode = NewDependencyNode(*this, *pRow))
            children.push_back(pNode);
}
