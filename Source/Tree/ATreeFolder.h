// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeFolder, a folder of the project tree below the project node or
// another folder. Its label is the part of its name after the last backslash; it never reads
// children (project folders are filled by the user and the project file). UI thread only.
#pragma once

#include "Tree/ATreeElement.h"

class ATreeFolder : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeFolder)
public:
    enum : int
    {
        kElementType = 2,
        kIconId = 224,
        kImage = 43,
    };

    // Class name "ATreeFolder", element type 2, children loaded.
    ATreeFolder();

    // As the project node's double-click.
    void OnDblclk() override;
    // The base entries, then Edit text, New folder, Delete folder and Add files.
    void OnRClick() override;
    // The base flags, the connect commands, then Edit text, Connection folder, Add files, New
    // folder and Delete folder.
    void OnSetFocus() override;
    // An empty name becomes "unnamed folder"; otherwise the full name is the name and the label
    // its part after the last backslash. TRUE even when the filter refused the item.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // A clone named with this node's item text, inserted under pNewParent; the connection is
    // not used. The caller registers it.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    void DeleteElement() override;
    // Element type 2 and children loaded; the array is not kept.
    void InitializeClass(CStringArray* pParameters) override;

    const CString& GetFullName() const { return m_strFullName; }
    const CString& GetShortName() const { return m_strShortName; }

private:
    CString m_strFullName;
    CString m_strShortName;
};
