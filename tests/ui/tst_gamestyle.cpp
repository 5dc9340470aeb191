// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gamestyle.h"

#include <QImage>
#include <QPalette>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The indicator of one choice in `state` and `palette`, drawn by `style` at `scale` onto the
// blue of the choices, 3 pixels in from the corner.
QImage indicator(const QStyle& style, QStyle::State state, int scale, const QPalette& palette = {})
{
    QImage image(QSize(19, 19) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(0, 186, 255));
    QStyleOptionButton option;
    option.state = state;
    option.rect = QRect(3, 3, 13, 13);
    option.palette = palette;
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter);
    return image;
}

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

} // namespace

class GameStyleTest : public QObject {
    Q_OBJECT
private slots:
    void choiceIndicatorLooksAsTheClassicStyleDrawsIt_data();
    void choiceIndicatorLooksAsTheClassicStyleDrawsIt();
};

void GameStyleTest::choiceIndicatorLooksAsTheClassicStyleDrawsIt_data()
{
    QTest::addColumn<int>("scale");
    QTest::addRow("scale_1") << 1;
    QTest::addRow("scale_2") << 2;
}

// Each look is drawn twice, in two palettes, after other looks, so that a reused render shows
// up if it belongs to another state or palette.
void GameStyleTest::choiceIndicatorLooksAsTheClassicStyleDrawsIt()
{
    QFETCH(int, scale);
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    const ui::GameStyle game(QStyleFactory::create(QStringLiteral("Windows")));
    const QStyle::State enabled = QStyle::State_Enabled;
    const QStyle::State looks[] = {
        enabled | QStyle::State_Off,
        enabled | QStyle::State_On,
        enabled | QStyle::State_On | QStyle::State_Sunken,
        enabled | QStyle::State_Off | QStyle::State_Sunken,
        QStyle::State_On,
        QStyle::State_Off,
    };
    QPalette dark;
    dark.setColor(QPalette::Base, Qt::darkRed);
    dark.setColor(QPalette::Text, Qt::yellow);
    dark.setColor(QPalette::WindowText, Qt::yellow);
    const QPalette palettes[] = {QPalette(), dark};
    for (int round = 0; round < 2; ++round)
        for (const QPalette& palette : palettes)
            for (const QStyle::State state : looks) {
                const QImage expected = indicator(*classic, state, scale, palette);
                const QImage drawn = indicator(game, state, scale, palette);
                // Edge pixels blend once more through the stored render: a step of rounding.
                QVERIFY2(largestDifference(drawn, expected) <= 2,
                         qPrintable(QStringLiteral("state %1, palette %2, round %3")
                                        .arg(uint(state)).arg(&palette - palettes).arg(round)));
            }
    // The looks and the palettes differ from each other, or the comparison above would prove
    // nothing.
    QVERIFY(largestDifference(indicator(*classic, looks[0], scale), indicator(*classic, looks[1], scale)) > 50);
    QVERIFY(largestDifference(indicator(*classic, looks[1], scale), indicator(*classic, looks[1], scale, dark)) > 50);
}

QTEST_MAIN(GameStyleTest)
#include "tst_gamestyle.moc"
