// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleWatchList, one entry of the watch list: five texts, the first four of
// which the watch bar shows. Made with new, it adds itself at the head of the application's
// watch list; deleted, it takes itself out when it is still there. Both under the list's lock.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AOracleWatchList : public CObject
{
    DECLARE_DYNAMIC(AOracleWatchList)

public:
    static constexpr int kTexts = 5;

    AOracleWatchList();
    ~AOracleWatchList() override;

    // Text n (0 to 4); the empty text outside that range.
    CString GetText(int nIndex) const;
    void SetText(int nIndex, const CString& text);

private:
    CString m_texts[kTexts];
};
