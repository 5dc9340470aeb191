#pragma once

#include <QImage>
#include <QWidget>

namespace ui {

// A picture control: draws its image at natural size from its top left corner.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent, const QString& embedded = {});

    // Replaces the image with the bitmap file's only when it loads; a failure throws and
    // keeps the picture as it was.
    void loadFromFile(const QString& fileName);
    const QImage& image() const { return image_; }

signals:
    void loaded(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace ui
