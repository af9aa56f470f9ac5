// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: a list of items keyed by numbers that the list hands out itself, with its own
// mutex. The session table and each session's queries are such lists.
#pragma once

#include "SandOs.h"

namespace sand
{
struct NumberedListEntry
{
    NumberedListEntry* next;
    NumberedListEntry* previous;
    void* item;
    int number;
};

struct NumberedList
{
    NumberedListEntry* head; // newest entry first
    SandMutex mutex;
    int nextNumber;
};

// Called for every item that leaves a list: (context, item, 1); its result is handed back.
typedef int (*NumberedListCallback)(void* context, void* item, int removing);

// An empty list whose first item gets firstNumber; nullptr when memory runs out.
NumberedList* ListNew(int firstNumber);
// Gives the item the next number and puts it at the front; the number, or -1 for an absent list
// or when memory runs out.
int ListAdd(NumberedList* list, void* item);
// The item with that number, or nullptr. The item is used after the list's lock was released.
void* ListFind(NumberedList* list, int number);
// Unlinks the entry and passes its item to the callback; the callback's result, or 0 when the
// number is not in the list or no callback is given.
int ListRemove(NumberedList* list, int number, NumberedListCallback callback, void* context);
// Passes every item to the callback and drops all entries; the last callback result (0 if none).
int ListClear(NumberedList* list, NumberedListCallback callback, void* context);
// As ListClear without taking the lock, then frees the list; nobody may use it any more.
int ListDestroy(NumberedList* list, NumberedListCallback callback, void* context);
// 1 for an absent list or one without entries, else 0.
int ListIsEmpty(NumberedList* list);
} // namespace sand
