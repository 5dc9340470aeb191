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
    const QFontMetrics metrics(font);
    // Where each word starts, and one past the end of the text as if a blank followed it.
    std::vector<qsizetype> starts{0};
    for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1))
        starts.push_back(at + 1);
    starts.push_back(text.size() + 1);
    const auto words = qsizetype(starts.size() - 1);
    const auto line = [&](qsizetype first, qsizetype last) {
        return text.mid(starts[first], starts[last + 1] - 1 - starts[first]);
    };
    const auto fits = [&](qsizetype first, qsizetype last) {
        return metrics.size(drawFlags, line(first, last)).width() <= width;
    };

    // Measuring each longer line anew would shape the text once per word. The advances of
    // its characters, which the font keeps, guess where each line ends instead; the line
    // as it is drawn, measured once or twice, confirms the guess or moves it.
    const QFontMetricsF characters(font);
    std::vector<qreal> x{0};
    x.reserve(std::size_t(text.size()) + 1);
    for (const QChar c : text)
        x.push_back(x.back() + characters.horizontalAdvance(c));
    const auto guessedWidth = [&](qsizetype first, qsizetype last) { return x[starts[last + 1] - 1] - x[starts[first]]; };

    QStringList lines;
    for (qsizetype first = 0; first < words;) {
        qsizetype last = first;
        while (last + 1 < words && guessedWidth(first, last + 1) <= width)
            ++last;
        if (fits(first, last)) {
            while (last + 1 < words && fits(first, last + 1))
                ++last;
        } else {
            while (last > first && !fits(first, last))
                --last;
        }
        lines.append(line(first, last));
        first = last + 1;
    }
    return lines;
}

} // namespace ui
