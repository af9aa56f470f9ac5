// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTablePrimaryKey — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTablePrimaryKey.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTableReferenceBy.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTablePrimaryKey,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTablePrimaryKey);

namespace
{
using Row = ATreeNodeRow;
// The references: two columns, the table and its constraint.
constexpr const char* kReferences =
    "SELECT s2.name, s3.name FROM   sysobjects s1, \t    sysforeignkeys f1, \t    sysobjects s2, \t    "
    "sysobjects s3 WHERE  s1.name = '%s' AND    s1.parent_obj = f1.rkeyid AND    f1.fkeyid = s2.id AND    "
    "s2.id = s3.parent_obj AND    s3.xtype = 'F'";
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTablePrimaryKey", .nElementType = 721, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5214, .nImage = 170, .nParameters = 4, .nRequiredParameters = 2,
    .expansion = kMSSQLKeyColumns, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTablePrimaryKey::ATreeMSSQLTablePrimaryKey(const CString* pDatabase, const CString* pConstraint,
                                                     const CString* pTable, const CString* pOwner)
    : ATreeMSSQLElement(3)
{
    InitializeNode(kRow, {pDatabase, pConstraint, pTable, pOwner});
}

void ATreeMSSQLTablePrimaryKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                      std::vector<ATreeElement*>& children)
{
    MakeKeyChildren(
        pRow, nRow, children,
        [](const CString& database, const CString& constraint, const CString& table) -> ATreeElement*
        { return new ATreeMSSQLTableReferenceBy(&database, &constraint, &table); },
        "Ref by: %s (%s)");
}

ATreeElement::CatalogueReader ATreeMSSQLTablePrimaryKey::Reader()
{
    return KeyReferenceReader(CatalogueStatement(kReferences), FALSE, FALSE);
}
