// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: the rows of the root's nine folders and of the nodes each lists, in the root's
// order (see ATreeInterbaseFolders.h), and the index's table.
#include "AInterbase/ATreeInterbaseFolders.h"

#include "AInterbase/ATreeInterbaseRows.h"
#include "DBUtilities/AInterbaseUtil.h"

namespace
{
using E = ATreeInterbaseRows;
using Row = ATreeNodeRow;

// clang-format off
// Domains: every row of RDB$FIELDS in name order; "Add object" only sets create mode.
constexpr ATreeNodeRow kDomainRoot = [] {
    ATreeNodeRow row = E::RootFolder("ATreeInterbaseDomainRoot", 506, 516, 360, 84, {.pszList = "select RDB$FIELD_NAME, rdb$system_flag from RDB$FIELDS order by RDB$FIELD_NAME", .pszCount = "SELECT COUNT(*) FROM  rdb$fields ", .nColumns = 2, .pszChildClass = "ATreeInterbaseDomain", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
    row.commands = {.menu = {{32843, 0}}, .focus = {32843}};
    return row;
}();
constexpr ATreeNodeRow kDomain = E::WithFolders(E::Flagged("ATreeInterbaseDomain", 507, 360, 84, 361, 85, E::IsSystemDomain), "ATreeInterbaseDependingObjectsRoot");

// Tables: every relation without a view source, system tables included, in name order.
constexpr ATreeNodeRow kTableRoot = E::RootFolder("ATreeInterbaseTableRoot", 501, 520, 420, 93, {.pszList = "SELECT RDB$RELATION_NAME, RDB$SYSTEM_FLAG FROM RDB$RELATIONS WHERE (RDB$VIEW_SOURCE IS NULL) ORDER BY RDB$RELATION_NAME ASC", .pszCount = "SELECT COUNT(*) from RDB$RELATIONS where (RDB$VIEW_SOURCE is NULL)", .nColumns = 2, .pszChildClass = "ATreeInterbaseTable", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
constexpr ATreeNodeRow kTable = [] {
    ATreeNodeRow row = E::Flagged("ATreeInterbaseTable", 502, 420, 93, 358, 82);
    row.folders = {.apszClasses = {"ATreeInterbaseTableColumnRoot", "ATreeInterbaseTableIndexRoot",
                                   "ATreeInterbaseConstraintsRoot", "ATreeInterbaseDependingObjectsRoot",
                                   "ATreeInterbaseDependsOnRoot"},
                   .parameters = {Row::Own(0), Row::Own(1)}};
    return E::WithBrowseData(row);
}();

// Indexes: every index of the database, system ones included, each handed its table.
constexpr ATreeNodeRow kIndexRoot = E::RootFolder("ATreeInterbaseIndexRoot", 503, 387, 424, 98, {.pszList = "SELECT RDB$INDEX_NAME,RDB$RELATION_NAME, RDB$SYSTEM_FLAG from rdb$indices", .pszCount = "SELECT COUNT(*) FROM   rdb$indices", .nColumns = 3, .pszChildClass = "ATreeInterbaseIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(2)}, .pfnChildTakesRow = ATreeInterbaseIndex::TakeRelationFromRow});
constexpr ATreeNodeRow kIndex = [] {
    ATreeNodeRow row = E::Flagged("ATreeInterbaseIndex", 504, 424, 98, 359, 83);
    row.expansion = {.pszList = "SELECT RDB$FIELD_NAME FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position", .fill = {1}, .pszChildClass = "ATreeInterbaseIndexColumn", .childParameters = {Row::Own(0), Row::Own(1)}, .nNameColumn = 1};
    row.hooks.pfnPrepareRead = ATreeInterbaseIndex::ReadColumnsOfTable;
    return row;
}();
constexpr ATreeNodeRow kIndexColumn = [] {
    ATreeNodeRow row = E::Named("ATreeInterbaseIndexColumn", 522, 425, 96);
    row.bFolder = TRUE;
    return row;
}();

// Views: every relation with a view source, in name order.
constexpr ATreeNodeRow kViewRoot = E::RootFolder("ATreeInterbaseViewRoot", 508, 522, 827, 105, {.pszList = "select RDB$RELATION_NAME from RDB$RELATIONS where not (RDB$VIEW_SOURCE is NULL) order by RDB$RELATION_NAME ASC", .pszCount = "SELECT COUNT(*) from RDB$RELATIONS where not (RDB$VIEW_SOURCE is NULL)", .nColumns = 1, .pszChildClass = "ATreeInterbaseView", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kView = E::WithBrowseData(E::WithFolders(E::Named("ATreeInterbaseView", 509, 827, 105), "ATreeInterbaseDependingObjectsRoot", "ATreeInterbaseDependsOnRoot"));

// Procedures: every stored procedure, system ones included, in name order.
constexpr ATreeNodeRow kProcedureRoot = E::RootFolder("ATreeInterbaseProcedureRoot", 510, 518, 828, 106, {.pszList = "select rdb$procedure_name, RDB$SYSTEM_FLAG from rdb$procedures order by RDB$PROCEDURE_NAME ASC", .pszCount = "SELECT COUNT(*) FROM   rdb$procedures", .nColumns = 2, .pszChildClass = "ATreeInterbaseProcedure", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
constexpr ATreeNodeRow kProcedure = E::WithFolders(E::Flagged("ATreeInterbaseProcedure", 511, 828, 106, 362, 86), "ATreeInterbaseDependingObjectsRoot", "ATreeInterbaseDependsOnRoot");

// Triggers: every trigger of every table and the system triggers.
constexpr ATreeNodeRow kTriggerRoot = E::RootFolder("ATreeInterbaseTriggerRoot", 512, 521, 829, 107, {.pszList = "SELECT rdb$trigger_name,        rdb$system_flag FROM   rdb$triggers ", .pszCount = "SELECT COUNT(*) FROM   rdb$triggers", .nColumns = 2, .pszChildClass = "ATreeInterbaseTrigger", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
constexpr ATreeNodeRow kTrigger = E::WithFolders(E::Flagged("ATreeInterbaseTrigger", 513, 829, 107, 363, 87), "ATreeInterbaseDependsOnRoot");

// Generators: every generator.
constexpr ATreeNodeRow kGeneratorRoot = E::RootFolder("ATreeInterbaseGeneratorRoot", 514, 517, 830, 108, {.pszList = "select rdb$generator_name, rdb$system_flag from rdb$generators", .pszCount = "SELECT COUNT(*) FROM   rdb$generators ", .nColumns = 2, .pszChildClass = "ATreeInterbaseGenerator", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
constexpr ATreeNodeRow kGenerator = E::WithFolders(E::Flagged("ATreeInterbaseGenerator", 515, 830, 108, 364, 88), "ATreeInterbaseDependingObjectsRoot");

// Exceptions: every exception in name order.
constexpr ATreeNodeRow kExceptionRoot = E::RootFolder("ATreeInterbaseExceptionRoot", 534, 887, 866, 128, {.pszList = "SELECT rdb$exception_name,        rdb$system_flag FROM   rdb$exceptions ORDER BY rdb$exception_name ", .pszCount = "SELECT COUNT(1) FROM   RDB$EXCEPTIONS", .nColumns = 2, .pszChildClass = "ATreeInterbaseException", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
constexpr ATreeNodeRow kException = E::WithFolders(E::Flagged("ATreeInterbaseException", 535, 866, 128, 867, 129), "ATreeInterbaseDependingObjectsRoot");

// Roles: every role with its system flag.
constexpr ATreeNodeRow kRoleRoot = E::RootFolder("ATreeInterbaseRoleRoot", 518, 742, 740, 99, {.pszList = "select RDB$ROLE_NAME, RDB$SYSTEM_FLAG from RDB$ROLES", .pszCount = "SELECT COUNT(*) FROM  RDB$ROLES ", .nColumns = 2, .pszChildClass = "ATreeInterbaseRole", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
constexpr ATreeNodeRow kRole = E::Flagged("ATreeInterbaseRole", 519, 740, 99, 831, 109);
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeInterbaseDomainRoot, kDomainRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseDomain, kDomain)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseIndexRoot, kIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseIndex, kIndex)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseIndexColumn, kIndexColumn)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseView, kView)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseProcedureRoot, kProcedureRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseProcedure, kProcedure)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseTriggerRoot, kTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseTrigger, kTrigger)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseGeneratorRoot, kGeneratorRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseGenerator, kGenerator)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseExceptionRoot, kExceptionRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseException, kException)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseRoleRoot, kRoleRoot)
TARVIK_TREE_NODE_DEFINE(ATreeInterbaseRole, kRole)

void ATreeInterbaseIndex::SetRelationName(const CString& relation)
{
    // The name without its padding, copied once (a short name needs no room of its own).
    const CString& whole = relation;
    int nLength = whole.GetLength();
    auto blank = [](char c)
    { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (nLength > 0 && blank(whole[nLength - 1]))
        --nLength;
    m_pRelation->str().assign(whole.GetString(), static_cast<size_t>(nLength));
}

void ATreeInterbaseIndex::TakeRelationFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (auto* pIndex = dynamic_cast<ATreeInterbaseIndex*>(&child); pIndex && row.size() > 1)
        pIndex->SetRelationName(row[1]);
}

ATreeElement* ATreeInterbaseIndex::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    ATreeElement* pCopy = ATreeInterbaseElement::Clone(pNewParent, pConnection);
    if (auto* pIndex = dynamic_cast<ATreeInterbaseIndex*>(pCopy))
        pIndex->SetRelationName(GetRelationName());
    return pCopy;
}

void ATreeInterbaseIndex::ReadColumnsOfTable(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    auto* pIndex = dynamic_cast<ATreeInterbaseIndex*>(&node);
    if (pIndex == nullptr || eRead != ATreeRead::List)
        return;
    ATreeInterbaseRows::ListingWork work;
    work.fnBeforeList =
        [pRelation = pIndex->m_pRelation, index = node.StoredValue(1)](AConnection* pConnection, CString&)
    {
        if (pRelation->IsEmpty())
            *pRelation = AInterbaseUtil().GetIndexTable(pConnection, index);
    };
    work.fnEachRow = [pRelation = pIndex->m_pRelation](AConnection* pConnection, CatalogueRow& row)
    { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, *pRelation, row[0])); };
    ATreeInterbaseElement::AddWork(runner, node.GetConnection(), std::move(work));
}
