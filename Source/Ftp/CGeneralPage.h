// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CGeneralPage (template 1806 "General"), the property page of one row of the FTP
// file list, shown by the main frame's Properties command in a sheet titled "Properties". The
// caller fills the texts before the sheet opens; the page shows them read-only, with the
// desktop's icon for the name (a folder or a file by the folder flag). UI thread only.
#pragma once

#include "ui/CPropertyPage.h"

class CGeneralPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CGeneralPage)
public:
    enum : UINT
    {
        IDD = 1806,
        kIdName = 1006,
        kIdIcon = 1821,
        kIdType = 1822,
        kIdDescription = 1823,
        kIdSize = 1824,
        kIdLocation = 1825,
        kIdDate = 1826,
        kIdOwner = 1827,
        kIdGroup = 1828,
        kIdPermissions = 1829,
    };
    CGeneralPage();
    ~CGeneralPage() override;

    CString m_strName;
    CString m_strDescription;
    CString m_strType;
    CString m_strLocation;
    CString m_strSize; // "%s (%s bytes)": the list's size text and the grouped byte count
    CString m_strDate;
    CString m_strOwner;
    CString m_strGroup;
    CString m_strPermissions;
    BOOL m_bFolder = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
