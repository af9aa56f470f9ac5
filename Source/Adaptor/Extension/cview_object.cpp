// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the "View" host object's member table.
#include "Adaptor/Extension/cview_object.h"

#include <strings.h>

namespace
{
struct Member
{
    const char* pszName;
    int32_t nArgCount;
};

const Member kFunctions[cview_object::kFunctionCount] = {
    {"GetCursorRow", 0},
    {"GetCursorCol", 0},
    {"GetLineCount", 0},
    {"GetLineLength", 1},
    {"ReadLine", 1},
    {"AppendLine", 1},
    {"InsertLine", 2},
    {"SetEditType", 1},
    {"DeleteLine", 1},
    {"FindString", 1},
    {"FindNextString", 1},
    {"GetSelection", 0},
    {"DeleteSelection", 0},
    {"ReplaceSelection", 1},
    {"SetSelection", 4},
    {"InsertString", 3},
    {"ReplaceLine", 2},
    {"GetSelectionStartLine", 0},
    {"GetSelectionStartPos", 0},
    {"GetSelectionEndLine", 0},
    {"GetSelectionEndPos", 0},
    {"SetRedrawOn", 0},
    {"SetRedrawOff", 0},
    {"SetCursorBusyOn", 0},
    {"SetCursorBusyOff", 0},
    {"GetGridValue", 2},
    {"GetGridColumnCount", 0},
    {"GetGridHeader", 1},
    {"GetGridValueByColumnString", 2},
    {"GetGridRowCount", 0},
    {"GetGridActualRow", 0},
    {"GetGridActualCol", 0},
    {"GetGridAutoFilterCol", 0},
    {"GetGridAutoFilterRow", 0},
};

const Member* FindFunction(const char* pszName)
{
    if (!pszName)
        return nullptr;
    for (const Member& member : kFunctions)
    {
        if (strcasecmp(member.pszName, pszName) == 0)
            return &member;
    }
    return nullptr;
}
} // namespace

void cview_object::Select(int32_t, BasicVariant*)
{
    // No view registers itself yet, so no entry can be selected.
}

int32_t cview_object::IsFunction(const char* pszName)
{
    return GetFunctionArgCount(pszName) != kNoMember;
}

int32_t cview_object::GetFunctionArgCount(const char* pszName)
{
    const Member* pMember = FindFunction(pszName);
    return pMember ? pMember->nArgCount : kNoMember;
}

BasicObjectFunction cview_object::GetFunction(const char* pszName)
{
    return FindFunction(pszName) ? static_cast<BasicObjectFunction>(&cview_object::NoValue) : nullptr;
}

const char* cview_object::GetFunctionName(int nIndex)
{
    return nIndex >= 0 && nIndex < kFunctionCount ? kFunctions[nIndex].pszName : nullptr;
}

void cview_object::NoValue(int32_t, BasicVariant*, BasicVariant*) {}
