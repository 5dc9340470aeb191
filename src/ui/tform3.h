// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/skindialog.h"

namespace ui {

// The help window: its text is drawn in its picture, from the picture's SVG source.
class TForm3 : public SkinDialog {
    Q_OBJECT
public:
    explicit TForm3(TForm1& main)
        : SkinDialog(main, pictureWindowDesign(QStringLiteral(":/help.png"), QStringLiteral("Ajutor"), QStringLiteral("Textul ajutorului"),
                                             QStringLiteral(":/art/help.svg")))
    {
    }
};

} // namespace ui
