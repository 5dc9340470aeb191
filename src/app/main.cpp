#include "quiz/clockrandomsource.h"
#include "ui/appearance.h"
#include "ui/apptitle.h"
#include "ui/forms.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(ui::applicationTitle(QCoreApplication::applicationFilePath()));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon-32.png")));
    ui::setUpAppearance();

    quiz::ClockRandomSource random;
    ui::Forms forms(random);
    forms.Form1.show();
    return application.exec();
}
