// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's list of the tree-filter files (the choosers without a view are
// AUtilBase's, AUtilBaseChoosers.cpp).
#include "DBUtilities/AUtil.h"
#include "TreeFilter/ATreeFilterClass.h"

#include "core/CFileFind.h"
#include "ui/CComboBox.h"

void AUtil::FillFilterList(CComboBox* pCombo)
{
    if (!pCombo)
        return;
    pCombo->ResetContent();
    CString none;
    none.LoadString(309);
    pCombo->InsertString(0, none);

    const CString folder = ATreeFilterClass::GetFilterFolder();
    CString pattern;
    pattern.Format("%s/*.XML", folder.GetString());
    CFileFind finder;
    for (BOOL more = finder.FindFile(pattern); more;)
    {
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        CString name = finder.GetFileName();
        const int dot = name.ReverseFind('.');
        if (dot >= 0)
            name = name.Left(dot);
        pCombo->AddString(name);
    }
}
