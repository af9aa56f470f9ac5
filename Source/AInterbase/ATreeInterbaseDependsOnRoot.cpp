// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDependsOnRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseDependsOnRoot.h"

#include "AClassRegistrar.h"
#include "AInterbase/ATreeInterbaseDependingObjectsRoot.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseDependsOnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseDependsOnRoot);

namespace
{
// The type names are those of RDB$OBJECT_TYPE alone: another enumeration gives the same numbers
// other names.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseDependsOnRoot", .nElementType = 533, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 589, .nIconId = 865, .nImage = 127, .nParameters = 2,
    .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT DISTINCT don.rdb$depended_on_name, \t    typ.rdb$type_name FROM   rdb$dependencies don, rdb$types typ WHERE  rdb$dependent_name = '%s' AND    don.rdb$depended_on_type = typ.rdb$type AND    typ.rdb$field_name = 'RDB$OBJECT_TYPE' ",
                  .pszCount = "SELECT COUNT(DISTINCT rdb$depended_on_name) FROM   rdb$dependencies WHERE  rdb$dependent_name = '%s'",
                  .fill = {1}, .nColumns = 2},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseDependsOnRoot::ATreeInterbaseDependsOnRoot(const CString* pSchema, const CString* pObject)
{
    InitializeNode(kRow, {pSchema, pObject});
}

ATreeInterbaseElement::ListingWork ATreeInterbaseDependsOnRoot::GetListingWork()
{
    return ATreeInterbaseDependingObjectsRoot::DependencyWork();
}

void ATreeInterbaseDependsOnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                        std::vector<ATreeElement*>& children)
{
    if (pRow)
        if (ATreeElement* pNode = ATreeInterbaseDependingObjectsRoot::NewDependencyNode(*this, *pRow))
            children.push_back(pNode);
}
