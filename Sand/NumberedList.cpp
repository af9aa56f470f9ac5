// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the numbered list behind the session table and the per-session query lists.
#include "NumberedList.h"

namespace sand
{
namespace
{
// ListClear calls this with the mutex held, ListDestroy without it. The chain is detached from
// head first, so a callback that looks at the list finds it empty. Each callback result overwrites
// the one before, so only the last is returned.
int DropAll(NumberedList* list, NumberedListCallback callback, void* context)
{
    int result = 0;
    NumberedListEntry* entry = list->head;
    list->head = nullptr;
    while (entry)
    {
        // Read before Release, because the entry's memory is given up there.
        NumberedListEntry* next = entry->next;
        if (callback)
            result = callback(context, entry->item, 1);
        Release(entry);
        entry = next;
    }
    return result;
}
} // namespace

NumberedList* ListNew(int firstNumber)
{
    // Only the mutex and nextNumber are set here; head must come out of Allocate as null for the
    // list to start empty.
    auto* list = static_cast<NumberedList*>(Allocate(sizeof(NumberedList)));
    if (!list)
        return nullptr;
    MutexCreate(&list->mutex);
    list->nextNumber = firstNumber;
    return list;
}

int ListAdd(NumberedList* list, void* item)
{
    if (!list)
        return -1;
    auto* entry = static_cast<NumberedListEntry*>(Allocate(sizeof(NumberedListEntry)));
    if (!entry)
        return -1;
    MutexLock(&list->mutex);
    entry->item = item;
    // The counter only moves up, so removing an entry does not free its number: with firstNumber
    // 1, two adds, a removal of 2 and another add give 3.
    entry->number = list->nextNumber++;
    entry->next = list->head;
    if (list->head)
        list->head->previous = entry;
    list->head = entry;
    const int number = entry->number;
    MutexUnlock(&list->mutex);
    return number;
}

void* ListFind(NumberedList* list, int number)
{
    if (!list)
        return nullptr;
    MutexLock(&list->mutex);
    void* item = nullptr;
    for (NumberedListEntry* entry = list->head; entry; entry = entry->next)
        if (entry->number == number)
        {
            item = entry->item;
            break;
        }
    MutexUnlock(&list->mutex);
    return item;
}

int ListRemove(NumberedList* list, int number, NumberedListCallback callback, void* context)
{
    if (!list)
        return 0;
    MutexLock(&list->mutex);
    NumberedListEntry* entry = list->head;
    while (entry && entry->number != number)
        entry = entry->next;
    int result = 0;
    if (entry)
    {
        // An entry without a predecessor is the newest one, so head moves on to its successor.
        if (entry->previous)
            entry->previous->next = entry->next;
        else
            list->head = entry->next;
        if (entry->next)
            entry->next->previous = entry->previous;
        // The callback runs after the unlinking and with the mutex still held, so no ListFind can
        // hand out the item while it is being disposed of.
        if (callback)
            result = callback(context, entry->item, 1);
        Release(entry);
    }
    MutexUnlock(&list->mutex);
    return result;
}

int ListClear(NumberedList* list, NumberedListCallback callback, void* context)
{
    if (!list)
        return 0;
    MutexLock(&list->mutex);
    const int result = DropAll(list, callback, context);
    MutexUnlock(&list->mutex);
    return result;
}

int ListDestroy(NumberedList* list, NumberedListCallback callback, void* context)
{
    if (!list)
        return 0;
    const int result = DropAll(list, callback, context);
    MutexClose(&list->mutex);
    Release(list);
    return result;
}

int ListIsEmpty(NumberedList* list)
{
    return (!list || !list->head) ? 1 : 0;
}
} // namespace sand
