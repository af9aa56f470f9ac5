// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleInstancePage, what the four pages of the instance manager
// (document template 39) share: a form whose only control, a list box, is subclassed by a
// PropertyList of name and value rows, read once at the first update from the server's parameter
// view for the page's group (AOracleUtil::GetInstanceParameters, on a worker through
// AUtil::RunInWorker). The page owns its row records (at most 500). Edits change only the rows in
// the window; nothing is sent to the server. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Windows/PropertyItem.h"
#include "Windows/PropertyList.h"

class AOracleInstancePage : public AFormView
{
    DECLARE_DYNAMIC(AOracleInstancePage)
public:
    static constexpr int kMaxRows = 500;

    // Deletes every row record.
    ~AOracleInstancePage() override;

    // The base's update, the list box subclassed, LoadParameters, the window tab named "%s %s"
    // of string 5113 and the work bar's current node's server text, the help id set.
    void OnInitialUpdate() override;
    // Appends one edit row (kind 1) per parameter of the group, in the server's name order. A
    // failing query leaves the list as it was (the cursor traces the error).
    void LoadParameters();

    int GetGroup() const { return m_nGroup; }
    int GetListId() const { return m_nListId; }
    int GetRowCount() const { return m_nRows; }
    // A row record; null past the last row.
    PropertyItem* GetRow(int nIndex) const;
    PropertyList& GetPropertyList() { return m_list; }

protected:
    AOracleInstancePage(UINT nTemplate, int nListId, int nHelpId, int nGroup);

private:
    int m_nListId;
    int m_nPageHelpId;
    int m_nGroup; // 0 basic, 1 instance-specific, 2 complex optimisation, 3 derived
    PropertyList m_list;
    PropertyItem* m_rows[kMaxRows] = {};
    int m_nRows = 0;
};
