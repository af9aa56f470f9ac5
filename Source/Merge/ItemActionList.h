// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: ItemActionList, what one copy or delete command of the folder compare
// window does: the actions collected from the selected rows, the errors of the steps that failed
// and the rows whose items vanished from both sides. It lives on the command handler's stack.
// Platform core only.
#pragma once

#include "Merge/ItemAction.h"

#include "core/CList.h"
#include "core/CStringList.h"

class ItemActionList
{
public:
    enum Kind
    {
        ActionCopy = 1,
        ActionDeleteLeft = 2,
        ActionDeleteRight = 3,
        ActionDeleteBoth = 4,
    };

    explicit ItemActionList(int nKind) : kind(nKind) {}

    int selectedCount = 0; // selected rows examined, whether they qualified or not
    int kind;
    CList<ItemAction, const ItemAction&> actions{10}; // in rising row order
    CStringList errors{10};
    CList<int, int> rowsToRemove{10};
};
