// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ui/appearance.h"
#include "ui/picture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

using PictureOf = std::function<ui::Picture*(ui::Forms&)>;

// Device pixels only: the scale the image claims is the control's business.
QImage rgb(const QImage& image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QScreen* screenOfScale(qreal scale)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == scale)
            return screen;
    return nullptr;
}

// What the control draws, in device pixels.
QImage drawn(ui::Picture& picture) { return rgb(picture.grab().toImage()); }

} // namespace

Q_DECLARE_METATYPE(PictureOf)

// Runs twice from ctest: at QT_SCALE_FACTOR=2, and on two offscreen screens of scale 1 and 2.
class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void drawnFromTwiceRenderAtScaleTwo_data();
    void drawnFromTwiceRenderAtScaleTwo();
    void decodedOnlyWhenFirstShown();
    void followsMoveToScreenOfOtherScale();
};

void PicturesTest::drawnFromTwiceRenderAtScaleTwo_data()
{
    QTest::addColumn<PictureOf>("picture");
    QTest::addColumn<QString>("render");
    QTest::addRow("title") << PictureOf([](ui::Forms& f) { return f.Form1.Image1; }) << ":/main_title@2x.png";
    QTest::addRow("next_question") << PictureOf([](ui::Forms& f) { return f.Form1.Image2; }) << ":/next_button@2x.png";
    QTest::addRow("incorrect_answer") << PictureOf([](ui::Forms& f) { return f.Form2.Image1; }) << ":/incorrect@2x.png";
    QTest::addRow("help") << PictureOf([](ui::Forms& f) { return f.Form3.Image1; }) << ":/help@2x.png";
    QTest::addRow("about") << PictureOf([](ui::Forms& f) { return f.Form4.Image1; }) << ":/about@2x.png";
}

void PicturesTest::drawnFromTwiceRenderAtScaleTwo()
{
    if (QGuiApplication::screens().size() != 1 || !screenOfScale(2))
        QSKIP("needs QT_SCALE_FACTOR=2: ctest -R ui.pictures.scale2");
    QFETCH(PictureOf, picture);
    QFETCH(QString, render);
    Game game;
    const QImage expected = rgb(QImage(render));
    QVERIFY(!expected.isNull());
    QCOMPARE(drawn(*picture(game.forms)), expected);
}

// Start-up decodes the title only; the other pictures wait for their windows.
void PicturesTest::decodedOnlyWhenFirstShown()
{
    Game game;
    auto& form = game.form1();
    const auto decoded = [&] {
        QStringList names;
        for (const ui::Picture* picture : {form.Image1, form.Image2, game.forms.Form2.Image1,
                                           game.forms.Form3.Image1, game.forms.Form4.Image1})
            if (picture->decoded())
                names << picture->window()->objectName() + u'.' + picture->objectName();
        return names;
    };
    game.forms.Form2.setObjectName(QStringLiteral("Form2"));
    game.forms.Form3.setObjectName(QStringLiteral("Form3"));
    form.setObjectName(QStringLiteral("Form1"));
    game.forms.Form3.Image1->setObjectName(QStringLiteral("Image1"));
    game.forms.Form2.Image1->setObjectName(QStringLiteral("Image1"));
    QCOMPARE(decoded(), QStringList{"Form1.Image1"});
    game.choose(form.Incepere1);
    QVERIFY(QTest::qWaitFor([&] { return decoded().contains("Form1.Image2"); }));
    QStringList whileHelpShown;
    game.whileShown = [&](QWidget&) {
        (void)QTest::qWaitFor([&] { return decoded().size() == 3; });
        whileHelpShown = decoded();
    };
    game.leftClickAt(QPoint(448, 14));
    QCOMPARE(whileHelpShown, (QStringList{"Form1.Image1", "Form1.Image2", "Form3.Image1"}));
}

void PicturesTest::followsMoveToScreenOfOtherScale()
{
    QScreen* const plain = screenOfScale(1);
    QScreen* const doubled = screenOfScale(2);
    if (!plain || !doubled)
        QSKIP("needs two screens of scale 1 and 2: ctest -R ui.pictures.two_screens");
    Game game;
    ui::Picture& title = *game.form1().Image1;
    const QImage once = rgb(QImage(QStringLiteral(":/main_title.png")));
    const QImage twice = rgb(QImage(QStringLiteral(":/main_title@2x.png")));
    for (QScreen* screen : {plain, doubled, plain}) {
        game.form1().move(screen->geometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(game.window()->screen(), screen);
        QCOMPARE(drawn(title), screen == plain ? once : twice);
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
