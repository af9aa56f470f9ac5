// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTrigger, the node of one trigger in the Oracle tree (element type
// 130). So far it keeps the trigger's status text ("ENABLED" or "DISABLED") that enabling and
// disabling the trigger set; the rest of the node comes with the Oracle tree. User-interface
// thread only.
#pragma once

#include "ATreeElement.h"

class ATreeOracleTrigger : public ATreeElement
{
public:
    enum : int
    {
        kElementType = 130,
    };

    ATreeOracleTrigger();
    ~ATreeOracleTrigger() override;

    void SetStatus(const CString& status) { m_strStatus = status; }
    const CString& GetStatus() const { return m_strStatus; }

private:
    CString m_strStatus;
};
