// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil, the syntax definition an editor needs for a file.
#include "DBUtilities/AUtil.h"

#include "Editor/Syntax/ASyntaxClass.h"

#include <memory>
#include <new>

ASyntaxClass* AUtil::LoadSyntaxDefinition(const CString& strFileName)
{
    std::unique_ptr<ASyntaxClass> syntax(new (std::nothrow) ASyntaxClass);
    if (!syntax)
        return nullptr;
    const CString keywordFile = syntax->GetSyntaxFileFor(strFileName);
    if (keywordFile.IsEmpty() || !syntax->LoadKeywords(keywordFile))
        return nullptr;
    return syntax.release();
}
