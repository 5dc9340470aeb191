// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/skindialog.h"

namespace ui {

class SkinLabel;

// The incorrect-answer window: names the correct answer and the reference behind it.
class TForm2 : public SkinDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& main);

    SkinLabel* const Label1;

protected:
    void FormShow() override;
};

} // namespace ui
