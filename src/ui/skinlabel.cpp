// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skinlabel.h"

#include "ui/accessibility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <utility>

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

// Wrapping measures the text word by word, so it is done once per text, size and font,
// and every paint after that reuses the lines.
const QStringList& SkinLabel::lines()
{
    if (!laidOut_) {
        lines_ = wordWrap_ ? wrapAtBlanks(text_, QFontMetrics(font()), width()) : QStringList{text_};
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

QStringList wrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width)
{
    const auto fits = [&](const QString& line) { return metrics.size(drawFlags, line).width() <= width; };
    const QStringList words = text.split(u' ');
    QStringList lines;
    QString line = words.front();
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString longer = line + u' ' + words[i];
        if (fits(longer)) {
            line = longer;
        } else {
            lines.append(line);
            line = words[i];
        }
    }
    lines.append(line);
    return lines;
}

} // namespace ui
