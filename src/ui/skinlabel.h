// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <climits>

class QFont;

namespace ui {

// An opaque text label of fixed size. "&" marks the next character as a mnemonic, shown
// underlined, and "&&" stands for one "&"; text beyond the edges is cut off.
class SkinLabel : public QWidget {
    Q_OBJECT
public:
    SkinLabel(QWidget* parent, const QString& text, Qt::Alignment horizontal, bool wordWrap);

    void setText(const QString& text);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStringList& lines();

    QString text_;
    Qt::Alignment horizontal_;
    bool wordWrap_;
    // The wrapped lines, laid out at the first paint after the text, size or font changed.
    QStringList lines_;
    bool laidOut_ = false;
};

// Greedy line breaking at blanks only: a word that does not fit on a line of its own
// overflows it. Widths are measured as drawn, mnemonic markers left out. Only the first
// `maxLines` lines are laid out.
QStringList wrapAtBlanks(const QString& text, const QFont& font, int width, int maxLines = INT_MAX);

} // namespace ui
