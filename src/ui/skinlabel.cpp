// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skinlabel.h"

#include "ui/accessibility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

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
// and every paint after that reuses the lines.
const QStringList& SkinLabel::lines()
{
    if (!laidOut_) {
        lines_ = wordWrap_ ? wrapAtBlanks(text_, font(), width()) : QStringList{text_};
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

QStringList wrapAtBlanks(const QString& text, const QFont& font, int width)
{
    // Where each word starts, and one past the end of the text as if a blank followed it.
    std::vector<qsizetype> starts{0};
    for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1))
        starts.push_back(at + 1);
    starts.push_back(text.size() + 1);
    const auto words = qsizetype(starts.size() - 1);
    const auto line = [&](qsizetype first, qsizetype last) {
        return text.mid(starts[first], starts[last + 1] - 1 - starts[first]);
    };

    // Measuring a line as drawn shapes it, and the greedy wrap tries a longer line for
    // every word. The sum of the characters' advances, which the font keeps, is a close
    // guess: kerning moves the drawn width from it by a fraction of a pixel a character.
    // Only a line whose guess falls that close to the limit is measured as drawn, and
    // every line when mnemonic markers or tabs make the guess no guide.
    const QFontMetricsF characters(font);
    std::vector<qreal> x{0};
    x.reserve(std::size_t(text.size()) + 1);
    for (const QChar c : text)
        x.push_back(x.back() + characters.horizontalAdvance(c));
    const bool guessHolds = !text.contains(u'&') && !text.contains(u'\t');
    const QFontMetrics metrics(font);
    const auto fits = [&](qsizetype first, qsizetype last) {
        const qsizetype from = starts[first];
        const qsizetype to = starts[last + 1] - 1;
        const qreal guess = x[std::size_t(to)] - x[std::size_t(from)];
        const qreal doubt = 2 + 0.5 * qreal(to - from);
        if (guessHolds && guess + doubt < width)
            return true;
        if (guessHolds && guess - doubt > width)
            return false;
        return metrics.size(drawFlags, line(first, last)).width() <= width;
    };

    QStringList lines;
    for (qsizetype first = 0; first < words;) {
        qsizetype last = first;
        while (last + 1 < words && fits(first, last + 1))
            ++last;
        lines.append(line(first, last));
        first = last + 1;
    }
    return lines;
}

} // namespace ui
