// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleStatisticTree, the right tree of the statistics chooser
// ("Available statistics"): one item per statistic class, each with the placeholder child "Dummy"
// until it is first expanded; then the names of the class's statistics are read from
// gv_$statname (through the statement runner, errors to the trace) and replace the placeholder,
// once per dialog. User-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CTreeCtrl.h"

class AConnection;

class AOracleStatisticTree : public CTreeCtrl
{
public:
    static constexpr const char* kPlaceholder = "Dummy";

    AOracleStatisticTree() = default;

    // The statement of one class label.
    static CString ClassStatement(const CString& label);

    void SetSession(const CString& sid, AConnection* pConnection);
    // Fills the class item on its first expansion: nothing when its first child is not the
    // placeholder; else the placeholder goes and the class's names follow as its children, in the
    // server's statistic# order (none when the statement cannot run).
    void FillClass(HTREEITEM hItem, const CString& label);

protected:
    afx_msg void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CString m_sid;
    AConnection* m_pConnection = nullptr; // not owned
};
