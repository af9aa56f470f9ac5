// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree filters: ATreeFilterElementClass, the rules of a filter for one kind of node (the
// object-kind id of the catalogue, which is also the image of the kind's nodes): hide the kind,
// sort the children of its nodes by name, show only valid or only invalid objects, and the name
// patterns its nodes must match. A filter (ATreeFilterClass) owns its entries. UI thread only.
#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"

class ATreeFilterElementClass : public CObject
{
    DECLARE_DYNAMIC(ATreeFilterElementClass)
public:
    // Valid/invalid rules.
    enum
    {
        kInvalidOnly = 1,
        kValidOnly = 2,
        kValidAndInvalid = 3,
    };

    // Element id "0", hidden, not sorted, ascending, both valid and invalid shown. bOwnFilter is
    // the mode of the filter that holds the entry; it picks which restriction list is used.
    explicit ATreeFilterElementClass(BOOL bOwnFilter = FALSE);
    // Leaves the restrictions alone: the owner removes them first (RemoveAllRestrictions).
    ~ATreeFilterElementClass() override;

    void SetElementID(const CString& strId) { m_strElementId = strId; }
    const CString& GetElementID() const { return m_strElementId; }
    void SetHideNode(BOOL bHide) { m_bHideNode = bHide; }
    BOOL GetHideNode() const { return m_bHideNode; }
    void SetSortedByName(BOOL bSorted) { m_bSortedByName = bSorted; }
    BOOL GetSortedByName() const { return m_bSortedByName; }
    void SetSortAscending(BOOL bAscending) { m_bSortAscending = bAscending; }
    BOOL GetSortAscending() const { return m_bSortAscending; }
    // 1 only invalid objects, 2 only valid ones, 3 both.
    void SetValidInvalid(int nRule) { m_nValidInvalid = nRule; }
    int GetValidInvalid() const { return m_nValidInvalid; }

    // The active list of ATreeFilterElementRestrictionClass patterns (owned by the entry); the
    // filter browser appends to it directly.
    CObList* GetRestrictions() { return m_bOwnFilter ? &m_ownRestrictions : &m_restrictions; }
    // Deletes every pattern of the active list and empties it.
    void RemoveAllRestrictions();

private:
    CString m_strElementId = "0";
    BOOL m_bHideNode = TRUE;
    BOOL m_bSortedByName = FALSE;
    BOOL m_bSortAscending = TRUE;
    int m_nValidInvalid = kValidAndInvalid;
    BOOL m_bOwnFilter = FALSE;
    CObList m_restrictions{10};
    CObList m_ownRestrictions{10};
};
