// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: ItemAction, one copy or deletion the folder compare window's item commands
// collected from a selected row, and the predicates that say which results a command acts on.
// Platform core only.
#pragma once

#include "Merge/CompareItem.h"

#include "core/CString.h"
#include "core/WinTypes.h"

struct ItemAction
{
    CString source;        // the file or folder acted on (for a copy: the file copied)
    CString target;        // a copy's file overwritten; delete-both's right file; else empty
    BOOL isFolder = FALSE; // results 7 and 8: a folder on one side
    int row = -1;          // the list row of the item
    int result = 0;        // the item's CompareResult when the action was collected
};

inline BOOL CanCopyToLeft(int result)
{
    return result == ResultRightOnly || result == ResultDifferent || result == ResultBinaryDifferent;
}
inline BOOL CanCopyToRight(int result)
{
    return result == ResultLeftOnly || result == ResultDifferent || result == ResultBinaryDifferent;
}
inline BOOL CanDeleteBoth(int result)
{
    return result == ResultDifferent || result == ResultIdentical || result == ResultBinaryIdentical ||
           result == ResultBinaryDifferent;
}
inline BOOL CanDeleteLeft(int result)
{
    return result == ResultLeftOnly || result == ResultLeftFolderOnly || CanDeleteBoth(result);
}
inline BOOL CanDeleteRight(int result)
{
    return result == ResultRightOnly || result == ResultRightFolderOnly || CanDeleteBoth(result);
}
inline BOOL CanOpenLeft(int result)
{
    return result == ResultLeftOnly || CanDeleteBoth(result);
}
inline BOOL CanOpenRight(int result)
{
    return result == ResultRightOnly || CanDeleteBoth(result);
}
inline BOOL IsLeftOnlyResult(int result)
{
    return result == ResultLeftOnly || result == ResultLeftFolderOnly;
}
inline BOOL IsRightOnlyResult(int result)
{
    return result == ResultRightOnly || result == ResultRightFolderOnly;
}
