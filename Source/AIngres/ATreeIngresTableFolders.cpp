// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: the rows of a table's three folders and of the nodes each lists, in the table's
// order, and the five statements of the constraints (see ATreeIngresTableFolders.h).
#include "AIngres/ATreeIngresTableFolders.h"

#include "AIngres/ATreeIngresRows.h"
#include "DBUtilities/AStatementRunner.h"

#include <cstdlib>
#include <iterator>

namespace
{
using E = ATreeIngresRows;
using Row = ATreeNodeRow;

// Each statement's text, its count and the class of its rows' nodes, in the order of the list;
// the table fills the first "%s", the owner the second.
struct ConstraintStatement
{
    const char* pszList;
    const char* pszCount;
    ATreeElement* (*pfnNew)(const CString& schema, const CString& name);
};
template <class T> ATreeElement* NewConstraint(const CString& schema, const CString& name)
{
    const CString empty;
    return new T(&schema, &name, &empty);
}
// clang-format off
constexpr ConstraintStatement kStatements[] = {
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'P' AND    schema_name = '%s'",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'P' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTablePrimary>},
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'U' AND    schema_name = '%s'",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND constraint_type = 'U' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTableUnique>},
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'R' AND    schema_name = '%s'",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND constraint_type = 'R' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTableForeign>},
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'C' AND    schema_name = '%s' ORDER BY 1",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND constraint_type = 'C' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTableCheck>},
    {"SELECT 'Integrity ' + CHAR (integrity_number) FROM   iiintegrities WHERE  table_name = '%s' AND    table_owner = '%s' ORDER BY integrity_number",
     "SELECT COUNT(1) FROM   iiintegrities WHERE  table_name = '%s' AND    table_owner = '%s'",
     NewConstraint<ATreeIngresTableIntegrity>},
};

// Columns: the table's columns in their order, labelled with their definition.
constexpr ATreeNodeRow kTableColumnRoot = E::TableFolder("ATreeIngresTableColumnRoot", 913, 383, 5345, 215, {.pszList = "SELECT column_name,        column_datatype,        column_length,        column_nulls FROM   iicolumns WHERE  table_name = '%s' AND    table_owner = '%s' ORDER BY column_sequence", .pszCount = "SELECT COUNT(1) FROM   iicolumns WHERE  table_name = '%s' AND    table_owner = '%s'", .fill = {1, 0}, .nColumns = 4, .pszChildClass = "ATreeIngresTableColumn", .childParameters = {Row::Own(0), Row::Column(0), Row::kNone}, .pfnChildTakesRow = E::NameByDefinition});
constexpr ATreeNodeRow kTableColumn = E::TableObject("ATreeIngresTableColumn", 914, 5345, 215);

// Constraints: the five statements' nodes, in order (ExpandFiveStatements), counted by their five counts.
constexpr ATreeNodeRow kTableConstraintRoot = [] {
    ATreeNodeRow row = E::TableFolder("ATreeIngresTableConstraintRoot", 915, 681, 5346, 216, {.pszList = kStatements[0].pszList, .pszCount = kStatements[0].pszCount, .fill = {1, 0}});
    row.hooks = {.pfnExpand = ATreeIngresTableConstraintRoot::ExpandFiveStatements, .pfnCount = ATreeIngresTableConstraintRoot::CountFiveStatements};
    return row;
}();
constexpr ATreeNodeRow kTablePrimary = E::KeyObject("ATreeIngresTablePrimary", 924, 5352, 222);
constexpr ATreeNodeRow kTableUnique = E::KeyObject("ATreeIngresTableUnique", 925, 5353, 223);
constexpr ATreeNodeRow kTableForeign = E::KeyObject("ATreeIngresTableForeign", 922, 5350, 220);
constexpr ATreeNodeRow kTableCheck = E::TableObject("ATreeIngresTableCheck", 919, 5347, 217);
constexpr ATreeNodeRow kTableIntegrity = E::TableObject("ATreeIngresTableIntegrity", 923, 5351, 221);
constexpr ATreeNodeRow kTableConstraint = E::TableObject("ATreeIngresTableConstraint", 914, 5345, 215);
// The reference nodes of a project.
constexpr ATreeNodeRow kReference = E::ReferenceNode("ATreeIngresTableConstraintReference", 920, 5348, 218, 4);
constexpr ATreeNodeRow kReferenceBy = [] {
    ATreeNodeRow row = E::ReferenceNode("ATreeIngresTableConstraintReferenceBy", 921, 5349, 219, 3);
    row.nMultiSelectCommands = ATreeElement::kMultiExtract;
    return row;
}();

// Index: the indexes on the table.
constexpr ATreeNodeRow kTableIndexRoot = E::TableFolder("ATreeIngresTableIndexRoot", 917, 1299, 5341, 211, {.pszList = "SELECT index_name,        index_owner FROM   iiindexes WHERE  base_name = '%s' AND    base_owner = '%s' ORDER BY index_name", .pszCount = "SELECT COUNT(1) FROM   iiindexes WHERE  base_name = '%s' AND    base_owner = '%s'", .fill = {1, 0}, .nColumns = 2, .pszChildClass = "ATreeIngresIndex", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}});
// clang-format on

// The first value of a count statement read through the kit's reader (the Ingres cursor shows a
// failure's text); 0 when it failed, and then *pFailed TRUE.
int CountOf(ATreeElement& node, const CString& statement, BOOL* pFailed)
{
    CString first, error;
    BOOL bFirst = TRUE;
    const int nRead = node.ReadCatalogue(
        ATreeRead::Count, statement, 1, AStatementRunner::TakeEscapeKey,
        [&](const ATreeElement::CatalogueRow& row)
        {
            if (bFirst && !row.empty())
                first = row[0];
            bFirst = FALSE;
            return true;
        },
        error);
    *pFailed = nRead != ATreeElement::kReadDone;
    if (nRead != ATreeElement::kReadDone)
        return 0;
    first.Trim();
    return std::atoi(first);
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeIngresTableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableColumn, kTableColumn)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableConstraintRoot, kTableConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTablePrimary, kTablePrimary)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableUnique, kTableUnique)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableForeign, kTableForeign)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableCheck, kTableCheck)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableIntegrity, kTableIntegrity)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableConstraint, kTableConstraint)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableConstraintReference, kReference)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableConstraintReferenceBy, kReferenceBy)
TARVIK_TREE_NODE_DEFINE(ATreeIngresTableIndexRoot, kTableIndexRoot)

void ATreeIngresTableConstraintRoot::ExpandFiveStatements(ATreeElement& node)
{
    auto& folder = static_cast<ATreeIngresTableConstraintRoot&>(node);
    folder.ExpandFromCatalogue(
        [&folder](AConnection*, const CString&, int, const CatalogueCancelCheck& cancelRequested,
                  const CatalogueRowSink& sink, CString& error)
        {
            int& nStatement = folder.m_nStatement;
            for (nStatement = 0; nStatement < static_cast<int>(std::size(kStatements)); ++nStatement)
            {
                const int nRead = folder.ReadCatalogue(
                    ATreeRead::List, folder.CatalogueStatement(kStatements[nStatement].pszList), 1,
                    cancelRequested, sink, error);
                if (nRead != kReadDone)
                    return nRead;
            }
            return static_cast<int>(kReadDone);
        });
}

int ATreeIngresTableConstraintRoot::CountFiveStatements(ATreeElement& node)
{
    if (!IsChildCheckOn() || node.IsFilterActive() || node.GetConnection() == nullptr)
        return -1;
    int nCount = 0;
    for (const ConstraintStatement& statement : kStatements)
    {
        BOOL bFailed = FALSE;
        const int n = CountOf(node, node.CatalogueStatement(statement.pszCount), &bFailed);
        if (bFailed)
            return 0;
        nCount += n;
    }
    return nCount;
}

void ATreeIngresTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                           std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->empty() || m_nStatement >= static_cast<int>(std::size(kStatements)))
        return;
    ATreeElement* pChild = kStatements[m_nStatement].pfnNew(GetSchema(), pRow->front());
    pChild->SetName(pRow->front());
    children.push_back(pChild);
}

BOOL ATreeIngresTableConstraintReference::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    SetObjectName(GetName());
    return ATreeIngresElement::InsertIntoTree(pTree, pParent);
}

BOOL ATreeIngresTableConstraintReferenceBy::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    SetObjectName(GetName());
    return ATreeIngresElement::InsertIntoTree(pTree, pParent);
}
