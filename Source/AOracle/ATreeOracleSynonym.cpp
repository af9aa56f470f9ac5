// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSynonym — its row of the node kit (the facts of the synonym node,
// the target query as its listing), the target's node and the public or private drop.
#include "AOracle/ATreeOracleSynonym.h"

#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "DDLGenerator/AOracleSynonymDDL.h"
#include "Base/QuoteIdentifier.h"

#include "core/Diagnostics.h"

namespace
{
using Row = ATreeNodeRow;

// The target's columns.
enum : size_t
{
    kTargetOwner,
    kTargetName,
    kDbLink,
    kTargetType,
    kTargetStatus,
    kTargetColumns,
};

// The kinds a synonym's target is shown as a node of: the class, and whether its status is its
// valid flag.
struct TargetKind
{
    const char* pszType;
    const char* pszClass;
    bool bValidity;
};
constexpr TargetKind kTargetKinds[] = {
    {"TABLE", "ATreeOracleTable", false},        {"SEQUENCE", "ATreeOracleSequence", false},
    {"PROCEDURE", "ATreeOracleProcedure", true}, {"FUNCTION", "ATreeOracleFunction", true},
    {"PACKAGE", "ATreeOraclePackage", true},     {"PACKAGE BODY", "ATreeOraclePackageBody", true},
    {"VIEW", "ATreeOracleView", true},
};

// clang-format off
// A package or a type has its body under the same owner and name: the target is the
// header, never the body.
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSynonym", .nElementType = 126, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 159, .nImage = 15, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT a.table_owner,        a.table_name,        a.db_link,        b.object_type,  "
                             "      b.status FROM   sys.all_synonyms a, sys.all_objects b WHERE  a.table_owner  = "
                             "b.owner AND    a.table_name   = b.object_name AND    a.owner        = '%s' AND    "
                             "a.synonym_name = '%s' AND    b.object_type NOT IN ('PACKAGE BODY', 'TYPE BODY') AND  "
                             "  rownum < 2",
                  .fill = {0, 1}, .nColumns = kTargetColumns, .nNameColumn = ATreeNodeRow::kNone},
    .bHasChildren = TRUE,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 672}, {32844, 673}, {32845, 674}},
                 .focus = {32843, 32844, 32845, 32846}},
    .newObject = {.nFormTemplate = 12}, // CTarvikApp::OpenOracleSynonymTemplate: AOracleSynonymDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP SYNONYM ", .nDropMessage = 5032,
               .pfnNewGenerator = Row::NewGenerator<AOracleSynonymDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// A new node of the registered class with owner and name as its first stored parameters, as its
// constructor with names makes it; null for a class that is not part of the tree.
ATreeElement* NewTargetNode(const char* pszClass, const CString& owner, const CString& name)
{
    CRuntimeClass* pClass = nullptr;
    if (!AClassRegistrar::LookupNodeClass(pszClass, pClass))
        return nullptr;
    CObject* pObject = pClass->CreateObject();
    auto* pNode = dynamic_cast<ATreeElement*>(pObject);
    SOFT_ASSERT(pNode, delete pObject; return nullptr);
    pNode->SetStoredStringParameter(owner, 0);
    pNode->SetStoredStringParameter(name, 1);
    pNode->InitializeClass(nullptr);
    return pNode;
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleSynonym, kRow)

BOOL ATreeOracleSynonym::IsPublic() const
{
    return StoredValue(0) == "PUBLIC";
}

CString ATreeOracleSynonym::DropStatement()
{
    if (!IsPublic())
        return ATreeOracleElement::DropStatement();
    return "DROP PUBLIC SYNONYM " + QuoteIdentifier(GetConnection(), GetObjectName());
}

void ATreeOracleSynonym::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                               std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr)
    {
        const CString schema = GetSchema(), name = GetObjectName();
        children.push_back(new ATreeOracleDependentObjectsRoot(&schema, &name));
        return;
    }
    if (nRow > 0 || pRow->size() < kTargetColumns)
        return;
    const std::vector<CString>& row = *pRow;
    const CString& type = row[kTargetType];
    CString label;
    label.Format("%s.%s", row[kTargetOwner].GetString(), row[kTargetName].GetString());
    for (const TargetKind& kind : kTargetKinds)
    {
        if (type != kind.pszType)
            continue;
        if (ATreeElement* pTarget = NewTargetNode(kind.pszClass, row[kTargetOwner], row[kTargetName]))
        {
            pTarget->SetName(label);
            if (kind.bValidity)
                pTarget->SetValidFlag(row[kTargetStatus] == "VALID");
            children.push_back(pTarget);
            return;
        }
    }
    // Another kind, or one whose class is not part of the tree: a text that cannot be expanded.
    CString text;
    text.Format("%s = %s.%s", type.GetString(), row[kTargetOwner].GetString(), row[kTargetName].GetString());
    InsertDummyElement(&text);
}
