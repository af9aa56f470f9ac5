// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ABrowseFilterNewDlg (template 30041), "Enter new or modify filter": a filter's
// name and description for the filter browser. In new mode OK also writes the new filter's file
// in the filter folder: a skeleton with the name, the description and no entries, which the tree
// filter reads and rewrites. In modify mode nothing is written. UI thread only.
#pragma once

#include "Dialogs/ADialog.h"

class ABrowseFilterNewDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 30041,
        kNameId = 1489,
        kDescriptionId = 1910,
        kHelpId = 33000,
    };

    explicit ABrowseFilterNewDlg(CWnd* pParent = nullptr);

    void SetModifyMode(BOOL bModify) { m_bModify = bModify; }
    void SetName(const CString& strName) { m_strName = strName; }
    void SetDescription(const CString& strDescription) { m_strDescription = strDescription; }
    // After OK: the name (in new mode without trailing blanks) and the description.
    const CString& GetName() const { return m_strName; }
    const CString& GetDescription() const { return m_strDescription; }

    // The skeleton of a filter file: declaration, comments, document type, FilterDefinition with
    // the tab-indented Name and Description (as XML character data) and no entries; every line
    // ends with CR LF, as the file has always been written.
    static CString BuildFilterText(const CString& strName, const CString& strDescription);
    // Writes the skeleton to the file (replacing it); FALSE when it cannot be written.
    static BOOL WriteFilterFile(const CString& strPath, const CString& strName,
                                const CString& strDescription);

protected:
    BOOL OnInitDialog() override;
    // Empty name or description: information 1913. New mode: a name that is no plain file name
    // or a file that cannot be written gives "Please enter a valid filename."; an existing file
    // is replaced only after question 1654. The dialog stays open in each case.
    void OnOK() override;

private:
    CString m_strName;
    CString m_strDescription;
    BOOL m_bModify = FALSE;
};
