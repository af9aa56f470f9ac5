// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the data-exchange functions a DoDataExchange calls — DDX_ move a member to its
// control or back (through the control messages: WM_GETTEXT/WM_SETTEXT, BM_GETCHECK/BM_SETCHECK,
// CB_/LB_ selection messages), DDV_ check a member after it was read. A value that does not
// parse or check shows the standard message box ("Please enter an integer." ...) and fails the
// exchange (CDataExchange::Fail). Texts are UTF-8; lengths are bytes. No Qt.
#pragma once

#include "core/CString.h"
#include "ui/CDataExchange.h"

class CWnd;

// Attaches rControl to the control nIDC (SubclassDlgItem) the first time.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// The control's text and a member. Numbers are written as %d, %u, %ld, %lu, %.15g (%.6g for
// float) and read as the whole text, blanks around allowed.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value); // also DWORD
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// A check box's state (0, 1, 2) and a member.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The radio group that starts at nIDC (to the next WS_GROUP control): the index of the checked
// button among its radio buttons, -1 for none.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& index);
// Combo boxes: the selected index; the selected or typed text (filling selects the first item
// that starts with the text, or sets the edit text); DDX_CBStringExact selects an item only when
// it equals the text.
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
// List boxes: the selected index; the selected item's text (empty without a selection).
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);

// After DDX_Text of an edit: reading, at most nChars bytes; filling, the edit's limit.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// Range checks after reading.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
