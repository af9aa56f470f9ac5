// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableForeignKey — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableForeignKey.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTableReference.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableForeignKey,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableForeignKey);

namespace
{
using Row = ATreeNodeRow;
// The references: two columns, the table and its constraint.
constexpr const char* kReferences =
    "SELECT s2.name, s3.name FROM   sysobjects s1, \t   sysforeignkeys f1, \t   sysobjects s2, \t   "
    "sysobjects s3 WHERE  s1.name = '%s' AND    s1.type = 'F' AND    s1.parent_obj = f1.fkeyid AND    "
    "f1.rkeyid = s2.id AND    s3.parent_obj = s2.id AND    s3.xtype = 'PK'";
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableForeignKey", .nElementType = 721, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5213, .nImage = 172, .nParameters = 4, .nRequiredParameters = 2,
    .expansion = kMSSQLKeyColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableForeignKey::ATreeMSSQLTableForeignKey(const CString* pDatabase, const CString* pConstraint,
                                                     const CString* pTable, const CString* pOwner)
    : ATreeMSSQLElement(3)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable, pOwner});
}

void ATreeMSSQLTableForeignKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                      std::vector<ATreeElement*>& children)
{
    MakeKeyChildren(
        pRow, nRow, children,
        [](const CString& database, const CString& constraint, const CString& table) -> ATreeElement*
        { return new ATreeMSSQLTableReference(&database, &constraint, &table); },
        "Ref: %s (%s)");
}

ATreeElement::CatalogueReader ATreeMSSQLTableForeignKey::Reader()
{
    return KeyReferenceReader(CatalogueStatement(kReferences), TRUE, TRUE);
}
