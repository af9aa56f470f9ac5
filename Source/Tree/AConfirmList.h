// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AConfirmList, the list of operations shared by the two confirmation dialogs
// (AConfirmDlg, AOracleCompileConfirmDlg). It lists the work tree's selected nodes, or the
// caller's strings, as lines "<operation>: <what>" in a sorted list box, and Remove takes the
// selected lines out of what the caller will process: a node's entry becomes null, a string
// leaves the caller's array. Each line carries the index of what it stands for (list box item
// data), so the sort order of the list never mixes them up. The node list grows as needed.
// User-interface thread only.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"

#include <functional>
#include <vector>

class ATreeElement;
class ATreeHost;
class CListBox;
class CWnd;

class AConfirmList
{
public:
    enum : UINT
    {
        kRemoveOneQuestion = 337,
        kRemoveManyQuestion = 336,
    };
    // The line of a node that a dialog lists in its own way (folders of the compile dialog);
    // returns FALSE to take the common line.
    typedef std::function<BOOL(ATreeElement* pNode, CString& line)> SPECIAL_LINE;

    void SetOperationText(const CString& text) { m_strOperation = text; }
    const CString& GetOperationText() const { return m_strOperation; }
    void SetPreferName(BOOL bPreferName) { m_bPreferName = bPreferName; }
    void SetSource(BOOL bUseSelection, CStringArray* pStrings);

    // The common line of a node: "<op>: <schema>.<name>", or "<op>: <name>" / "<op>: <schema>",
    // a project file (element type 3) "<op>: <path>". itemText stands in for an empty name.
    CString LineOf(ATreeElement* pNode, const CString& itemText) const;

    // Fills the list box: the selected nodes of the work bar's tree in tree order (none without a
    // work bar), or the strings.
    void Fill(CListBox& list, ATreeHost* pWorkBar, const SPECIAL_LINE& special = {});
    // Asks (336/337) and, on Yes, takes the selected lines out; FALSE when nothing was removed.
    BOOL RemoveSelected(CListBox& list);

    // The nodes listed, in the order they were listed; removed ones are null.
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    ATreeElement* GetObject(int nIndex) const;
    const std::vector<ATreeElement*>& GetObjects() const { return m_objects; }

private:
    std::vector<ATreeElement*> m_objects;
    CString m_strOperation;
    BOOL m_bPreferName = FALSE;
    BOOL m_bUseSelection = TRUE;
    CStringArray* m_pStrings = nullptr;
};
