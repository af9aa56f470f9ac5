// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleStatisticFullSql (dialog template 8613 "Display Sql
// statement"), a long SQL statement shown in a read-only multi-line edit. The session information
// pages of the server monitor open it for the statement selected in their lists: the caller sets
// the text, runs it modally and discards it. User-interface thread only.
#pragma once

#include "ui/CDialog.h"

#include "core/CString.h"

class AOracleStatisticFullSql : public CDialog
{
public:
    enum : UINT
    {
        IDD = 8613,
        IDC_STATEMENT = 1503,
    };

    explicit AOracleStatisticFullSql(CWnd* pParent = nullptr);
    ~AOracleStatisticFullSql() override;

    // The statement shown (null: none).
    void SetStatement(CString* pText) { m_strStatement = pText ? *pText : CString(); }
    const CString& GetStatement() const { return m_strStatement; }

protected:
    // The base, then the edit shows the statement.
    BOOL OnInitDialog() override;

private:
    CString m_strStatement;
};
