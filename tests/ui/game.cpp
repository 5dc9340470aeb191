// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "quiz/fileaccess.h"
#include "ui/failurebox.h"
#include "ui/flatbutton.h"
#include "ui/picture.h"
#include "ui/radiomenu.h"
#include "ui/skindialog.h"
#include "ui/skinlabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>


// A number outside the asked range would be a fault of the test, which the game would
// only report in its error box; stopping the test run makes it impossible to miss.
int QueuedRandom::uniform(int m)
{
    if (m <= 0)
        qFatal("uniform asked for the empty range [0, %d)", m);
    if (queued.empty())
        return 0;
    const int next = queued.front();
    queued.pop_front();
    if (next < 0 || next >= m)
        qFatal("queued number %d is outside the asked range [0, %d)", next, m);
    return next;
}

WorkFolder::WorkFolder() : previous_(QDir::currentPath())
{
    QDir::setCurrent(folder_.path());
    const std::pair<const char*, QSize> pictures[] = {
        {"back_prima.bmp", {480, 330}}, {"back2.bmp", {480, 330}}, {"b1.bmp", {199, 61}},
        {"b2.bmp", {199, 61}},          {"b3.bmp", {199, 61}},
    };
    for (const auto& [name, size] : pictures) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path(name), "BMP");
    }
    for (const char* bank : {"u.zol", "m.zol", "g.zol"})
        writeBank(bank, {sampleBlock()});
}

WorkFolder::~WorkFolder() { QDir::setCurrent(previous_); }

void WorkFolder::writeBank(const QString& name, const std::vector<Block>& blocks) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(name));
    QByteArray text = "header\r\n";
    for (const Block& block : blocks) {
        QStringList lines{block.question, QString(), QString()};
        for (int i = 0; i < 3; ++i)
            lines << QString::number(block.flags[i]) << block.answers[i];
        lines << block.reference << QStringLiteral("-");
        text += lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    }
    file.write(text);
}

void WorkFolder::remove(const QString& name) const { QFile::remove(path(name)); }

Block sampleBlock(int number)
{
    return {QStringLiteral("Intrebarea %1").arg(number),
            {1, 0, 0},
            {QStringLiteral("Noe"), QStringLiteral("Avraam"), QStringLiteral("Moise")},
            QStringLiteral("Geneza 6:14")};
}

QString systemReason(int error)
{
    QString reason = QString::fromStdString(quiz::systemMessage(error));
    while (reason.endsWith(u' ') || reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

QString missingFileBox(const WorkFolder& folder, const QString& name)
{
    return QStringLiteral("box: ")
           + ui::failureText(QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(folder.path(name)), systemReason(systemError::fileNotFound)));
}

Game::Game() : forms(random)
{
    for (ui::Picture* picture : {form1().Image1, form1().Image2})
        QObject::connect(picture, &ui::Picture::loaded, [this](const QString& file) { log << file; });
    closer_.setInterval(10);
    QObject::connect(&closer_, &QTimer::timeout, [this] { closeModal(); });
    closer_.start();
    form1().show();
    if (!QTest::qWaitForWindowExposed(&form1()))
        qFatal("the main window was never shown");
}

Game::~Game() = default;

QWindow* Game::window() { return form1().windowHandle(); }

void Game::closeModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        attempts_ = 0;
        return;
    }
    // A window that its own button failed to close is hidden, so that nothing hangs.
    if (++attempts_ > 50) {
        log << QStringLiteral("stuck: ") + modal->metaObject()->className();
        modal->hide();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        log << QStringLiteral("box: ") + box->text();
        boxCaption = box->windowTitle();
        boxIcon = box->icon();
        boxButtons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
        return;
    }
    auto* window = qobject_cast<ui::SkinDialog*>(modal);
    if (!window)
        return;
    shownAt = window->pos();
    if (window == &forms.Form2)
        log << QStringLiteral("Form2: %1 (score %2)").arg(forms.Form2.Label1->text(), form1().Label1->text());
    else
        log << QLatin1String(window == &forms.Form3 ? "Form3" : "Form4");
    if (whileShown)
        whileShown(*window);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, window->SpeedButton1->geometry().center());
}

void Game::rightClickAt(QPoint p) { QTest::mouseClick(window(), Qt::RightButton, {}, p); }
void Game::leftClickAt(QPoint p) { QTest::mouseClick(window(), Qt::LeftButton, {}, p); }
void Game::moveTo(QPoint p) { QTest::mouseMove(window(), p); }

void Game::choose(QAction* item)
{
    rightClickAt(overBackground);
    chooseOpen(item);
}

void Game::chooseOpen(QAction* item)
{
    QMenu* menu = form1().PopupMenu1;
    if (form1().Dificultate1->actions().contains(item)) {
        const QPoint at = menu->actionGeometry(form1().Dificultate1->menuAction()).center();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, at);
        menu = form1().Dificultate1;
        if (!QTest::qWaitForWindowExposed(menu))
            qFatal("the difficulty submenu did not open");
    }
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

QStringList visibleControls(const ui::TForm1& form)
{
    QStringList names;
    for (const QObject* child : form.children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow()
            && static_cast<const QWidget*>(child)->isVisible())
            names << child->objectName();
    return names;
}

QString menuState(const ui::TForm1& form)
{
    const auto on = [](const QAction* item) { return item->isEnabled() ? '+' : '-'; };
    QString checked;
    for (const QAction* item : {form.Usor1, form.Mediu1, form.Greu1})
        if (form.Dificultate1->isChecked(item))
            checked += item->text();
    return QStringLiteral("Incepere%1 Terminare%2 Dificultate%3 (%4)")
        .arg(on(form.Incepere1))
        .arg(on(form.Terminare1))
        .arg(on(form.Dificultate1->menuAction()))
        .arg(checked);
}
