// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ASmilyIconListBox, the icon chooser of the frames that edit forum
// posts: nineteen fixed entries ("none", "simple letter" ... "don´t know"), each with its icon
// from its own image list. The owner reads the selection when it needs it. No Qt;
// user-interface thread only.
#pragma once

#include "Dialogs/Controls/OracleIconListBox.h"

#include "ui/CImageList.h"

class ASmilyIconListBox : public OracleIconListBox
{
public:
    static constexpr int kEntryCount = 19;
    // Icon resource and string of each entry, in the list's order (image = position).
    static const UINT kIconIds[kEntryCount];
    static const UINT kStringIds[kEntryCount];

    // Builds the image list (16 x 16, 8-bit colour with mask) from the entries' icons and hands
    // it to the combo.
    ASmilyIconListBox();
    ~ASmilyIconListBox() override = default;

    // Adds the nineteen entries with their texts and images.
    void Fill();
    const CStringArray& GetEntryTexts() const { return m_entryTexts; }
    CImageList& GetImages() { return m_images; }

private:
    CStringArray m_entryTexts;
    CImageList m_images;
};
