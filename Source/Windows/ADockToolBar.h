// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ADockToolBar, the toolbar of a docking bar (the work bar's). Its buttons
// follow the command state of the main window only: while its bar floats in a mini frame, the
// updates aimed at that frame leave the buttons as they are. User-interface thread.
#pragma once

#include "Windows/AToolBar.h"

#include "ui/CBitmap.h"
#include "ui/CImageList.h"

class ADockToolBar : public AToolBar
{
public:
    ADockToolBar();
    ~ADockToolBar() override;

    // Updates the buttons (and controls) when pTarget is the application's main window; does
    // nothing for any other target.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // Button images of the owning bar, which loads them; declared so that the list goes first.
    CBitmap m_bitmap;
    CImageList m_imageList;
};
