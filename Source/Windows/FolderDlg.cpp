// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: FolderDlg, the launcher of the connection-folder sheet.
#include "Windows/FolderDlg.h"

#include "Windows/AFolderPropertyPage.h"
#include "Windows/CFolderPropSheet.h"

#include <memory>
#include <vector>

BEGIN_MESSAGE_MAP(FolderDlg, ADialog)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

FolderDlg::FolderDlg() = default;

FolderDlg::~FolderDlg() = default;

BOOL FolderDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    return TRUE;
}

void FolderDlg::OnContextMenu(CWnd*, CPoint) {}

BOOL FolderDlg::ShowConnectionFolder(UINT nPage)
{
    CString caption;
    caption.LoadString(548);
    CFolderPropSheet sheet(caption, nullptr, 0);
    std::vector<std::unique_ptr<AFolderPropertyPage>> pages;
    for (int i = 0; i < CFolderPropSheet::kPageCount; ++i)
    {
        pages.push_back(std::make_unique<AFolderPropertyPage>(CFolderPropSheet::kPageTemplates[i], i));
        sheet.AddPage(pages.back().get());
    }
    sheet.SetStartPage(int(nPage));
    sheet.SetActivePage(int(nPage));
    const INT_PTR nResult = sheet.DoModal();
    return nResult == IDOK || nResult == 0;
}
