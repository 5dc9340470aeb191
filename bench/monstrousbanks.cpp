// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time and peak memory of a test's start and one answer step through the real main
// window, on a hostile "u.zol" made in a fresh folder beside the five pictures of data/.
// The start draws block 1 and the answer step block 190, far into the bank; every error
// box and the incorrect-answer window are closed as soon as they show. Run under
// /usr/bin/time -v for the process's figures.
// Usage: monstrous_banks DATA_DIR answers8mb|answers16mb|endless16gb|shipped
// ("shipped" is data/u.zol itself, for what a start and an answer step cost in play).
#include "quiz/randomsource.h"
#include "ui/appearance.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

// Block 1 at the start, block 190 at the answer step, answers in file order.
class ScriptedDraws : public quiz::RandomSource {
public:
    void reseed() override {}
    int uniform(int m) override
    {
        if (m != 192)
            return 0;
        return draws_++ == 0 ? 2 : 191;
    }

private:
    int draws_ = 0;
};

double cpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

long peakResidentMb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// 192 blocks whose answer A is `answerBytes` NUL bytes, left as holes of a sparse file.
void writeBankOfLongAnswers(const std::string& file, std::uintmax_t answerBytes)
{
    std::uintmax_t at = 0;
    {
        std::ofstream out(file, std::ios::binary);
        const auto put = [&](const std::string& text) {
            out.seekp(std::streamoff(at));
            out << text;
            at += text.size();
        };
        put("header\r\n");
        for (int block = 0; block < 192; ++block) {
            put("Intrebarea " + std::to_string(block) + "\r\n\r\n\r\n1\r\n");
            at += answerBytes;
            put("\r\n0\r\nAvraam\r\n0\r\nMoise\r\nGeneza 6:14\r\n\r\n");
        }
    }
    std::filesystem::resize_file(file, at);
}

void writeEndlessHeader(const std::string& file)
{
    std::ofstream(file, std::ios::binary) << "header ";
    std::filesystem::resize_file(file, std::uintmax_t(16) << 30);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Usage: monstrous_banks DATA_DIR answers8mb|answers16mb|endless16gb|shipped\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const std::string kind = argv[2];
    QTemporaryDir folder;
    for (const char* picture : {"back_prima.bmp", "back2.bmp", "b1.bmp", "b2.bmp", "b3.bmp"})
        QFile::copy(data.filePath(picture), QDir(folder.path()).filePath(picture));
    const std::string bank = QDir(folder.path()).filePath("u.zol").toStdString();
    if (kind == "answers8mb")
        writeBankOfLongAnswers(bank, std::uintmax_t(8) << 20);
    else if (kind == "answers16mb")
        writeBankOfLongAnswers(bank, std::uintmax_t(16) << 20);
    else if (kind == "endless16gb")
        writeEndlessHeader(bank);
    else if (kind == "shipped")
        QFile::copy(data.filePath("u.zol"), QString::fromStdString(bank));
    else
        return 2;
    QDir::setCurrent(folder.path());
    ui::setUpAppearance();

    ScriptedDraws random;
    ui::Forms forms(random);
    ui::TForm1& game = forms.Form1;
    game.show();
    if (!QTest::qWaitForWindowExposed(&game))
        return 1;
    int boxes = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::printf("box: %s\n", qPrintable(box->text()));
            ++boxes;
        }
        modal->hide();
    });
    closer.start(0);

    const double before = cpuSeconds();
    game.Incepere1->trigger();
    QApplication::processEvents();
    const double started = cpuSeconds();
    QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {}, game.Image2->geometry().center());
    QApplication::processEvents();
    const double answered = cpuSeconds();
    std::printf("%s: start %.3f s CPU, answer step %.3f s CPU, peak resident %ld MB, %d error boxes\n", kind.c_str(),
                started - before, answered - started, peakResidentMb(), boxes);
    return 0;
}
