// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skindialog.h"

#include "ui/appearance.h"
#include "ui/dragstrip.h"
#include "ui/flatbutton.h"
#include "ui/picture.h"
#include "ui/picturetext.h"
#include "ui/screenfit.h"
#include "ui/tform1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <iterator>

namespace ui {

SkinDialog::SkinDialog(TForm1& main, const Design& design)
    : QDialog(&main, Qt::Dialog | Qt::FramelessWindowHint),
      Image1(new Picture(this, design.picture)),
      SpeedButton1(new FlatButton(this, QStringLiteral("OK"))),
      main_(main),
      offset_(design.offset),
      dragStrip_(new DragStrip(*this, 0))
{
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(design.size);
    Image1->setGeometry(QRect(QPoint(), design.size));
    SpeedButton1->setGeometry(design.okButton);
    SpeedButton1->setFont(designFont(QStringLiteral("Arial"), 13, true));
    connect(SpeedButton1, &QAbstractButton::clicked, this, &SkinDialog::SpeedButton1Click);
    setAccessibleName(design.name);
    // A screen reader reads a window's description as it opens; the picture's text is drawn.
    if (!design.textSource.isEmpty())
        setAccessibleDescription(pictureText(design.textSource));
    Image1->setAccessibleName(design.pictureName);
    SpeedButton1->setAccessibleName(QStringLiteral("OK"));
}

bool SkinDialog::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    return dragStrip_->answerHitTest(eventType, message, result) || QDialog::nativeEvent(eventType, message, result);
}

void SkinDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// These keys act as the OK button. A held key's repeats do not, so that a key held down
// since the main window cannot close a window before it has been seen.
void SkinDialog::keyPressEvent(QKeyEvent* event)
{
    static constexpr int closingKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape};
    if (std::find(std::begin(closingKeys), std::end(closingKeys), event->key()) == std::end(closingKeys)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        SpeedButton1Click();
}

// Where the window fits it keeps its place beside the main window; where it would reach off
// the screen it moves onto it, since a modal window the player cannot see freezes the game.
void SkinDialog::FormShow()
{
    const QPoint wanted = main_.pos() + offset_;
    const QScreen* screen = QGuiApplication::screenAt(main_.geometry().center());
    if (!screen)
        screen = main_.screen();
    move(screen ? placedOnScreen(wanted, size(), screen->availableGeometry()) : wanted);
}

SkinDialog::Design pictureWindowDesign(const QString& picture, const QString& name, const QString& pictureName,
                                       const QString& textSource)
{
    return {QSize(300, 350), picture, QRect(110, 316, 89, 25), QPoint(7, 30), name, pictureName, textSource};
}

// Hidden, which also ends the modal run. Closing, as done() does, destroys the platform
// window, and Qt then forgets it as the focus window without dropping the signal
// connection it made to it: one connection more on every show, never freed.
void SkinDialog::SpeedButton1Click()
{
    hide();
}

} // namespace ui
