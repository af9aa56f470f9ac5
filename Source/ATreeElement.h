// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeElement, the base of every node of the work tree (connection roots,
// folders, objects, project items). The work bar owns the nodes; command handlers all over the
// program read the selected node's connection, type and names through it. UI thread only.
//
// So far the base holds what the application shell and the core services read of a node, the
// least setters and a plain insertion into the work tree; tree filters, clones, counts in the
// label, placeholder children and the command operations come with the object-tree framework.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "ui/WinTreeView.h"

class AConnection;
class AWorkTree;

class ATreeElement : public CObject
{
    DECLARE_DYNCREATE(ATreeElement)
public:
    ATreeElement();
    // Frees the node's own strings only; it touches neither the tree nor the work bar's records.
    ~ATreeElement() override;

    // Selects the node's item in its tree control.
    virtual void OnClick();
    // Inserts the node under pParent (TVI_ROOT without one) with the label and image, taking over
    // the parent's connection and its texts; a node inserted below another one marks the project
    // modified. TRUE when the item exists.
    virtual BOOL Create(AWorkTree* pTree, CString strLabel, int nIconId, int nImage, ATreeElement* pParent);
    // Each node class builds its label and calls Create; the base inserts nothing (FALSE).
    virtual BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent);
    // Root nodes end and delete the connection they own; nothing in the base.
    virtual void Disconnect();
    // Every concrete node class deletes itself here; the work bar calls it instead of delete.
    virtual void DeleteElement();

    virtual void SetName(const CString& strName) { m_strName = strName; }
    virtual CString& GetName() { return m_strName; }
    // Stored right-trimmed.
    virtual void SetSchema(const CString& strSchema);
    virtual CString GetSchema() { return m_strSchema; }
    // Stored right-trimmed.
    virtual void SetObjectName(const CString& strObjectName);
    virtual CString GetObjectName() { return m_strObjectName; }
    virtual void SetElementType(int nType) { m_nElementType = nType; }
    virtual int GetElementType() { return m_nElementType; }
    // Connection texts a root gives its descendants: 1 the user, 3 the server.
    virtual CString GetConnectionInfo1() { return m_strConnectionInfo1; }
    virtual CString GetConnectionInfo2() { return m_strConnectionInfo2; }
    virtual CString GetConnectionInfo3() { return m_strConnectionInfo3; }
    virtual CString GetConnectionInfo4() { return m_strConnectionInfo4; }
    virtual CString GetConnectionInfo5() { return m_strConnectionInfo5; }

    // Stores the connection and each text that is not null; project and project-folder nodes
    // (element types 1 and 2) keep neither.
    void SetConnection(AConnection* pConnection, const CString* pInfo1 = nullptr,
                       const CString* pInfo2 = nullptr, const CString* pInfo3 = nullptr,
                       const CString* pInfo4 = nullptr, const CString* pInfo5 = nullptr);
    // Not owned here; null for project nodes and before one is set.
    AConnection* GetConnection() const { return m_pConnection; }
    // Null until Create succeeded.
    HTREEITEM GetTreeItem() const { return m_hTreeItem; }
    AWorkTree* GetTreeCtrl() const { return m_pTreeCtrl; }
    // Null for top-level nodes.
    ATreeElement* GetParentElement() const { return m_pParentElement; }
    void SetParentElement(ATreeElement* pParent) { m_pParentElement = pParent; }
    // The image of the node's item; the same number is its object kind in the catalogue.
    int GetImage() const { return m_nImage; }
    int GetIconId() const { return m_nIconId; }
    // TRUE once the node's children were read (or need no reading); the work bar removes only
    // loaded children.
    BOOL GetChildrenLoaded() const { return m_bChildrenLoaded; }
    void SetChildrenLoaded(BOOL bLoaded) { m_bChildrenLoaded = bLoaded; }
    // The registry name of the node's class (the project file writes it).
    void SetClassName(LPCTSTR lpszName) { m_strClassName = lpszName ? lpszName : ""; }
    const CString& GetClassName() const { return m_strClassName; }

private:
    HTREEITEM m_hTreeItem = nullptr;
    HTREEITEM m_hParentItem = nullptr;
    AConnection* m_pConnection = nullptr;
    ATreeElement* m_pParentElement = nullptr;
    int m_nImage = 0;
    int m_nIconId = 0;
    AWorkTree* m_pTreeCtrl = nullptr;
    BOOL m_bChildrenLoaded = FALSE;
    CString m_strName; // the label without a count
    CString m_strConnectionInfo4;
    CString m_strConnectionInfo5;
    CString m_strConnectionInfo1;
    CString m_strConnectionInfo2;
    CString m_strConnectionInfo3;
    CString m_strSchema;
    CString m_strObjectName;
    int m_nElementType = 0; // kind code: 1 project, 2 folder, 3 file, 100.. per server kind
    CString m_strClassName;
};
