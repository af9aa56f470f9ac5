// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Program windows: ViewContainer, the record that describes one open window in the
// application's list of open windows (CTarvikApp::GetViewContainerList): the window, its frame,
// its name on the tab, the object and connection it shows. Made and deleted by the window it
// describes. A new container takes the pending document name or, from the work tree's current
// node, its element type, name and connection.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>

class AConnection;
class CWnd;

class ViewContainer : public CObject
{
public:
    // Attaches at once to pView (Attach).
    explicit ViewContainer(CWnd* pView);
    // Leaves the application's list.
    ~ViewContainer() override;

    // The first container (newest first) whose view or frame is the window; null when none.
    static ViewContainer* Find(CWnd* pWindow);
    // The first container (newest first) that matches; null when none or without the list.
    static ViewContainer* FindIf(const std::function<bool(ViewContainer*)>& matches);

    // Fills the record for pView and puts it at the head of the application's list; takes (and
    // clears) the application's pending document name as the display name, else string 5054.
    void Attach(CWnd* pView);

    // Also renames the window's tab.
    void SetTitle(const CString& strName);
    // Takes schema and object name from the work tree's current node (nothing without one).
    void SetObjectFromSelection();
    // Stores both; the display name becomes "schema.object", or the object without a schema.
    void SetObject(const CString& strSchema, const CString& strObject);
    void SetSplitPane(BOOL bSplit) { m_bSplitPane = bSplit; }
    BOOL IsSplitPane() const { return m_bSplitPane; }
    void SetOutputWindow(BOOL bOutput) { m_bOutputWindow = bOutput; }
    BOOL IsOutputWindow() const { return m_bOutputWindow; }
    // The window's editor started a debugging session of its text (the watch bar lists the
    // variables of such windows).
    void SetDebugged(BOOL bDebugged) { m_bDebugged = bDebugged; }
    BOOL IsDebugged() const { return m_bDebugged; }
    void SetIcon(HICON hIcon) { m_hIcon = hIcon; }
    HICON GetIcon() const { return m_hIcon; }

    CWnd* GetWindow() const { return m_pWindow; }
    CWnd* GetFrame() const { return m_pFrame; }
    AConnection* GetConnection() const { return m_pConnection; }
    // The connection switcher rebinds the window to another connection.
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    int GetElementType() const { return m_nElementType; }
    // A window bound to an object after it opened (a stored unit shown by kind) takes its type.
    void SetElementType(int nElementType) { m_nElementType = nElementType; }
    const CString& GetDisplayName() const { return m_strDisplayName; }
    const CString& GetSchema() const { return m_strSchema; }
    const CString& GetObjectName() const { return m_strObjectName; }

private:
    CWnd* m_pWindow = nullptr;
    int m_nElementType = 0;               // work-tree element type of the object shown; 0 when opened by name
    CString m_strDisplayName;             // the window's name on its tab
    CWnd* m_pFrame = nullptr;             // the view's parent at attach time
    AConnection* m_pConnection = nullptr; // not owned
    CString m_strSchema;
    CString m_strObjectName;
    BOOL m_bSplitPane = FALSE;    // one of the two panes of a split browse window
    HICON m_hIcon = nullptr;      // the server kind's icon on the window tab
    BOOL m_bOutputWindow = FALSE; // the read-only editor that collects a connection's output
    BOOL m_bDebugged = FALSE;     // its editor started a debugging session
};
