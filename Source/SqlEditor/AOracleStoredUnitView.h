// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AOracleStoredUnitView, the SQL editor of Oracle stored code (procedures,
// functions, packages and their bodies, types, triggers, views). Its frame shows the outline of
// the unit's declarations beside the editor; an examination worker rebuilds that outline within
// five seconds (timer 1077) after the text changed, and only then. Command 8756 (Alt+1) hides
// and shows the outline pane; the editor's context menu offers it too. User-interface thread only.
#pragma once

#include "Windows/AViewTag.h"
#include "SqlEditor/CSampleView.h"

class AUIThreadOracleExamineStoredUnit;

class AOracleStoredUnitView : public CSampleView
{
    DECLARE_DYNCREATE(AOracleStoredUnitView)
public:
    static constexpr UINT_PTR kExamineTimer = 1077;
    static constexpr UINT kExamineTimerPeriod = 5000;
    static constexpr UINT kToggleExaminerCommand = 8756;
    static constexpr UINT kToggleExaminerText = 1221;

    // Ends and deletes the examiner.
    ~AOracleStoredUnitView() override;
    AViewTag& GetViewTag() { return m_viewTag; }
    // Leaves the list of open windows.
    BOOL DestroyWindow() override;

    // The editor's initial update, the view's entry in the list of open windows, timer 1077 and
    // the examiner, which builds the outline at once.
    void OnInitialUpdate() override;
    // Timer 1077: a modified document whose text changed since the last pass has it examined
    // once more (its modified flag stays). Other timers go to the editor.
    afx_msg void OnTimer(UINT nIDEvent);
    // Command 8756: hides the outline pane (row 0, column 1 of the frame's splitter) when shown,
    // else shows it with the divisors 1.5 and 4.0.
    afx_msg void OnToggleExaminer();
    BOOL IsExaminerShown() const { return m_bExaminerShown; }
    AUIThreadOracleExamineStoredUnit* GetExaminer() const { return m_pExaminer; }
    // The editor's context menu with a separator and item 8756 ("Toggle source examer") added,
    // unless the editor runs statements (its menu enables Start SQL then).
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);

protected:
    AOracleStoredUnitView() = default;

    afx_msg void OnDestroy();
    afx_msg void OnUpdateToggleExaminer(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void EndExaminer();

    AUIThreadOracleExamineStoredUnit* m_pExaminer = nullptr; // owned
    BOOL m_bExaminerShown = TRUE;
    BOOL m_bTextChanged = TRUE; // the document's modified state at the last tick
    UINT_PTR m_nExamineTimer = 0;
    AViewTag m_viewTag{2}; // a text editor view
};
