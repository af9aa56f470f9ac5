// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: AWorkTree, the tree control of the work bar that shows the project and
// every open connection with its loaded objects. Besides the caret item any number of items may
// carry the selected state bit (TVIS_SELECTED); the walks below find them in display order, and
// the commands that act on several nodes at once use them. UI thread only.
//
// The tree also keeps a font and a text colour per item (nodes mark unsaved items in italics and
// invalid objects in red) and draws them through the control's custom drawing.
//
// So far the tree offers the selection walks and the item appearance; the Ctrl/Shift clicks and
// Shift+arrow keys that build a multiple selection, label editing, the context menus and drag and
// drop come with the object-tree framework.
#pragma once

#include "ui/CFont.h"
#include "ui/CTreeCtrl.h"

#include <memory>
#include <unordered_map>
#include <vector>

class AWorkTree : public CTreeCtrl
{
    DECLARE_DYNAMIC(AWorkTree)
public:
    AWorkTree();
    ~AWorkTree() override;

    // Makes the item the caret item (it gets the selected bit, the old caret item loses it);
    // null removes the caret.
    BOOL SelectItem(HTREEITEM hItem);
    // The first item in display order, from the root item on and among the items whose parents
    // are all expanded, that has the selected bit; null when none has.
    HTREEITEM GetFirstSelectedItem() const;
    // The next such item after hItem; null when there is none or hItem is not shown.
    HTREEITEM GetNextSelectedItem(HTREEITEM hItem) const;
    // TRUE when at least two shown items are selected.
    BOOL HasMultipleSelection() const;

    // ---- Item appearance ----
    // Stores the font the item is drawn in; a new entry has no colour (-1).
    void SetItemFont(HTREEITEM hItem, const LOGFONT& lf);
    // Stores the item's text colour; a new entry has no font (empty face name).
    void SetItemColor(HTREEITEM hItem, COLORREF color);
    // TRUE and the font when the item has an entry with a font.
    BOOL GetItemFont(HTREEITEM hItem, LOGFONT* plf) const;
    // The stored colour; (COLORREF)-1 when the item has no entry.
    COLORREF GetItemColor(HTREEITEM hItem) const;

protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    // Forgets a deleted item's appearance (a later item may get the same handle); the parent is
    // told as well.
    afx_msg BOOL OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    struct Appearance
    {
        COLORREF color = static_cast<COLORREF>(-1);
        LOGFONT font = {};
    };
    CFont* FontFor(const LOGFONT& lf);

    std::unordered_map<HTREEITEM, Appearance> m_appearance;
    std::vector<std::pair<LOGFONT, std::unique_ptr<CFont>>> m_fonts; // made on first use, kept
};
