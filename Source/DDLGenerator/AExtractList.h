// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AExtractList, the program's list of DDL generators waiting for the
// Extract command. Appending a generator hands its ownership to the list. Used by the extract
// helpers of the per-server helper classes; one list for the whole program.
#pragma once

#include "core/CObList.h"

class AExtractList
{
public:
    // The program's list.
    static AExtractList& Get();

    // Appends a generator made with new; the list deletes it.
    void Append(CObject* pGenerator);
    INT_PTR GetCount() const { return m_list.GetCount(); }
    // The generator at a place in the list (from 0), null past the end.
    CObject* GetAt(INT_PTR nIndex) const;
    // Deletes every generator.
    void RemoveAll();

    ~AExtractList();

private:
    AExtractList() = default;
    CObList m_list;
};
