// SPDX-License-Identifier: GPL-3.0-or-later
#include "barewindow.h"

#include <QLabel>
#include <QPixmap>

namespace {

// Question texts of the lengths the banks hold.
const char* const questions[] = {
    "Cine a construit corabia in care au fost salvati oamenii si animalele de potop?",
    "Ce i-a spus Dumnezeu lui Moise sa faca atunci cand i S-a aratat in rugul care ardea si nu se mistuia?",
    "In ce cetate s-a nascut Isus?",
    "Cati ani au ratacit fiii lui Israel prin pustie inainte de a intra in tara fagaduita lui Avraam?",
};

QLabel* newLabel(QWidget* parent, const QRect& geometry, const char* family)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(24);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0, 186, 255));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

BareWindow::BareWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      question_(newLabel(this, {24, 40, 433, 145}, "Arial")),
      score_(newLabel(this, {19, 282, 107, 33}, "Arial Black"))
{
    setFixedSize(480, 330);
    move(330, 132);
    auto* title = new QLabel(this);
    title->setPixmap(QPixmap(QStringLiteral(":/main_title.png")));
    title->setGeometry(0, 0, 480, 330);
    title->lower();
    question_->setWordWrap(true);
    question_->setText(QString::fromLatin1(questions[0]));
    score_->setText(QStringLiteral("0%"));
}

void BareWindow::click()
{
    ++clicks_;
    const char* text = questions[clicks_ % std::size(questions)];
    question_->setText(QStringLiteral("%1. %2").arg(clicks_ + 1).arg(QString::fromLatin1(text)));
    score_->setText(QStringLiteral("%1%").arg(clicks_ * 37 % 101));
}

void BareWindow::mouseReleaseEvent(QMouseEvent*) { click(); }
