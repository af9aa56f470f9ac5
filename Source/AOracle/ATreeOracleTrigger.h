// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTrigger, the node of one trigger in the Oracle tree (class name
// "ATreeOracleTrigger", element type 130, images 154/10, multi-select 1081; stored parameters 0
// the owner, 1 the trigger name, 2 the extra name, 3 the valid text, "VALID" when none is given,
// 4 the status text, "ENABLED" when none is given), an object node of the node kit. It keeps the
// trigger's status ("ENABLED" or "DISABLED", set by its folder and by enabling and disabling it)
// and its valid text (set by its folder) and shows both in its image: 10 enabled and valid, 48
// enabled and invalid, 90 not enabled and valid, 100 not enabled and invalid. So far the node
// itself; its actions and its folder are to come, and it announces them with its placeholder.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTrigger : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTrigger)
public:
    enum : int
    {
        kElementType = 130,
    };

    // Owner, extra name and trigger name, the valid text and the status text (each of the last
    // two may be missing), when the first three are given.
    explicit ATreeOracleTrigger(const CString* pSchema = nullptr, const CString* pExtraName = nullptr,
                                const CString* pName = nullptr, const CString* pValidText = nullptr,
                                const CString* pStatus = nullptr);

    // The kit's, then the missing valid and status texts set to "VALID" and "ENABLED" and the
    // valid flag from the valid text.
    void InitializeClass(CStringArray* pParameters) override;
    // The image from the status and valid texts (once the node has its item); the flag stored and
    // the valid state marked known.
    void SetValidImage(BOOL bValid) override;

    // The status text; it is stored (and chooses the image when the node is next shown).
    void SetStatus(const CString& status);
    CString GetStatus() const { return StoredValue(kStatusParameter); }
    // The valid text; the valid flag is TRUE unless it is exactly "INVALID".
    void SetValidText(const CString& validText);
    CString GetValidText() const { return StoredValue(kValidParameter); }

private:
    static constexpr int kValidParameter = 3;
    static constexpr int kStatusParameter = 4;
};
