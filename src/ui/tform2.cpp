// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tform2.h"

#include "ui/appearance.h"
#include "ui/flatbutton.h"
#include "ui/skinlabel.h"
#include "ui/tform1.h"

namespace ui {

TForm2::TForm2(TForm1& main)
    : SkinDialog(main, {QSize(414, 120), QStringLiteral(":/incorrect.png"), QRect(160, 88, 113, 25), QPoint(40, 250),
                        QStringLiteral("Răspuns greșit"), QStringLiteral("Semnul răspunsului greșit")}),
      Label1(new SkinLabel(this, QStringLiteral("Raspunsul corect este \"...\" . Vezi: ..."), Qt::AlignLeft, true))
{
    Label1->setGeometry(72, 32, 313, 65);
    Label1->setFont(designFont(QStringLiteral("Arial"), 16, true));
    paintBlackOnBlue(*Label1);
    Label1->stackUnder(SpeedButton1);
    Label1->setAccessibleName(QStringLiteral("Mesaj"));
}

void TForm2::FormShow()
{
    Label1->setText(main_.Label3->text());
    // A screen reader reads a window's description as it opens.
    setAccessibleDescription(Label1->text());
    SkinDialog::FormShow();
}

} // namespace ui
