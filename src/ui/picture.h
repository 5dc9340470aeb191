// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// A picture control: draws its image at natural size from its top left corner.
// An embedded picture comes as NAME.png and NAME@2x.png; the control decodes the render
// that fits its screen's device pixel ratio the first time it is drawn, and again when
// it is drawn on a screen that needs the other render.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent, const QString& embedded = {});

    // Replaces the image with the bitmap file's only when it loads; a failure throws and
    // keeps the picture as it was.
    void loadFromFile(const QString& fileName);
    // What the control draws on its current screen.
    const QImage& image() const;
    // Whether the embedded picture has been decoded yet, in either render.
    bool decoded() const { return embeddedScale_ != 0 || embedded_.isEmpty(); }

signals:
    void loaded(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Empty once a file has been loaded.
    QString embedded_;
    mutable QImage image_;
    // The render of the embedded picture that image_ holds: 1 or 2, or 0 for none yet.
    mutable int embeddedScale_ = 0;
};

} // namespace ui
