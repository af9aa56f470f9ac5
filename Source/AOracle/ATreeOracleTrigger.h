// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTrigger, the node of one trigger in the Oracle tree (class name
// "ATreeOracleTrigger", element type 130, images 154/10, multi-select 1081: drop, compile,
// enable, disable and extract; stored parameters 0 the schema it is listed under, 1 the trigger
// name, 2 the extra name, which is the trigger's owner, 3 the valid text, "VALID" when none is
// given, 4 the status text, "ENABLED" when none is given), an object node of the node kit. It
// keeps the trigger's status ("ENABLED" or "DISABLED", set by its folder and by enabling and
// disabling it) and its valid text (set by its folder) and shows both in its image: 10 enabled
// and valid, 48 enabled and invalid, 90 not enabled and valid, 100 not enabled and invalid (any
// status but exactly "ENABLED" is not enabled, any valid text but exactly "INVALID" is valid).
// A double click (while it does not expand the node) and Alter object read the trigger's body
// (a LONG, whole) into the node's source text, which the trigger form (template 23) takes over;
// New sets it to "BEGIN". Drop, enable, disable, the body and extract all name the trigger by its
// owner, which for a table's trigger may differ from the table's schema. Expanded it shows the
// objects the trigger depends on. User-interface thread only.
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

    // Schema, extra name (the owner) and trigger name, the valid text and the status text (each of
    // the last two "VALID" and "ENABLED" when missing), when the first three are given.
    explicit ATreeOracleTrigger(const CString* pSchema = nullptr, const CString* pExtraName = nullptr,
                                const CString* pName = nullptr, const CString* pValidText = nullptr,
                                const CString* pStatus = nullptr);

    // The kit's, the extra name from parameter 2, then a valid or status text missing from the
    // parameters (an older project) set to "VALID" or "ENABLED" and the valid flag from the valid
    // text.
    void InitializeClass(CStringArray* pParameters) override;
    // The image from the status and valid texts (once the node has its item); the flag stored and
    // the valid state marked known.
    void SetValidImage(BOOL bValid) override;
    // With ExpandOnDoubleClick "1" (outside project reading) the node expands. Otherwise the node
    // is marked double-clicked, its body is read (LoadTriggerBody) and the trigger form opens in
    // alter mode on it.
    void OnDblclk() override;
    // The body read, then the trigger form in alter mode.
    void OnAlterObject() override;
    // The body "BEGIN", then the trigger form in create mode.
    void OnNewObject() override;
    // "ALTER TRIGGER <owner>.<trigger> ENABLE" (DISABLE) through AOracleUtil::EnableTrigger, with
    // its report: on success the status text, the image and the message in the output bar; on
    // failure the server's text there and the node as it was.
    void OnEnableObject() override;
    void OnDisableObject() override;
    // One AOracleTriggerDDL of the owner's trigger.
    BOOL OnExtractObject() override;

    // The status text; it is stored (and chooses the image when the node is next shown).
    void SetStatus(const CString& status);
    CString GetStatus() const { return StoredValue(kStatusParameter); }
    // The valid text; the valid flag is TRUE unless it is exactly "INVALID".
    void SetValidText(const CString& validText);
    CString GetValidText() const { return StoredValue(kValidParameter); }
    // The trigger's owner: the extra name, or the schema for a node without one.
    CString GetOwner();
    // Reads the trigger body of the owner's trigger (piece by piece, whole) into the node's source
    // text (GetSourceText). A failed statement writes the server's text to the output bar; no row
    // shows the error box "Problems with loading the trigger body." (5069); in both cases the body
    // stays as it was. TRUE when it was read.
    BOOL LoadTriggerBody();

protected:
    // "DROP TRIGGER <owner>.<trigger>", both names quoted as Oracle needs them.
    CString DropStatement() override;
    // "Trigger <owner>.<trigger> has been dropped", the names as stored.
    CString DropMessage() override;

private:
    // Enables or disables the trigger on the node's connection with the report.
    void SetEnabled(BOOL bEnable);

    static constexpr int kExtraNameParameter = 2;
    static constexpr int kValidParameter = 3;
    static constexpr int kStatusParameter = 4;
};
