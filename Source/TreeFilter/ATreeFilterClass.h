// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree filters: ATreeFilterClass, a filter of the work tree (which kinds of node are shown, which
// names pass, valid or invalid objects, children sorted by name). It is the base of every tree
// node (ATreeElement), which uses it in program-wide mode: name, description, entries and the
// active flag are then process-wide, the one filter in force for the whole tree. In own mode
// (the filter browser) an object keeps them itself. UI thread only; the process-wide values are
// not guarded.
//
// The entries are kept in memory here; the filter files (folder of the setting Filter, one XML
// file per filter) are read and written by the filter file reader and writer, which set the
// active flag after a successful load.
#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"

class ATreeFilterClass : public CObject
{
public:
    // Program-wide mode (bOwnFilter 0) or own mode.
    explicit ATreeFilterClass(BOOL bOwnFilter = FALSE);
    // Own mode: deletes its entries. Program-wide mode leaves the filter in force alone.
    ~ATreeFilterClass() override;

    // TRUE while a loaded filter is in force (in this object's mode).
    BOOL IsFilterActive() const;
    // Set by the filter reader after a successful load; the node tests apply only while it is set.
    void SetFilterActive(BOOL bActive);
    // The entries (ATreeFilterElementClass, owned by the filter) in list order.
    CObList* GetElements();
    const CString& GetFilterName() const;
    void SetFilterName(const CString& strName);
    const CString& GetDescription() const;
    void SetDescription(const CString& strDescription);
    BOOL IsOwnFilter() const { return m_bOwnFilter; }

    // When the filter is active: deletes every entry with its restrictions, empties the list and
    // clears the active flag. Nothing while it is not active.
    void RemoveAllElements();

    // The entry list of the mode, for filters that are not active as well (SortChildren reads it
    // whether or not the filter is marked active).
    const CObList* PeekElements() const;

private:
    static void DeleteEntries(CObList& list);

    CString m_strName;
    CString m_strDescription;
    CObList m_elements{10};
    BOOL m_bActive = FALSE;
    BOOL m_bOwnFilter = FALSE;
};
