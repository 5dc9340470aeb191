// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/randomsource.h"
#include "ui/forms.h"

#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>

#include <deque>
#include <functional>

class QAction;
class QWindow;

// Draws block 0 with its answers in file order unless numbers are queued. Like the
// engine's scripted source, it stops the test when a number falls outside [0, m).
class QueuedRandom : public quiz::RandomSource {
public:
    void reseed() override {}
    int uniform(int) override;
    std::deque<int> queued;
};

// One bank block: flags and texts of the answers A, B and C in file order.
struct Block {
    QString question;
    int flags[3];
    QString answers[3];
    QString reference;
};

// A working folder holding the five pictures and the three banks, made the current
// directory for as long as it lives.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();

    QString path(const QString& name) const { return folder_.filePath(name); }
    void writeBank(const QString& name, const std::vector<Block>& blocks) const;
    void remove(const QString& name) const;

private:
    QTemporaryDir folder_;
    QString previous_;
};

// The program's windows on a fresh working folder, the main window shown. Every loaded
// picture and every modal window is written to log; modal windows are closed at once.
class Game {
public:
    Game();
    ~Game();

    ui::TForm1& form1() { return forms.Form1; }
    QWindow* window();

    void rightClickAt(QPoint p);
    // Opens the popup menu over the background and chooses item.
    void choose(QAction* item);
    // Chooses item of the menu on screen, opening the difficulty submenu when needed.
    void chooseOpen(QAction* item);
    void leftClickAt(QPoint p);
    void moveTo(QPoint p);
    // Closes each modal window as soon as its event loop is idle, not on the next 10 ms tick.
    void closeModalsAtOnce() { closer_.setInterval(0); }

    static constexpr QPoint overImage2{300, 300};
    static constexpr QPoint overBackground{300, 100};

    WorkFolder folder;
    QueuedRandom random;
    ui::Forms forms;
    QStringList log;
    // How the last error box looked: its caption, icon and buttons.
    QString boxCaption;
    int boxIcon = 0;
    int boxButtons = 0;
    // Where the last small window was shown.
    QPoint shownAt;
    // Runs inside each small window's modal run, before the window is closed.
    std::function<void(QWidget&)> whileShown;

private:
    void closeModal();

    QTimer closer_;
    int attempts_ = 0;
};

// The names of the main window's controls that are visible, in stacking order.
QStringList visibleControls(const ui::TForm1& form);

// The menu's enabled and checked states, as "Incepere+ Terminare- Dificultate+ (Usor)".
QString menuState(const ui::TForm1& form);

// Default content of every bank in a fresh folder: one question whose first answer is right.
Block sampleBlock(int number = 1);

// The system's error numbers for the failures the suites bring about.
namespace systemError {
#ifdef Q_OS_WIN
inline constexpr int fileNotFound = 2;  // ERROR_FILE_NOT_FOUND
inline constexpr int pathNotFound = 3;  // ERROR_PATH_NOT_FOUND
inline constexpr int folderOpened = 5;  // ERROR_ACCESS_DENIED
#else
inline constexpr int fileNotFound = ENOENT;
inline constexpr int pathNotFound = ENOENT;
inline constexpr int folderOpened = EISDIR;
#endif
} // namespace systemError

// The system's own text for an error number, in the language of the locale, as a failure
// quotes it: trailing blanks and full stops dropped.
QString systemReason(int error);

// The log line of the error box for a picture file that is missing from the folder.
QString missingFileBox(const WorkFolder& folder, const QString& name);
