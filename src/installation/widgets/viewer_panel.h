#pragma once
#include <QString>

namespace installation {

// Opens the reference-table viewer beside the caller with its outer size in
// twips and its caption, showing exactly the one named panel of its nine
// (Frame1..Frame5, Image1..Image4). Returns false when the viewer is not
// built into the program.
bool ShowViewerPanel(int heightTwips, int widthTwips, const QString& caption, const char* panel);

// Whether the viewer is built into the program.
bool ViewerAvailable();

} // namespace installation
