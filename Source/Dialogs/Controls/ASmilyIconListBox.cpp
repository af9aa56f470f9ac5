// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ASmilyIconListBox (see ASmilyIconListBox.h).
#include "Dialogs/Controls/ASmilyIconListBox.h"

#include "ui/CResourceManager.h"

const UINT ASmilyIconListBox::kIconIds[kEntryCount] = {937, 930, 931, 932, 933, 934, 935, 936, 938, 939,
                                                       940, 941, 942, 943, 944, 947, 948, 949, 950};
const UINT ASmilyIconListBox::kStringIds[kEntryCount] = {1098, 1099, 1100, 1101, 1102, 1103, 1104,
                                                         1105, 1106, 1107, 1108, 1109, 1110, 1111,
                                                         1112, 1113, 1114, 1115, 1116};

ASmilyIconListBox::ASmilyIconListBox()
{
    m_images.Create(16, 16, ILC_COLOR8 | ILC_MASK, 20, 10);
    for (UINT nIcon : kIconIds)
    {
        HICON hIcon = AfxLoadIcon(nIcon);
        // A missing picture still takes its place, so the images after it keep their indexes.
        if (hIcon == nullptr || m_images.Add(hIcon) < 0)
            m_images.SetImageCount(UINT(m_images.GetImageCount() + 1));
    }
    m_pImageList = &m_images;
    m_bImageListSet = FALSE;
}

void ASmilyIconListBox::Fill()
{
    for (int i = 0; i < kEntryCount; ++i)
    {
        CString text;
        text.LoadString(kStringIds[i]);
        m_entryTexts.Add(text);
        AddItem(i, text);
    }
}
