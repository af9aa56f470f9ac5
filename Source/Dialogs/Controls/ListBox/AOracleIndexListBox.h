// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: AOracleIndexListBox, the list of index columns of the Oracle index
// form. Its context menu offers "Delete" (command 32798), which removes the selected columns and
// tells the owner form, so that the form can bring its list of available columns up to date.
// Create it as a multiple-selection list box. User-interface thread only.
#pragma once

#include "Dialogs/Controls/AListBox.h"

// What the list tells the form that owns it (the Oracle index form implements it).
class AOracleIndexListOwner
{
public:
    virtual ~AOracleIndexListOwner() = default;
    // Entries were deleted from the index-column list: the form refills its available-columns
    // list (control 1087) and removes from it the columns the index list still holds.
    virtual void RefreshTableColumns() = 0;
};

class AOracleIndexListBox : public AListBox
{
public:
    static constexpr UINT kDeleteCommand = 32798;
    static constexpr UINT kDeleteString = 434; // "Delete" with its key

    AOracleIndexListBox();
    ~AOracleIndexListBox() override;

    // The form told after a delete; null (the default) tells nobody.
    void SetOwnerForm(AOracleIndexListOwner* pForm) { m_pOwnerForm = pForm; }

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // Deletes the selected entries, the last first, then tells the owner form.
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    AOracleIndexListOwner* m_pOwnerForm = nullptr;
};
