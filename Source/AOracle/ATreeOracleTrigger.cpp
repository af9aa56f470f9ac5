// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTrigger — its row of the node kit, its status and valid texts and
// the image they choose.
#include "AOracle/ATreeOracleTrigger.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTrigger, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTrigger);

namespace
{
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTrigger",
                           .nElementType = ATreeOracleTrigger::kElementType,
                           .nMultiSelectCommands = 1081,
                           .nSchemaParameter = 0,
                           .nObjectNameParameter = 1,
                           .nIconId = 154,
                           .nImage = 10,
                           .nParameters = 5,
                           .nRequiredParameters = 3,
                           .bHasChildren = TRUE,
                           .object = {.bObject = TRUE}};
} // namespace

ATreeOracleTrigger::ATreeOracleTrigger(const CString* pSchema, const CString* pExtraName,
                                       const CString* pName, const CString* pValidText,
                                       const CString* pStatus)
{
    InitializeNode(kRow, {pSchema, pName, pExtraName, pValidText, pStatus});
}

void ATreeOracleTrigger::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    if (GetStoredParameters().GetSize() == 0)
        return; // made without names: the project reader hands them over next
    SetExtraName(StoredValue(2));
    if (StoredValue(kValidParameter).IsEmpty())
        SetStoredStringParameter(CString("VALID"), kValidParameter);
    if (StoredValue(kStatusParameter).IsEmpty())
        SetStoredStringParameter(CString("ENABLED"), kStatusParameter);
    SetValidFlag(StoredValue(kValidParameter) != "INVALID");
}

void ATreeOracleTrigger::SetStatus(const CString& status)
{
    SetStoredStringParameter(status, kStatusParameter);
}

void ATreeOracleTrigger::SetValidText(const CString& validText)
{
    SetStoredStringParameter(validText, kValidParameter);
    SetValidFlag(validText != "INVALID");
}

void ATreeOracleTrigger::SetValidImage(BOOL bValid)
{
    const BOOL bValidText = StoredValue(kValidParameter) != "INVALID";
    const int nImage =
        StoredValue(kStatusParameter) == "ENABLED" ? (bValidText ? 10 : 48) : (bValidText ? 90 : 100);
    ShowValidImage(nImage, bValid);
}
