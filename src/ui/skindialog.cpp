#include "ui/skindialog.h"

#include "ui/appearance.h"
#include "ui/dragstrip.h"
#include "ui/flatbutton.h"
#include "ui/picture.h"
#include "ui/tform1.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace ui {

SkinDialog::SkinDialog(TForm1& main, const Design& design)
    : QDialog(&main, Qt::Dialog | Qt::FramelessWindowHint),
      Image1(new Picture(this, design.picture)),
      SpeedButton1(new FlatButton(this, QStringLiteral("OK"))),
      main_(main),
      offset_(design.offset)
{
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(design.size);
    Image1->setGeometry(QRect(QPoint(), design.size));
    SpeedButton1->setGeometry(design.okButton);
    SpeedButton1->setFont(designFont(QStringLiteral("Arial"), 13, true));
    connect(SpeedButton1, &QAbstractButton::clicked, this, &SkinDialog::SpeedButton1Click);
    new DragStrip(*this, 0);
}

void SkinDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// These windows close only through their button: Escape, which would reject a QDialog,
// does nothing.
void SkinDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void SkinDialog::FormShow()
{
    move(main_.pos() + offset_);
}

SkinDialog::Design pictureWindowDesign(const QString& picture)
{
    return {QSize(300, 350), picture, QRect(110, 316, 89, 25), QPoint(7, 30)};
}

// Hidden, which also ends the modal run. Closing, as done() does, destroys the platform
// window, and Qt then forgets it as the focus window without dropping the signal
// connection it made to it: one connection more on every show, never freed.
void SkinDialog::SpeedButton1Click()
{
    hide();
}

} // namespace ui
