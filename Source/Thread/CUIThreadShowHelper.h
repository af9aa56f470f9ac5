// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadShowHelper, the self-deleting worker that opens the description
// window of a schema object. Started by the connections' ShowObjectDescription; reads only what
// it was given.
#pragma once

#include "core/CString.h"
#include "core/CWinThread.h"

class AConnection;
class CWnd;

class CUIThreadShowHelper : public CWinThread
{
public:
    // Made with new; deletes itself when its run ends.
    CUIThreadShowHelper();

    // Keeps copies of the names and the position for the run; the connection is not owned.
    void SetParameters(AConnection* pConnection, const CString& schema, const CString& object, int x, int y,
                       CWnd* pParent);

    // Opens the description window for the connection's server kind and ends. The description
    // windows come with the object trees; until then the run ends at once.
    int Run() override;

    AConnection* GetConnection() const { return m_pConnection; }
    const CString& GetSchema() const { return m_strSchema; }
    const CString& GetObjectName() const { return m_strObject; }

private:
    AConnection* m_pConnection = nullptr;
    CString m_strSchema;
    CString m_strObject;
    int m_x = 0;
    int m_y = 0;
    CWnd* m_pParent = nullptr;
};
