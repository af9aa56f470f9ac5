// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the file properties page (see CGeneralPage.h).
#include "Ftp/CGeneralPage.h"

#include "ui/CStatic.h"
#include "ui/DialogDataExchange.h"
#include "ui/ShellFileInfo.h"

IMPLEMENT_DYNAMIC(CGeneralPage, CPropertyPage)

CGeneralPage::CGeneralPage() : CPropertyPage(IDD) {}

CGeneralPage::~CGeneralPage() = default;

void CGeneralPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, kIdName, m_strName);
    DDX_Text(pDX, kIdDescription, m_strDescription);
    DDX_Text(pDX, kIdType, m_strType);
    DDX_Text(pDX, kIdLocation, m_strLocation);
    DDX_Text(pDX, kIdSize, m_strSize);
    DDX_Text(pDX, kIdDate, m_strDate);
    DDX_Text(pDX, kIdOwner, m_strOwner);
    DDX_Text(pDX, kIdGroup, m_strGroup);
    DDX_Text(pDX, kIdPermissions, m_strPermissions);
}

BOOL CGeneralPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    SHFILEINFO info = {};
    const DWORD dwAttributes = m_bFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    if (SHGetFileInfo(m_strName, dwAttributes, &info, sizeof info, SHGFI_ICON | SHGFI_USEFILEATTRIBUTES) &&
        info.hIcon)
        if (auto* pIcon = static_cast<CStatic*>(GetDlgItem(kIdIcon)))
            pIcon->SetIcon(info.hIcon);
    return TRUE;
}
