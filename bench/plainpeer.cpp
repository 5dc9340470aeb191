// SPDX-License-Identifier: GPL-3.0-or-later
#include "plainpeer.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStringDecoder>
#include <QStyle>
#include <QStyleFactory>

#include <chrono>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int bankSize = 192; // u.zol, the difficulty a test starts with

QFont font(const char* family, int pixels)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    return f;
}

template <typename Control>
Control* blackOnBlue(Control* control, const QRect& geometry, const QFont& font)
{
    control->setGeometry(geometry);
    control->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, QColor(0, 186, 255));
    palette.setColor(QPalette::WindowText, Qt::black);
    control->setPalette(palette);
    control->setBackgroundRole(QPalette::Window);
    control->setAutoFillBackground(true);
    control->hide();
    return control;
}

QLabel* newLabel(QWidget* parent, const QRect& geometry, const char* family)
{
    auto* label = blackOnBlue(new QLabel(parent), geometry, font(family, 24));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QRadioButton* newChoice(QWidget* parent, int top, int width)
{
    auto* choice = blackOnBlue(new QRadioButton(parent), {24, top, width, 25}, font("Arial", 19));
    choice->setCursor(Qt::PointingHandCursor);
    return choice;
}

// QPixmap(fileName) would keep the picture in QPixmapCache and read the file only once;
// every look change must read its file anew.
QPixmap readPicture(const char* fileName)
{
    return QPixmap::fromImage(QImage(QString::fromLatin1(fileName)));
}

std::string line(std::istream& in)
{
    std::string text;
    std::getline(in, text);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

QString decoded(const std::string& text)
{
    QStringDecoder fromBank("windows-1250");
    return fromBank(QByteArrayView(text.data(), qsizetype(text.size())));
}

} // namespace

PlainPeer::PlainPeer()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      question(newLabel(this, {24, 40, 433, 145}, "Arial")),
      picture(new QLabel(this)),
      choices{newChoice(this, 182, 361), newChoice(this, 207, 369), newChoice(this, 232, 369)},
      background_(new QLabel(this)),
      score_(newLabel(this, {19, 282, 107, 33}, "Arial Black"))
{
    setFixedSize(480, 330);
    move(330, 132);
    background_->setPixmap(QPixmap(QStringLiteral(":/main_title.png")));
    background_->setGeometry(0, 0, 480, 330);
    background_->lower();
    question->setWordWrap(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/next_button.png")));
    picture->setGeometry(265, 266, 199, 61);
    picture->setCursor(Qt::PointingHandCursor);
    picture->hide();
    picture->installEventFilter(this);
    for (QRadioButton* choice : choices)
        choice->raise();

    // The stock classic style, whatever the application's: beside the game in one
    // process the peer must not draw with the game's style.
    auto* classic = QStyleFactory::create(QStringLiteral("Windows"));
    classic->setParent(this);
    setStyle(classic);
    for (QWidget* control : findChildren<QWidget*>())
        control->setStyle(classic);
}

void PlainPeer::startTest()
{
    background_->setPixmap(readPicture("back2.bmp"));
    for (QWidget* control : std::initializer_list<QWidget*>{question, score_, picture, choices[0], choices[1], choices[2]})
        control->show();
    score_->setText(QStringLiteral("0%"));
    questionNo_ = 1;
    right_ = 0;
    loadQuestion();
}

int PlainPeer::rightChoice() const
{
    for (int i = 0; i < 3; ++i)
        if (flags_[i] != 0)
            return i;
    return 0;
}

bool PlainPeer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        picture->setPixmap(readPicture("b3.bmp"));
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    if (picture->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        for (int i = 0; i < 3; ++i)
            right_ += choices[i]->isChecked() && flags_[i] != 0;
        score_->setText(QStringLiteral("%1%").arg(qRound(100.0 * right_ / questionNo_)));
        ++questionNo_;
        loadQuestion();
    }
    picture->setPixmap(readPicture("b2.bmp"));
    return true;
}

void PlainPeer::loadQuestion()
{
    std::minstd_rand random(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int n = std::uniform_int_distribution<int>(0, bankSize - 1)(random);
    const int k = n >= 1 ? n - 1 : 0;
    std::ifstream bank("u.zol", std::ios::binary);
    std::string skipped;
    for (int i = 0; i < 1 + 11 * k; ++i)
        std::getline(bank, skipped);
    const std::string part1 = line(bank);
    const std::string part2 = line(bank);
    const std::string part3 = line(bank);
    std::array<std::string, 3> answers;
    for (int i = 0; i < 3; ++i) {
        flags_[i] = std::atoi(line(bank).c_str());
        answers[i] = line(bank);
    }
    std::getline(bank, skipped); // the reference, which only a wrong answer shows

    question->setText(QStringLiteral("%1. ").arg(questionNo_) + decoded(part1 + ' ' + part2 + ' ' + part3));
    for (int i = 0; i < 3; ++i)
        choices[i]->setText(decoded(answers[i]));
    choices[0]->setChecked(true);
}
