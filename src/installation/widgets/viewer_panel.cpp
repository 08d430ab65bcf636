/*
 * Looks the viewer form up in the registry by name. When it exists, it shows the form, sets its
 * outer height in twips, fixes its width converted from twips and sets its title. It leaves
 * visible only the panel widget whose object name equals the given name.
 */
#include "installation/widgets/viewer_panel.h"

#include "ui/registry.h"
#include "ui/twips.h"

namespace installation {

namespace {
const char* const kPanels[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5",
                               "Image1", "Image2", "Image3", "Image4"};
const QString kViewer = QStringLiteral("Form35");
} // namespace

bool ViewerAvailable() { return ui::Registry::has(kViewer); }

bool ShowViewerPanel(int heightTwips, int widthTwips, const QString& caption, const char* panel) {
    if (!ViewerAvailable())
        return false;
    ui::Form* viewer = ui::Registry::get(kViewer);
    viewer->showWindow();
    viewer->setOuterHeightTwips(heightTwips);
    viewer->setFixedWidth(ui::tw(widthTwips));
    viewer->setWindowTitle(caption);
    // A name that matches none of the nine leaves them all hidden, and a panel the viewer lacks is
    // skipped.
    for (const char* name : kPanels)
        if (auto* w = viewer->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(qstrcmp(name, panel) == 0);
    return true;
}

} // namespace installation
