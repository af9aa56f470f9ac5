// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: the rows of a table's five folders and of what each lists, the dependency
// folders and their kind table (see ATreeInterbaseTableFolders.h).
#include "AInterbase/ATreeInterbaseTableFolders.h"

#include "AInterbase/ATreeInterbaseFolders.h"
#include "AInterbase/ATreeInterbaseRows.h"
#include "DBUtilities/AInterbaseUtil.h"

namespace
{
using E = ATreeInterbaseRows;
using Row = ATreeNodeRow;

// clang-format off
// Columns: the table's columns in position order, each labelled with its declaration (column 3).
constexpr ATreeNodeRow kTableColumnRoot = [] {
    ATreeNodeRow row = E::ObjectFolder("ATreeInterbaseTableColumnRoot", 516, 383, 425, 96, {.pszList = "SELECT rf.rdb$field_name,        rf.rdb$field_source,        rf.rdb$null_flag FROM   RDB$RELATION_FIELDS rf WHERE  rf.rdb$relation_name = '%s' ORDER BY rdb$field_position", .pszCount = "SELECT COUNT(*) FROM   RDB$RELATION_FIELDS WHERE  rdb$relation_name = '%s'", .fill = {1}, .nColumns = 3, .pszChildClass = "ATreeInterbaseTableColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .nNameColumn = 3});
    // The statement fetches columns 0 to 2 while nNameColumn is 3, so the label depends on this
    // hook adding one value to each row.
    row.hooks.pfnPrepareRead = E::LabelColumnsOfTable;
    return row;
}();
constexpr ATreeNodeRow kTableColumn = E::Named("ATreeInterbaseTableColumn", 517, 425, 96);

// Indexes: the table's indexes, each handed its table.
constexpr ATreeNodeRow kTableIndexRoot = E::ObjectFolder("ATreeInterbaseTableIndexRoot", 505, 387, 424, 98, {.pszList = "SELECT RDB$INDEX_NAME, RDB$RELATION_NAME, RDB$SYSTEM_FLAG FROM   rdb$indices WHERE  RDB$RELATION_NAME = '%s'", .pszCount = "SELECT COUNT(*) FROM   rdb$indices WHERE  RDB$RELATION_NAME = '%s'", .fill = {1}, .nColumns = 3, .pszChildClass = "ATreeInterbaseIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(2)}, .pfnChildTakesRow = ATreeInterbaseIndex::TakeRelationFromRow});

// Constraints: the four constraint folders, without a statement.
constexpr ATreeNodeRow kConstraintsRoot = [] {
    // The empty braces stand for an expansion without a list or count statement; the children come
    // from the folders set next.
    ATreeNodeRow row = E::ObjectFolder("ATreeInterbaseConstraintsRoot", 523, 681, 858, 120, {});
    // Each of the four folders gets this folder's schema and table as its own parameters 0 and 1.
    row.folders = {.apszClasses = {"ATreeInterbasePrimaryKeyRoot", "ATreeInterbaseUniqueConstraintRoot",
                                   "ATreeInterbaseForeignConstraintRoot", "ATreeInterbaseCheckConstraintRoot"},
                   .parameters = {Row::Own(0), Row::Own(1)}};
    return row;
}();

// Dependent Objects: the objects depending on the object, their kinds in rdb$types.
constexpr ATreeNodeRow kDependingObjectsRoot = [] {
    // No child class is named because it differs from row to row: MakeCatalogueChildren picks it
    // from the type name in column 1. The two fetched columns become three once DependencyWork has
    // added the system flag.
    ATreeNodeRow row = E::ObjectFolder("ATreeInterbaseDependingObjectsRoot", 520, 588, 855, 118, {.pszList = "SELECT DISTINCT dep.rdb$dependent_name,        typ.rdb$type_name FROM   RDB$DEPENDENCIES dep, rdb$types typ WHERE  dep.rdb$dependent_type = typ.rdb$type AND    dep.rdb$depended_on_name = '%s' AND    typ.rdb$field_name = 'RDB$OBJECT_TYPE' ", .pszCount = "SELECT COUNT(DISTINCT(rdb$dependent_name)) FROM   RDB$DEPENDENCIES dep, rdb$types typ WHERE  dep.rdb$dependent_type = typ.rdb$type AND    dep.rdb$depended_on_name = '%s' AND    typ.rdb$field_name = 'RDB$OBJECT_TYPE' ", .fill = {1}, .nColumns = 2});
    row.hooks.pfnPrepareRead = ATreeInterbaseDependingObjectsRoot::ReadDependents;
    return row;
}();
// The constant 'RELATION' gives these rows the same shape, name then type, as the rows from
// RDB$DEPENDENCIES, so the same row work and kind table serve both. DISTINCT matters here: a table
// with two columns of the domain is listed once.
constexpr const char* kDomainList = "SELECT DISTINCT rdb$relation_name,                 'RELATION' FROM   "
                                    "RDB$RELATION_FIELDS WHERE  RDB$FIELD_SOURCE = '%s'";
// Counts distinct table names to agree with the list: two columns of the domain in one table count
// as 1.
constexpr const char* kDomainCount =
    "SELECT COUNT(DISTINCT(rdb$relation_name)) FROM   RDB$RELATION_FIELDS WHERE  RDB$FIELD_SOURCE = '%s'";
// Element type that ReadDependents compares with the folder's parent to choose the domain
// statements.
constexpr int kDomainType = 507;

// Dependent On: the objects the object depends on. The type names are those of RDB$OBJECT_TYPE
// alone: another enumeration gives the same numbers other names.
constexpr ATreeNodeRow kDependsOnRoot = [] {
    // Column 0 is the object's name and column 1 its type name, the order that DependencyWork and
    // NewDependencyNode rely on.
    ATreeNodeRow row = E::ObjectFolder("ATreeInterbaseDependsOnRoot", 533, 589, 865, 127, {.pszList = "SELECT DISTINCT don.rdb$depended_on_name, \t    typ.rdb$type_name FROM   rdb$dependencies don, rdb$types typ WHERE  rdb$dependent_name = '%s' AND    don.rdb$depended_on_type = typ.rdb$type AND    typ.rdb$field_name = 'RDB$OBJECT_TYPE' ", .pszCount = "SELECT COUNT(DISTINCT rdb$depended_on_name) FROM   rdb$dependencies WHERE  rdb$dependent_name = '%s'", .fill = {1}, .nColumns = 2});
    row.hooks.pfnPrepareRead = ATreeInterbaseDependsOnRoot::ReadDependencies;
    return row;
}();
// clang-format on

// One kind of the kind table: its type name, where its system flag is looked up (none for a view).
struct DependencyKind
{
    // Must match the text in rdb$types letter for letter, since FindKind compares exactly.
    const char* pszTypeName;
    // Null means that no look-up is run and the flag stays empty.
    const char* pszFlagTable;
    // Set or null together with pszFlagTable, as both go into the same look-up statement.
    const char* pszKeyColumn;
    // Makes the node with new and hands the bare pointer to the caller.
    ATreeElement* (*pfnNewNode)(const CString& schema, const CString& name, const CString& flag);
};
// Gives the classes built from schema, name and flag one function signature, so that each can
// stand in the kind table.
template <class TNode>
ATreeElement* NewFlagged(const CString& schema, const CString& name, const CString& flag)
{
    return new TNode(&schema, &name, &flag);
}
// The flag is accepted only to fit the signature of pfnNewNode; a view's constructor is given just
// schema and name.
ATreeElement* NewView(const CString& schema, const CString& name, const CString&)
{
    return new ATreeInterbaseView(&schema, &name);
}
// Both the look-up on each row and the making of the node go through this table, so a new entry
// takes effect in both. An entry with a flag table needs its key column too.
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
    // "TRIGGER" followed by blanks would match nothing, which is why DependencyWork trims the type
    // name before it calls this.
    for (const DependencyKind& kind : kKinds)
        if (typeName == kind.pszTypeName)
            return &kind;
    return nullptr;
}
// The statement written anew from a format with the folder's object.
ATreeInterbaseElement::ListingWork Rewritten(ATreeInterbaseElement::ListingWork work, const char* pszFormat,
                                             const CString& object)
{
    // Sets only the step before the listing, so a per-row step already in the work is kept. The
    // object name is copied into the closure, while the format is held as a bare pointer and must
    // outlive the work; the domain formats are string literals and do.
    work.fnBeforeList = [pszFormat, object](AConnection*, CString& statement)
    { statement.Format(pszFormat, AInterbaseUtil::Literal(object).GetString()); };
    return work;
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeInterbaseTableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseTableColumn, kTableColumn)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseTableIndexRoot, kTableIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseConstraintsRoot, kConstraintsRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseDependingObjectsRoot, kDependingObjectsRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseDependsOnRoot, kDependsOnRoot)

CString ATreeInterbaseDependencyFolder::GetSystemFlag(AConnection* pConnection, const char* pszTable,
                                                      const char* pszKeyColumn, const CString& name)
{
    CString statement;
    // Table and key column are inserted as they stand, so they must be catalogue names such as
    // those in the kind table; only the object's name passes through Literal.
    statement.Format("SELECT rdb$system_flag FROM   %s WHERE  %s = '%s'", pszTable, pszKeyColumn,
                     AInterbaseUtil::Literal(name).GetString());
    CatalogueRow row;
    // The read runs first and row[0] is touched only if it succeeded and gave a value; otherwise
    // the flag is an empty string.
    return ATreeInterbaseRows::ReadOneRow(pConnection, statement, 1, row) && !row.empty() ? row[0]
                                                                                          : CString();
}

ATreeInterbaseElement::ListingWork ATreeInterbaseDependencyFolder::DependencyWork()
{
    ListingWork work;
    work.fnEachRow = [](AConnection* pConnection, CatalogueRow& row)
    {
        // A row without a type name is left as it is; with fewer than three values,
        // NewDependencyNode later makes no node from it.
        if (row.size() < 2)
            return;
        // Trimmed in place, so the second FindKind call, in NewDependencyNode, sees the trimmed
        // text as well.
        row[1].TrimRight();
        const DependencyKind* pKind = FindKind(row[1]);
        // One value is added whatever the kind, so index 2 exists for the node. A row {EMP,
        // RELATION} with flag 0 becomes {EMP, RELATION, 0}; a view or an unknown kind gets an
        // empty third value and costs no statement.
        row.push_back(pKind && pKind->pszFlagTable
                          ? GetSystemFlag(pConnection, pKind->pszFlagTable, pKind->pszKeyColumn, row[0])
                          : CString());
    };
    return work;
}

ATreeElement* ATreeInterbaseDependencyFolder::NewDependencyNode(ATreeElement& folder,
                                                                const std::vector<CString>& row)
{
    // The size is tested before the kind is looked up, so that row[1] here and row[2] below can be
    // read.
    const DependencyKind* pKind = row.size() >= 3 ? FindKind(row[1]) : nullptr;
    if (pKind == nullptr)
        return nullptr; // a kind without a node of its own (USER, a function, a package ...)
    // The schema is the folder's own, as the listing fetches only name and type.
    ATreeElement* pNode = pKind->pfnNewNode(folder.GetSchema(), row[0], row[2]);
    pNode->SetName(row[0]);
    return pNode;
}

void ATreeInterbaseDependencyFolder::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                           std::vector<ATreeElement*>& children)
{
    // A null row adds nothing, and a row adds at most one child, so the folder can show fewer
    // nodes than rows were listed.
    if (pRow)
        if (ATreeElement* pNode = NewDependencyNode(*this, *pRow))
            children.push_back(pNode);
}

void ATreeInterbaseDependingObjectsRoot::ReadDependents(ATreeElement& node, ATreeRead eRead,
                                                        AStatementRunner& runner)
{
    // The folder's own parameters do not tell what kind of object it belongs to, so the parent's
    // element type decides. Without a parent the ordinary statements apply.
    ATreeElement* pParent = node.GetParentElement();
    const BOOL bUnderDomain = pParent && pParent->GetElementType() == kDomainType;
    // Under a domain the list statement is replaced but the per-row work stays, since its rows
    // have the same two columns. The count is rewritten only under a domain, with no per-row step;
    // elsewhere no work is added and the row's own pszCount stands.
    if (eRead == ATreeRead::List)
        AddWork(runner, node.GetConnection(),
                bUnderDomain ? Rewritten(DependencyWork(), kDomainList, node.GetObjectName())
                             : DependencyWork());
    else if (eRead == ATreeRead::Count && bUnderDomain)
        AddWork(runner, node.GetConnection(), Rewritten({}, kDomainCount, node.GetObjectName()));
}

void ATreeInterbaseDependsOnRoot::ReadDependencies(ATreeElement& node, ATreeRead eRead,
                                                   AStatementRunner& runner)
{
    // A count needs no work of its own, as the row's pszCount serves for every kind of parent.
    if (eRead == ATreeRead::List)
        AddWork(runner, node.GetConnection(), DependencyWork());
}
