// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>

namespace ui {

class DragStrip;
class FlatButton;
class Picture;
class TForm1;

// A small frameless window shown modally over the main window: a picture with an "OK"
// button, placed relative to the main window every time it is shown.
class SkinDialog : public QDialog {
    Q_OBJECT
public:
    struct Design {
        QSize size;
        QString picture;
        QRect okButton;
        // From the main window's top left corner.
        QPoint offset;
        // For screen readers: the window's and its picture's names, and the SVG source of a
        // picture whose drawn text is the window's description.
        QString name;
        QString pictureName;
        QString textSource = {};
    };

    SkinDialog(TForm1& main, const Design& design);

    Picture* const Image1;
    FlatButton* const SpeedButton1;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    virtual void FormShow();

    const TForm1& main_;

private:
    void SpeedButton1Click();

    QPoint offset_;
    DragStrip* dragStrip_;
};

// The help and the about window share one layout and differ only in their picture.
SkinDialog::Design pictureWindowDesign(const QString& picture, const QString& name, const QString& pictureName,
                                       const QString& textSource);

} // namespace ui
