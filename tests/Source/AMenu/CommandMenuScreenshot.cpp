// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): builds a context menu with the command menu (AMenu) as a window
// would, with entries carrying pictures, the empty picture, no picture, a checked and a grayed entry
// and a sub-menu, and renders it into a PNG file, by default docs/screenshots/command-menu.png.
// Run from the source root: build/bin/command_menu_screenshot [file].
#include "AMenu/AMenu.h"

#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/MenuTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/command-menu.png";
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    AMenu menu;
    menu.CreatePopupMenu();
    menu.AppendCommand(32837); // browse data
    menu.AppendCommand(32854); // explain plan
    menu.AppendCommand(1185);  // count records
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(57635);                        // cut
    menu.AppendCommand(57634);                        // copy
    menu.AppendCommand(57637, 0, FALSE, FALSE, TRUE); // paste, grayed
    menu.AppendCommand(32798);                        // delete
    menu.AppendMenu(MF_SEPARATOR);
    if (AMenu* pFit = menu.AppendODPopupMenu("Adjust &columns"))
        for (UINT nId : {8904u, 8905u, 8906u, 8907u})
            pFit->AppendCommand(nId);
    menu.AppendCommand(8903, 0, FALSE, TRUE); // quoted identifier, checked, no picture
    menu.AppendCommand(32895);                // kill process: the empty picture
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendCommand(297);
    menu.AppendCommand(298);
    menu.AppendCommand(32787);
    menu.AppendCommand(33018);
    menu.AppendCommand(8822);

    CBitmap image;
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(output).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    if (!AfxRenderPopupMenuToBitmap(menu, image) || !AfxSaveBitmapToFile(image, output.c_str()))
    {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    std::printf("%s\n", output.c_str());
    return 0;
}
