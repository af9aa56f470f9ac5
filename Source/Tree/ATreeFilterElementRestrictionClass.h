// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree filters: ATreeFilterElementRestrictionClass, one name pattern of a filter entry ('%' any
// run of characters, '_' one character, "||" between alternatives; matched by
// AUtil::MatchPattern). Owned by the entry that lists it. UI thread only.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class ATreeFilterElementRestrictionClass : public CObject
{
public:
    // An empty pattern (it lets every name pass).
    ATreeFilterElementRestrictionClass() = default;
    ~ATreeFilterElementRestrictionClass() override = default;

    void SetRestriction(const CString& strRestriction) { m_strRestriction = strRestriction; }
    const CString& GetRestriction() const { return m_strRestriction; }

private:
    CString m_strRestriction;
};
