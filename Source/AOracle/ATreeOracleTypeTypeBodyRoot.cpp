// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeTypeBodyRoot — its row of the node kit: the block of a type's
// body folder.
#include "AOracle/ATreeOracleTypeTypeBodyRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleTypeBody.h"

// Looks up the body by the type's own owner and name, since a type body bears the name of its type
// in sys.all_objects. The child is built from the owner and column 0 alone; the status in column 1
// reaches it afterwards through TakeRowValidity, which is why two columns are read.
IMPLEMENT_DYNCREATE(ATreeOracleTypeTypeBodyRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeTypeBodyRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeTypeBodyRoot", .nElementType = 162, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 644, .nIconId = 189, .nImage = 35,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE BODY'",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE BODY'",
                  .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeOracleTypeBody",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleTypeBody::TakeRowValidity},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeTypeBodyRoot::ATreeOracleTypeTypeBodyRoot(const CString* pOwner, const CString* pName)
{
    // The order matters: fill takes parameter 0 for the owner condition and 1 for the name, so
    // swapped arguments would search for an owner called like the type.
    InitializeNode(kRow, {pOwner, pName});
}
