// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/skindialog.h"

namespace ui {

// The about window: its text is drawn in its picture, from the picture's SVG source.
class TForm4 : public SkinDialog {
    Q_OBJECT
public:
    explicit TForm4(TForm1& main)
        : SkinDialog(main, pictureWindowDesign(QStringLiteral(":/about.png"), QStringLiteral("Despre"), QStringLiteral("Despre program"),
                                             QStringLiteral(":/art/about.svg")))
    {
    }
};

} // namespace ui
