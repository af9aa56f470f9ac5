// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard1 (template 321), the call wizard's page "Specify parameters":
// whether the OUT values go to DBMS_OUTPUT ("Ignore values of OUT parameters" preset) and how the
// block ends: COMMIT, ROLLBACK or neither (preset). Each radio button is a group of its own, so
// the page clears the others itself. The test-block generator reads the three public members.
// Built on the stack of a tree node's Execute; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

#include <initializer_list>

class AOracleProcWizard1 : public ADialog
{
public:
    enum : UINT
    {
        IDD = 321,
        kOutToOutputId = 1090,
        kIgnoreOutId = 1091,
        kCommitId = 1092,
        kRollbackId = 1217,
        kNeitherId = 1216,
    };

    explicit AOracleProcWizard1(CWnd* pParent = nullptr);

    int m_nOutToOutput = 0; // 1: the OUT values are written to DBMS_OUTPUT
    int m_nCommit = 0;      // 1: the block ends with a COMMIT
    int m_nRollback = 0;    // 1: the block ends with a ROLLBACK (never both)

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnOutToOutput();
    afx_msg void OnIgnoreOut();
    afx_msg void OnCommit();
    afx_msg void OnRollback();
    afx_msg void OnNeither();
    DECLARE_MESSAGE_MAP()

private:
    // Checks the one button of the group and unchecks the others.
    void CheckOnly(std::initializer_list<UINT> group, UINT nChecked);
};
