// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: DiffContext, one folder comparison — the two roots, the compiled
// file-name filter, the result list and the sink told of every result — and the comparison itself
// (ComparePair, CompareFolders). Only the top level is compared: the entries directly inside both
// roots are listed (dot files too; the filter applies to files only), sorted ignoring ASCII case
// with ties by byte order, and paired when their names are equal byte for byte. Each pair becomes a
// CompareItem; a folder pair gives none. Report lines go to standard output and system error texts
// to standard error. Platform core only; one comparison at a time per context, on any one thread.
#pragma once

#include "Merge/CompareItem.h"
#include "Merge/CompareStatusSink.h"
#include "Merge/MergeRegExp.h"

#include "core/CList.h"
#include "core/CString.h"

#include <cstdint>

class DiffContext
{
public:
    // A context for two root folders; the filter is not compiled yet (SetFilter).
    DiffContext(const char* leftRoot, const char* rightRoot, CompareStatusSink* sink);
    // A sub-context for a pair of folders: the parent's sink and list, its filter text recompiled.
    DiffContext(const char* leftPath, const char* rightPath, DiffContext& parent);
    virtual ~DiffContext();
    DiffContext(const DiffContext&) = delete;
    DiffContext& operator=(const DiffContext&) = delete;

    // Stores and compiles the filter; an empty text keeps every file. Returns false when the text
    // does not compile (the filter then keeps no file).
    bool SetFilter(const char* text);
    // True when a file of this name stays in a listing.
    bool FilterKeeps(const char* name);

    void AddItem(const char* name, const char* leftFolder, const char* rightFolder, int64_t leftTime,
                 int64_t rightTime, unsigned char result);

    POSITION GetFirstItemPosition() const { return m_list->GetHeadPosition(); }
    CompareItem GetNextItem(POSITION& pos) const { return m_list->GetNext(pos); }
    CompareItem GetItemAt(POSITION pos) const { return m_list->GetAt(pos); }
    unsigned char GetItemResult(POSITION pos) const { return m_list->GetAt(pos).result; }
    void SetItemResult(POSITION pos, unsigned char result) { m_list->GetAt(pos).result = result; }
    // Replaces each time only when the given one is not 0.
    void SetItemTimes(POSITION pos, int64_t leftTime, int64_t rightTime);
    void RemoveItem(POSITION pos) { m_list->RemoveAt(pos); }
    void RemoveAllItems() { m_list->RemoveAll(); }
    int GetItemCount() const { return static_cast<int>(m_list->GetCount()); }

    CString leftRoot;
    CString rightRoot;
    MergeRegExp filter;
    CString filterText;
    bool filterCompiled = false;
    CompareStatusSink* statusSink = nullptr; // not owned; may be null

private:
    CList<CompareItem, const CompareItem&> m_items;
    CList<CompareItem, const CompareItem&>* m_list = &m_items; // the parent's for a sub-context
};

// Compares one pair and adds its item (see the file comment). Either name may be null (the entry is
// missing on that side); a null folder makes the name a full path. Returns 0 for identical text
// files and for a pair of folders whose comparison returned 0, 2 for an error, else 1. The folder
// compare document starts with ComparePair(nullptr, leftRoot, nullptr, rightRoot, context, 0).
int ComparePair(const char* leftFolder, const char* leftName, const char* rightFolder, const char* rightName,
                DiffContext& context, int depth);
// Lists both roots and compares every pair at depth + 1; the largest ComparePair result. A root
// that cannot be listed gives one ResultError item named by it and 2.
int CompareFolders(DiffContext& context, int depth);
// The folder part of a path (SplitPathName); empty for a null or empty path.
CString FolderOfPath(const char* path);

// Tests only: when set, asked before a file is opened or a folder listed; a non-zero errno makes
// that open or listing fail with it.
using CompareOpenHook = int (*)(const char* path);
void SetCompareOpenHook(CompareOpenHook hook);
