// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skinlabel.h"

#include "ui/accessibility.h"
#include "ui/shownpart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace ui {
namespace {

constexpr int drawFlags = Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::TextExpandTabs;

} // namespace

SkinLabel::SkinLabel(QWidget* parent, const QString& text, Qt::Alignment horizontal, bool wordWrap)
    : QWidget(parent), text_(text), horizontal_(horizontal), wordWrap_(wordWrap)
{
    setAutoFillBackground(true);
    setMouseTracking(true);
    installAccessibleControls();
}

void SkinLabel::setText(const QString& text)
{
    const QString before = std::exchange(text_, text);
    laidOut_ = false;
    update();
    announceTextChange(*this, before, text_);
}

void SkinLabel::resizeEvent(QResizeEvent* event)
{
    laidOut_ = false;
    QWidget::resizeEvent(event);
}

void SkinLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        laidOut_ = false;
    QWidget::changeEvent(event);
}

// Wrapping measures lines of the text as drawn, so it is done once per text, size and font,
// and every paint after that reuses the lines. Only the lines that reach the label are
// laid out, each cut to what can be seen of it.
const QStringList& SkinLabel::lines()
{
    if (!laidOut_) {
        const int lineHeight = std::max(QFontMetrics(font()).height(), 1);
        const int shown = (height() + lineHeight - 1) / lineHeight;
        lines_ = wordWrap_ ? wrapAtBlanks(text_, font(), width(), shown) : QStringList{text_};
        for (QString& line : lines_)
            line = shownPart(line, width(), horizontal_);
        laidOut_ = true;
    }
    return lines_;
}

void SkinLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int top = 0;
    for (const QString& line : lines()) {
        if (top >= height())
            break;
        painter.drawText(QRect(0, top, width(), metrics.height()), int(horizontal_ | Qt::AlignTop) | drawFlags, line);
        top += metrics.height();
    }
}

QStringList wrapAtBlanks(const QString& text, const QFont& font, int width, int maxLines)
{
    // Where each word starts, found only as far as the lines laid out reach, and one past
    // the end of the text as if a blank followed it.
    const qsizetype pastEnd = text.size() + 1;
    std::vector<qsizetype> starts{0};
    const auto startOf = [&](std::size_t word) {
        while (starts.size() <= word && starts.back() != pastEnd) {
            const qsizetype blank = text.indexOf(u' ', starts.back());
            starts.push_back(blank < 0 ? pastEnd : blank + 1);
        }
        return word < starts.size() ? starts[word] : pastEnd;
    };
    const auto line = [&](std::size_t first, std::size_t last) {
        return text.mid(startOf(first), startOf(last + 1) - 1 - startOf(first));
    };

    // Measuring a line as drawn shapes it, and the greedy wrap tries a longer line for
    // every word. The sum of the characters' advances, which the font keeps, is a close
    // guess: kerning moves the drawn width from it by a fraction of a pixel a character.
    // Only a line whose guess falls that close to the limit is measured as drawn, and
    // every line when mnemonic markers or tabs make the guess no guide. A line of more
    // characters than can be shown never fits.
    const QFontMetricsF characters(font);
    std::vector<qreal> x{0};
    const auto xAt = [&](qsizetype at) {
        while (qsizetype(x.size()) <= at)
            x.push_back(x.back() + characters.horizontalAdvance(text[qsizetype(x.size()) - 1]));
        return x[std::size_t(at)];
    };
    const bool guessHolds = !text.contains(u'&') && !text.contains(u'\t');
    const qsizetype most = mostShownCharacters(width);
    const QFontMetrics metrics(font);
    const auto fits = [&](std::size_t first, std::size_t last) {
        const qsizetype from = startOf(first);
        const qsizetype to = startOf(last + 1) - 1;
        if (to - from > most)
            return false;
        const qreal guess = xAt(to) - xAt(from);
        const qreal doubt = 2 + 0.5 * qreal(to - from);
        if (guessHolds && guess + doubt < width)
            return true;
        if (guessHolds && guess - doubt > width)
            return false;
        return metrics.size(drawFlags, line(first, last)).width() <= width;
    };

    QStringList lines;
    for (std::size_t first = 0; startOf(first) != pastEnd && lines.size() < maxLines;) {
        std::size_t last = first;
        while (startOf(last + 1) != pastEnd && fits(first, last + 1))
            ++last;
        lines.append(line(first, last));
        first = last + 1;
    }
    return lines;
}

} // namespace ui
