// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewDataClass (see AOracleViewDataClass.h).
#include "Dialogs/OracleDialogs/AOracleViewDataClass.h"

AOracleViewDataClass::AOracleViewDataClass(const CString& fieldName_, const CString& alias_,
                                           const CString& status_)
    : fieldName(fieldName_), alias(alias_), status(status_)
{
}
