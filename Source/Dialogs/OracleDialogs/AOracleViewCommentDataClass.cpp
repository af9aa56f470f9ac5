// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewCommentDataClass (see AOracleViewCommentDataClass.h).
#include "Dialogs/OracleDialogs/AOracleViewCommentDataClass.h"

AOracleViewCommentDataClass::AOracleViewCommentDataClass(const CString& fieldName_, const CString& comment_)
    : fieldName(fieldName_), comment(comment_)
{
}
