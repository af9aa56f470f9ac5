// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AConfirmList, the operation list of the confirmation dialogs (see
// AConfirmList.h).
#include "Tree/AConfirmList.h"

#include "ATreeElement.h"
#include "AWorkTree.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Services/ATreeHost.h"

#include "ui/CListBox.h"

#include <algorithm>

namespace
{
constexpr int kProjectFile = 3;

} // namespace

void AConfirmList::SetSource(BOOL bUseSelection, CStringArray* pStrings)
{
    m_bUseSelection = bUseSelection;
    // Only the pointer is kept, so the array must outlive the dialog's use of this list;
    // RemoveSelected changes it in place.
    m_pStrings = pStrings;
}

ATreeElement* AConfirmList::GetObject(int nIndex) const
{
    // An index out of range gives null, the same answer as a removed entry, so callers need only
    // one check.
    return nIndex >= 0 && nIndex < GetCount() ? m_objects[static_cast<size_t>(nIndex)] : nullptr;
}

CString AConfirmList::LineOf(ATreeElement* pNode, const CString& itemText) const
{
    CString line;
    if (pNode->GetElementType() == kProjectFile)
    {
        line.Format("%s: %s", m_strOperation.GetString(), pNode->GetName().GetString());
        return line;
    }
    const CString schema = pNode->GetSchema();
    const CString name = pNode->GetObjectName();
    if (!schema.IsEmpty() && !name.IsEmpty())
    {
        line.Format("%s: %s.%s", m_strOperation.GetString(), schema.GetString(), name.GetString());
        return line;
    }
    // At most one of the two is set here. With schema HR alone the line shows HR, or the item text
    // if names are preferred; with a name alone it shows the name, and with neither the item text.
    CString what = schema;
    if (schema.IsEmpty() || m_bPreferName)
        what = name.IsEmpty() ? itemText : name;
    line.Format("%s: %s", m_strOperation.GetString(), what.GetString());
    return line;
}

void AConfirmList::Fill(CListBox& list, ATreeHost* pWorkBar, const SPECIAL_LINE& special)
{
    // Only the node index is reset; the list box is expected to be empty, as its lines are added
    // to. The nodes stay owned by the tree, so the pointers hold only as long as it keeps them.
    m_objects.clear();
    if (m_bUseSelection)
    {
        AWorkTree* tree = pWorkBar ? pWorkBar->GetWorkTree() : nullptr;
        if (!tree || !tree->GetSafeHwnd())
            return;
        for (HTREEITEM item = tree->GetFirstSelectedItem(); item; item = tree->GetNextSelectedItem(item))
        {
            ATreeElement* node = pWorkBar->GetElement(item);
            if (!node)
                continue;
            CString line;
            if (!special || !special(node, line))
                line = LineOf(node, tree->GetItemText(item));
            // AddString returns the sorted place of the line, not the order of listing. The item
            // data therefore takes the size of m_objects before the push: the third node gets 2
            // even if its line lands on top.
            const int index = list.AddString(line);
            if (index >= 0)
                list.SetItemData(index, static_cast<DWORD_PTR>(m_objects.size()));
            m_objects.push_back(node);
        }
        return;
    }
    if (!m_pStrings)
        return;
    for (INT_PTR i = 0; i < m_pStrings->GetSize(); ++i)
    {
        const int index = list.AddString(m_pStrings->GetAt(i));
        if (index >= 0)
            list.SetItemData(index, static_cast<DWORD_PTR>(i));
    }
}

BOOL AConfirmList::RemoveSelected(CListBox& list)
{
    const int count = list.GetSelCount();
    // A list box with single selection answers LB_ERR, which is negative and ends here as well.
    if (count <= 0)
        return FALSE;
    std::vector<int> lines(static_cast<size_t>(count));
    list.GetSelItems(count, lines.data());
    const CString question = AfxLoadText(count == 1 ? kRemoveOneQuestion : kRemoveManyQuestion);
    if (AUtilBase().AskQuestion(question, FALSE, FALSE, 0) != IDYES)
        return FALSE;

    // Walking the lines from the bottom up keeps the numbers of those still to be deleted valid.
    // The item data must be read before DeleteString, which discards it with the line.
    std::sort(lines.begin(), lines.end());
    std::vector<size_t> removedStrings;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    {
        const size_t what = static_cast<size_t>(list.GetItemData(*it));
        list.DeleteString(static_cast<UINT>(*it));
        if (m_bUseSelection)
        {
            if (what < m_objects.size())
                m_objects[what] = nullptr;
        }
        else
            removedStrings.push_back(what);
    }
    if (m_bUseSelection || !m_pStrings)
        return TRUE;
    // The strings leave the caller's array from the highest index down; the lines that remain
    // keep pointing at their own strings.
    std::sort(removedStrings.begin(), removedStrings.end());
    for (auto it = removedStrings.rbegin(); it != removedStrings.rend(); ++it)
    {
        if (*it < static_cast<size_t>(m_pStrings->GetSize()))
            m_pStrings->RemoveAt(static_cast<INT_PTR>(*it));
    }
    // Each remaining index drops by the number of removed strings below it, which lower_bound
    // finds in the sorted vector. After taking 1 and 3 out of five strings, index 2 becomes 1 and
    // index 4 becomes 2. Without this, a second Remove would take out the wrong strings.
    for (int line = 0; line < list.GetCount(); ++line)
    {
        const size_t what = static_cast<size_t>(list.GetItemData(line));
        const size_t before = static_cast<size_t>(
            std::lower_bound(removedStrings.begin(), removedStrings.end(), what) - removedStrings.begin());
        list.SetItemData(line, static_cast<DWORD_PTR>(what - before));
    }
    return TRUE;
}
