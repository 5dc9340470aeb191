// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance.h"
#include "ui/apptitle.h"
#include "ui/failurebox.h"
#include "ui/platformchoice.h"
#include "ui/shownpart.h"
#include "ui/skinlabel.h"

#include "quiz/textdecode.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>

class TextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void failureTextEndsInFullStop_data();
    void failureTextEndsInFullStop();
    void applicationTitleFromProgramFile_data();
    void applicationTitleFromProgramFile();
    void wrapsAtBlanksOnly_data();
    void wrapsAtBlanksOnly();
    void platformFromEnvironment_data();
    void platformFromEnvironment();
    void labelRewrapsAfterChange_data();
    void labelRewrapsAfterChange();
    void wrapsOnlyTheLinesAsked();
    void shownPartIsWhatReachesTheControl_data();
    void shownPartIsWhatReachesTheControl();
    void longLineDrawnAsWhole_data();
    void longLineDrawnAsWhole();
    void wrapOfEveryShippedTextMatchesMeasuringEachLine_data();
    void wrapOfEveryShippedTextMatchesMeasuringEachLine();
};

void TextsTest::failureTextEndsInFullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addRow("letter") << "File not found" << "File not found.";
    QTest::addRow("digit") << "I/O error 32" << "I/O error 32.";
    QTest::addRow("slash_sorts_above") << "a/" << "a/.";
    QTest::addRow("full_stop_kept") << "Stream read error." << "Stream read error.";
    QTest::addRow("hyphen_sorts_below") << "x-" << "x-";
    QTest::addRow("bracket_sorts_below") << "(x)" << "(x)";
    QTest::addRow("empty") << "" << "";
}

void TextsTest::failureTextEndsInFullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ui::failureText(text), shown);
}

void TextsTest::applicationTitleFromProgramFile_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");
    QTest::addRow("plain") << "/usr/games/tivelmar" << "tivelmar";
    QTest::addRow("first_kept_rest_lowered") << "/opt/TiVELMAR.EXE" << "Tivelmar";
    QTest::addRow("cut_at_first_full_stop") << "/x/Quiz.tar.gz" << "Quiz";
    QTest::addRow("full_stop_in_folder_ignored") << "/home/a.b/Joc" << "Joc";
    QTest::addRow("lower_first_stays") << "joc" << "joc";
}

void TextsTest::applicationTitleFromProgramFile()
{
    QFETCH(QString, programFile);
    QFETCH(QString, title);
    QCOMPARE(ui::applicationTitle(programFile), title);
}

void TextsTest::wrapsAtBlanksOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitsOnALine");
    QTest::addColumn<QStringList>("lines");
    // The line width is that of the fitsOnALine text.
    QTest::addRow("breaks_at_blank") << "aaa bbb ccc" << "aaa bbb" << QStringList{"aaa bbb", "ccc"};
    QTest::addRow("not_after_hyphen") << "ab s-a" << "ab s-" << QStringList{"ab", "s-a"};
    QTest::addRow("hyphenated_word_overflows") << "intr-o-zi-lunga x" << "intr" << QStringList{"intr-o-zi-lunga", "x"};
    QTest::addRow("mnemonic_marker_takes_no_room") << "&a&b&c&d ef" << "abcd" << QStringList{"&a&b&c&d", "ef"};
    QTest::addRow("one_word") << "Geneza" << "G" << QStringList{"Geneza"};
}

void TextsTest::wrapsAtBlanksOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, fitsOnALine);
    QFETCH(QStringList, lines);
    const QFont font = ui::designFont(QStringLiteral("Arial"), 24);
    QCOMPARE(ui::wrapAtBlanks(text, font, QFontMetrics(font).horizontalAdvance(fitsOnALine)), lines);
}

void TextsTest::platformFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("playersChoice");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("request");
    QTest::addRow("x_server_first_when_display_set") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::addRow("wayland_first_without_display") << QByteArray() << QByteArray() << QByteArray("wayland;xcb");
    QTest::addRow("players_wayland_beside_xwayland") << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland");
    QTest::addRow("players_xcb_without_display") << QByteArray("xcb") << QByteArray() << QByteArray("xcb");
    QTest::addRow("players_offscreen") << QByteArray("offscreen") << QByteArray(":1") << QByteArray("offscreen");
}

void TextsTest::platformFromEnvironment()
{
    QFETCH(QByteArray, playersChoice);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, request);
    QCOMPARE(ui::platformRequest(playersChoice, display), request);
}

using LabelChange = std::function<void(ui::SkinLabel&)>;
Q_DECLARE_METATYPE(LabelChange)

namespace {

const QString wrappedText = QStringLiteral("Cine a construit corabia in care au fost salvati oamenii de potop?");

std::unique_ptr<ui::SkinLabel> wrappingLabel(const QString& text, const QSize& size, int fontHeight)
{
    auto label = std::make_unique<ui::SkinLabel>(nullptr, text, Qt::AlignHCenter, true);
    label->setFont(ui::designFont(QStringLiteral("Arial"), fontHeight));
    label->resize(size);
    return label;
}

} // namespace

void TextsTest::labelRewrapsAfterChange_data()
{
    QTest::addColumn<LabelChange>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontHeight");
    QTest::addRow("new_text") << LabelChange([](ui::SkinLabel& l) { l.setText(QStringLiteral("Iov 1:1 a b c d e f g")); })
                              << "Iov 1:1 a b c d e f g" << QSize(433, 145) << 24;
    QTest::addRow("narrower") << LabelChange([](ui::SkinLabel& l) { l.resize(200, 145); }) << wrappedText
                              << QSize(200, 145) << 24;
    QTest::addRow("smaller_font") << LabelChange([](ui::SkinLabel& l) { l.setFont(ui::designFont("Arial", 16)); })
                                  << wrappedText << QSize(433, 145) << 16;
}

// The lines are laid out once and kept: a change of text, size or font must lay them out
// anew, so the label shows what a label made in that state shows.
void TextsTest::labelRewrapsAfterChange()
{
    QFETCH(LabelChange, change);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(int, fontHeight);
    const auto changed = wrappingLabel(wrappedText, QSize(433, 145), 24);
    changed->grab();
    change(*changed);
    const auto fresh = wrappingLabel(text, size, fontHeight);
    QCOMPARE(changed->grab().toImage(), fresh->grab().toImage());
}

// A bank line of megabytes used to be laid out whole, though the label shows a few lines.
void TextsTest::wrapsOnlyTheLinesAsked()
{
    const QFont font = ui::designFont(QStringLiteral("Arial"), 24);
    QStringList words;
    for (int i = 0; i < 1000; ++i)
        words << QStringLiteral("cuvant");
    const QString text = words.join(u' ');
    const QStringList all = ui::wrapAtBlanks(text, font, 433);
    QVERIFY(all.size() > 5);
    QCOMPARE(ui::wrapAtBlanks(text, font, 433, 5), all.mid(0, 5));
    // A word too long to be shown whole never shares a line, however narrow its letters.
    const QString longWord(ui::mostShownCharacters(433), u'\0');
    QCOMPARE(ui::wrapAtBlanks(QStringLiteral("a ") + longWord + QStringLiteral("x b"), font, 433),
             (QStringList{"a", longWord + QStringLiteral("x"), "b"}));
}

void TextsTest::shownPartIsWhatReachesTheControl_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("shown");
    const QString most(ui::mostShownCharacters(10), u'm');
    QTest::addRow("short_line_whole") << most << int(Qt::AlignLeft) << most;
    QTest::addRow("left_keeps_the_start") << QString(most + QStringLiteral("xy")) << int(Qt::AlignLeft) << most;
    QTest::addRow("centred_keeps_the_middle")
        << QString(QStringLiteral("ab") + most + QStringLiteral("cd")) << int(Qt::AlignHCenter) << most;
}

void TextsTest::shownPartIsWhatReachesTheControl()
{
    QFETCH(QString, line);
    QFETCH(int, alignment);
    QFETCH(QString, shown);
    QCOMPARE(ui::shownPart(line, 10, Qt::Alignment(alignment)), shown);
}

void TextsTest::longLineDrawnAsWhole_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addRow("centred") << int(Qt::AlignHCenter);
    QTest::addRow("left") << int(Qt::AlignLeft);
}

// Only the part of an overflowing line that reaches the label is laid out; the label must
// look as if it drew the line whole.
void TextsTest::longLineDrawnAsWhole()
{
    QFETCH(int, alignment);
    const QFont font = ui::designFont(QStringLiteral("Arial"), 24);
    QString word;
    while (word.size() < 2 * ui::mostShownCharacters(433) + 2)
        word += u"mniw"[word.size() % 4];
    ui::SkinLabel label(nullptr, QStringLiteral("Cine ") + word + QStringLiteral(" a zis?"), Qt::Alignment(alignment),
                        true);
    label.setFont(font);
    label.resize(433, 145);
    ui::SkinLabel plain(nullptr, QString(), Qt::Alignment(alignment), false);
    plain.setFont(font);
    plain.resize(label.size());
    QImage whole = plain.grab().toImage();
    {
        QPainter painter(&whole);
        painter.setFont(font);
        const int lineHeight = QFontMetrics(font).height();
        const QString lines[] = {QStringLiteral("Cine"), word, QStringLiteral("a zis?")};
        for (int i = 0; i < 3; ++i)
            painter.drawText(QRect(0, i * lineHeight, 433, lineHeight),
                             alignment | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::TextExpandTabs,
                             lines[i]);
    }
    QCOMPARE(label.grab().toImage(), whole);
}

// The texts the labels wrap: every question of the shipped banks, numbered as shown, and its
// verdict; decoded line by line, as the game does.
struct ShippedTexts {
    QStringList questions;
    QStringList verdicts;
};

ShippedTexts shippedTexts()
{
    ShippedTexts texts;
    for (const char* bank : {"u.zol", "m.zol", "g.zol"}) {
        QFile file(QStringLiteral(TIVELMAR_DATA_DIR "/") + QLatin1String(bank));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", bank);
        const QList<QByteArray> lines = file.readAll().split('\n');
        const auto line = [&](qsizetype at) {
            const QByteArray bytes = lines.value(at).chopped(lines.value(at).endsWith('\r') ? 1 : 0);
            return QString::fromStdString(quiz::bankTextToUtf8(bytes.toStdString()));
        };
        for (qsizetype first = 1; first + 10 < lines.size(); first += 11) {
            texts.questions << QStringLiteral("%1. %2 %3 %4").arg((first - 1) / 11 + 1).arg(line(first), line(first + 1), line(first + 2));
            for (int answer = 0; answer < 3; ++answer)
                if (lines.value(first + 3 + 2 * answer).trimmed() == "1")
                    texts.verdicts << QStringLiteral("Raspunsul corect este \"%1\" . Vezi: %2.")
                                          .arg(line(first + 4 + 2 * answer), line(first + 9));
        }
    }
    return texts;
}

// The plain greedy wrap: each candidate line measured as drawn.
QStringList wrapMeasuringEachLine(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& line) {
        return metrics.size(Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::TextExpandTabs, line).width() <= width;
    };
    QStringList lines;
    for (const QString& word : text.split(u' ')) {
        if (!lines.isEmpty() && fits(lines.back() + u' ' + word))
            lines.back() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

// The wrap guesses most widths from the characters' advances; this catches a guess that
// drifts from what measuring every line gives, at the sizes and widths the labels use.
void TextsTest::wrapOfEveryShippedTextMatchesMeasuringEachLine_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("width");
    const ShippedTexts texts = shippedTexts();
    QTest::addRow("questions") << texts.questions << ui::designFont(QStringLiteral("Arial"), 24) << 433;
    QTest::addRow("verdicts") << texts.verdicts << ui::designFont(QStringLiteral("Arial"), 16, true) << 313;
}

void TextsTest::wrapOfEveryShippedTextMatchesMeasuringEachLine()
{
    QFETCH(QStringList, texts);
    QFETCH(QFont, font);
    QFETCH(int, width);
    QVERIFY2(texts.size() > 1000, "the shipped banks were not read");
    for (const QString& text : texts)
        QCOMPARE(ui::wrapAtBlanks(text, font, width), wrapMeasuringEachLine(text, font, width));
}

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"
