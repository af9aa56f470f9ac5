// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AExtractList, the application's list of DDL generators waiting for the
// extract run (CTarvikApp::GetExtractList). Appending a generator hands its ownership to the
// list, which deletes what it still holds when it is emptied or goes. The run walks it by index,
// so generators appended while it runs (a table's indexes and triggers) are reached at the end.
//
// Threads: the run's worker appends while the user-interface thread waits for it, so every
// member takes the list's lock; a generator returned by GetAt stays valid until the list deletes
// it, which only the user-interface thread does.
#pragma once

#include "core/WinTypes.h"

#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

class ADDLGenerator;

class AExtractList
{
public:
    AExtractList() = default;
    ~AExtractList();
    AExtractList(const AExtractList&) = delete;
    AExtractList& operator=(const AExtractList&) = delete;

    // Appends a generator made with new at the tail; the list deletes it. Null is ignored.
    void Append(ADDLGenerator* pGenerator);
    INT_PTR GetCount() const;
    // The generator at a place in the list (from 0); null outside it.
    ADDLGenerator* GetAt(INT_PTR nIndex) const;
    // Deletes the generator at the place; the later ones move up one place.
    void RemoveAt(INT_PTR nIndex);
    // Deletes every generator from place nCount on (all of them for 0).
    void TruncateTo(INT_PTR nCount);
    // Deletes every generator and forgets the generators seen (MarkSeen).
    void RemoveAll();

    // ---- The extract run's duplicate test and order ----
    // Notes the generator's owner text, name text (both compared as they are, case counts),
    // connection and object kind; FALSE when a generator with all four the same was noted before
    // since the list was last emptied (the later one is the duplicate).
    BOOL MarkSeen(const ADDLGenerator* pGenerator);
    // Orders the first nCount generators by their order, higher first; equal orders keep their
    // places.
    void SortByOrder(INT_PTR nCount);

private:
    static std::string KeyOf(const ADDLGenerator* pGenerator);

    mutable std::mutex m_lock;
    std::vector<ADDLGenerator*> m_generators;
    std::unordered_set<std::string> m_seen;
};
