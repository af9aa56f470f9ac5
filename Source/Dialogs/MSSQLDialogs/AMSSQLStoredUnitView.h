// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLStoredUnitView, the base of the SQL Server stored-unit editor views: the
// SQL editor view with the source-examiner command (8756, Alt+1), which does nothing here, as the
// stored-unit frame has no examiner pane. Printing is the editor view's. User-interface thread
// only.
#pragma once

#include "SqlEditor/CSampleView.h"

class AMSSQLStoredUnitView : public CSampleView
{
    DECLARE_DYNCREATE(AMSSQLStoredUnitView)
public:
    static constexpr UINT kToggleExaminerCommand = 8756;

    ~AMSSQLStoredUnitView() override;
    void OnInitialUpdate() override;

protected:
    AMSSQLStoredUnitView() = default;

    afx_msg void OnToggleExaminer();
    DECLARE_MESSAGE_MAP()
};
