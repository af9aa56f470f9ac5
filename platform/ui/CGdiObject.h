// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CGdiObject, the base of the drawing-object classes (CPen, CBrush, CFont, CBitmap,
// CRgn), and the Win32 handle functions on them (GetStockObject, DeleteObject, GetObject).
// A wrapper that created or attached a handle owns it and deletes it when destroyed.
#pragma once

#include "core/CObject.h"
#include "ui/WinGdi.h"

class CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    CGdiObject() = default;
    // Deletes the object this wrapper holds (stock objects are left alone).
    ~CGdiObject() override;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // The wrapper that owns hObject, or a temporary wrapper of the right class (CPen, CFont ...)
    // that stays valid until DeleteTempMap. Null for a null or deleted handle.
    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    // Frees the temporary wrappers; the application calls it when idle.
    static void PASCAL DeleteTempMap();

    // Makes this wrapper the owner of hObject. A handle held before is deleted first.
    BOOL Attach(HGDIOBJ hObject);
    // Gives up ownership without deleting; returns the handle.
    HGDIOBJ Detach();
    // Deletes the held object; FALSE when there is none. Deleting an object that is still
    // selected into a DC is safe: the DC keeps using it until something else is selected.
    BOOL DeleteObject();

    // The object's description (LOGPEN, LOGBRUSH, LOGFONT or BITMAP); see ::GetObject.
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    // Attaches a stock object (GetStockObject index).
    BOOL CreateStockObject(int nIndex);
    BOOL UnrealizeObject() { return m_hObject != nullptr; }

    BOOL operator==(const CGdiObject& obj) const { return m_hObject == obj.m_hObject; }
    BOOL operator!=(const CGdiObject& obj) const { return m_hObject != obj.m_hObject; }
};

// Stock pens, brushes and fonts (WHITE_BRUSH ... DEFAULT_GUI_FONT); null for an unknown index.
// The stock fonts are Liberation Sans/Mono in the sizes of the Windows originals.
HGDIOBJ GetStockObject(int fnObject);
// Deletes a pen, brush, font, bitmap or region. TRUE for stock objects (which stay), FALSE for
// an unknown handle.
BOOL DeleteObject(HGDIOBJ hObject);
// Copies the object's description into lpvObject (at most cbBuffer bytes); with a null buffer
// returns the size needed. 0 for an unknown handle.
int GetObject(HGDIOBJ hgdiobj, int cbBuffer, LPVOID lpvObject);
// OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION, or 0 for an unknown handle.
DWORD GetObjectType(HGDIOBJ h);
