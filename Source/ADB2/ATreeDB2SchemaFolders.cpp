// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: the rows of a schema's eight folders and of the nodes each lists, in the schema's
// order, and of the Dependent On folder (see ATreeDB2SchemaFolders.h).
#include "ADB2/ATreeDB2SchemaFolders.h"

#include "ADB2/ATreeDB2Rows.h"

namespace
{
using E = ATreeDB2Rows;
using Row = ATreeNodeRow;

// clang-format off
// Tables: every table of the schema; a table opens into its four folders.
constexpr ATreeNodeRow kTableRoot = E::SchemaFolder("ATreeDB2TableRoot", 803, 520, 5256, 186, 676, E::OfSchema("SELECT tabname FROM   syscat.tables WHERE  tabschema = '%s'", "SELECT COUNT(1) FROM   syscat.tables WHERE  tabschema = '%s'", "ATreeDB2Table"));
constexpr ATreeNodeRow kTable = [] {
    ATreeNodeRow row = E::WithBrowseData(E::SchemaObject("ATreeDB2Table", 804, 5256, 186));
    row.folders = {.apszClasses = {"ATreeDB2TableColumnRoot", "ATreeDB2TableConstraintRoot", "ATreeDB2TableTriggerRoot", "ATreeDB2TableIndexRoot"}, .parameters = {Row::Own(0), Row::Own(1)}};
    row.object = {.bObject = TRUE, .pszDropPrefix = "DROP TABLE ", .nDropMessage = 5075};
    return row;
}();

// Triggers: the triggers of the trigger schema; each opens into Dependent On and drops itself.
constexpr ATreeNodeRow kTriggerRoot = E::SchemaFolder("ATreeDB2TriggerRoot", 803, 521, 5258, 188, 686, E::OfSchema("SELECT trigname FROM SYSCAT.triggers WHERE trigschema = '%s'", "SELECT COUNT(1) FROM SYSCAT.triggers WHERE trigschema = '%s'", "ATreeDB2Trigger"));
constexpr ATreeNodeRow kTrigger = [] {
    ATreeNodeRow row = E::WithDependentOn(E::SchemaObject("ATreeDB2Trigger", 804, 5258, 188));
    row.object = {.bObject = TRUE, .pszDropPrefix = "DROP TRIGGER ", .nDropMessage = 5068};
    return row;
}();

// Indexes: the indexes of the index schema, each with its own schema and labelled "<index schema>.<index name>".
constexpr ATreeNodeRow kIndexRoot = E::SchemaFolder("ATreeDB2IndexRoot", 807, 387, 5259, 189, 605, {.pszList = "SELECT indschema, indname FROM syscat.indexes WHERE indschema = '%s'", .pszCount = "SELECT COUNT(1) FROM syscat.indexes WHERE indschema = '%s'", .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeDB2Index", .childParameters = {Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = E::NameIndex});
constexpr ATreeNodeRow kIndex = E::WithDependentOn(E::SchemaObject("ATreeDB2Index", 804, 5259, 189));

// Views: the views of the schema; each opens into Dependent On and offers Browse data.
constexpr ATreeNodeRow kViewRoot = E::SchemaFolder("ATreeDB2ViewRoot", 805, 522, 5257, 187, 705, E::OfSchema("SELECT viewname FROM   syscat.views WHERE  viewschema ='%s'", "SELECT COUNT(1) FROM   syscat.views WHERE  viewschema ='%s'", "ATreeDB2View"));
constexpr ATreeNodeRow kView = E::WithBrowseData(E::WithDependentOn(E::SchemaObject("ATreeDB2View", 806, 5257, 187)));

// Sequences: the sequences of the schema; a sequence offers Extract objects.
constexpr ATreeNodeRow kSequenceRoot = [] {
    ATreeNodeRow row = E::SchemaFolder("ATreeDB2SequenceRoot", 827, 669, 5272, 198, 666, E::OfSchema("SELECT seqname FROM   sysibm.syssequences WHERE  seqschema = '%s'", "SELECT COUNT(1) FROM   sysibm.syssequences WHERE  seqschema = '%s'", "ATreeDB2Sequence"));
    row.nMultiSelectCommands = 1024;
    return row;
}();
constexpr ATreeNodeRow kSequence = [] {
    ATreeNodeRow row = E::SchemaObject("ATreeDB2Sequence", 828, 5272, 198);
    row.nMultiSelectCommands = 1024;
    row.commands.menu[0] = {32846, 0, Row::kNeedsConnection};
    return row;
}();

// Procedures: the procedures of the schema, leaves.
constexpr ATreeNodeRow kProcedureRoot = E::SchemaFolder("ATreeDB2ProcedureRoot", 821, 518, 5265, 195, 653, E::OfSchema("SELECT procname FROM   syscat.procedures WHERE  procschema = '%s'", "SELECT COUNT(1) FROM   syscat.procedures WHERE  procschema = '%s'", "ATreeDB2Procedure"));
constexpr ATreeNodeRow kProcedure = E::SchemaObject("ATreeDB2Procedure", 822, 5265, 195);

// Functions: the functions of the schema; each opens into Dependent On.
constexpr ATreeNodeRow kFunctionRoot = E::SchemaFolder("ATreeDB2FunctionRoot", 823, 602, 5266, 196, 599, E::OfSchema("SELECT funcname FROM   syscat.functions WHERE  funcschema = '%s'", "SELECT COUNT(1) FROM   syscat.functions WHERE  funcschema = '%s'", "ATreeDB2Function"));
constexpr ATreeNodeRow kFunction = E::WithDependentOn(E::SchemaObject("ATreeDB2Function", 824, 5266, 196));

// Packages: the packages of the schema, leaves.
constexpr ATreeNodeRow kPackageRoot = E::SchemaFolder("ATreeDB2PackageRoot", 825, 645, 5267, 197, 620, E::OfSchema("SELECT pkgname FROM   syscat.packages WHERE  pkgschema = '%s'", "SELECT COUNT(1) FROM   syscat.packages WHERE  pkgschema = '%s'", "ATreeDB2Package"));
constexpr ATreeNodeRow kPackage = E::SchemaObject("ATreeDB2Package", 826, 5267, 197);

// Dependent On: the base objects of the object in the five dependency catalogues, by type letter (MakeCatalogueChildren).
constexpr ATreeNodeRow kDependentOnRoot = E::TableFolder("ATreeDB2DependentOnRoot", 839, 589, 5399, 259, {.pszList = "SELECT bschema, bname, btype FROM syscat.viewdep WHERE  viewschema = '%s' AND viewname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.funcdep WHERE  funcschema = '%s' AND funcname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.indexdep WHERE  indschema = '%s' AND indname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.packagedep WHERE  pkgschema = '%s' AND pkgname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.trigdep WHERE  trigschema = '%s' AND trigname = '%s'", .fill = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, .nColumns = 3});
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeDB2TableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Table, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeDB2TriggerRoot, kTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Trigger, kTrigger)
TARVIK_TREE_NODE_DEFINE(ATreeDB2IndexRoot, kIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Index, kIndex)
TARVIK_TREE_NODE_DEFINE(ATreeDB2ViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2View, kView)
TARVIK_TREE_NODE_DEFINE(ATreeDB2SequenceRoot, kSequenceRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Sequence, kSequence)
TARVIK_TREE_NODE_DEFINE(ATreeDB2ProcedureRoot, kProcedureRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Procedure, kProcedure)
TARVIK_TREE_NODE_DEFINE(ATreeDB2FunctionRoot, kFunctionRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Function, kFunction)
TARVIK_TREE_NODE_DEFINE(ATreeDB2PackageRoot, kPackageRoot)
TARVIK_TREE_NODE_DEFINE(ATreeDB2Package, kPackage)
TARVIK_TREE_NODE_DEFINE(ATreeDB2DependentOnRoot, kDependentOnRoot)

void ATreeDB2DependentOnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                    std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->size() < 3)
        return;
    const CString &schema = (*pRow)[0], &name = (*pRow)[1], &type = (*pRow)[2];
    ATreeElement* pNode = nullptr;
    if (type == "V")
        pNode = new ATreeDB2View(&schema, &name);
    else if (type == "F")
        pNode = new ATreeDB2Function(&schema, &name);
    else if (type == "I")
        pNode = new ATreeDB2Index(&schema, &name);
    else if (type == "T")
        pNode = new ATreeDB2Table(&schema, &name);
    if (pNode == nullptr)
        return; // an alias, a package, a sequence ...: no node of its own
    pNode->SetName(schema + "." + name);
    children.push_back(pNode);
}
