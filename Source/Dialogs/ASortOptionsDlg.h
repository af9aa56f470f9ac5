// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASortOptionsDlg (template 30036 "Sort options"), the modal dialog in which the
// user sets how the SQL editor's "Sort file" sorts: order, duplicate removal, letter case,
// numeric comparison and up to five column ranges. It reads and, on OK, writes the fourteen
// string values of HKEY_LOCAL_MACHINE\Software\Tarvik\SortOptions (Ascending, DeleteDuplicate,
// CaseInsensitive, NumericSort "1"/"0", then Key1Start, Key1End ... Key5End as typed); Cancel
// writes nothing. It sorts nothing itself. User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"

class ASortOptionsDlg : public ADialog
{
    DECLARE_DYNAMIC(ASortOptionsDlg)
public:
    enum : UINT
    {
        IDD = 30036,
        kHelpId = 28000, // The ten key fields share help id 28009; the boxes and radios have 28011 to 28015.
        kAscendingId = 1090,
        kDescendingId = 1091,
        kDeleteDuplicateId = 1394,
        kCaseInsensitiveId = 279,
        kNumericId = 281,
        kFirstKeyStartId = 1489, // key n start: 1488 + n
        kFirstKeyEndId = 1494,   // key n end: 1493 + n
    };
    // The key the options live in (under HKEY_LOCAL_MACHINE).
    static constexpr const char* kKey = "Software\\Tarvik\\SortOptions";

    explicit ASortOptionsDlg(CWnd* pParent = nullptr);
    ~ASortOptionsDlg() override;

    const DWORD* GetHelpIDs() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
