#include "platform/forms/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QThreadPool>
#include <QTranslator>

namespace Forms {

std::unique_ptr<QApplication> StartApplication()
{
    // Qt's file dialog would read and write a settings file. Nothing can exist below this path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");

    // Qt is told the program's name and none of its arguments. It keeps these references.
    static std::string name = "talvenor";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;
    auto application = std::make_unique<QApplication>(argumentCount, arguments.data());

    // Qt hands some painting to a pool of workers, and waits for ever if there is no memory to
    // start one. A single worker that starts now and stays can still paint the message that says
    // so.
    QThreadPool* workers = QThreadPool::globalInstance();
    workers->setMaxThreadCount(1);
    workers->setExpiryTimeout(-1);
    workers->start([] {});

    // The desktop's own dialogs would speak the desktop's language.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(application.get());
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
    QFont font = QApplication::font();
    font.setFamily("WenQuanYi Micro Hei");
    QApplication::setFont(font);
    return application;
}

int Run(void (*startUp)())
{
    const auto application = StartApplication();
    startUp();
    return QApplication::exec();
}

void MsgBox(const char* text)
{
    QMessageBox(QMessageBox::NoIcon, Title, text, QMessageBox::Ok).exec();
}

void WarningBox(QWidget& owner, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, Title, text, QMessageBox::Ok, &owner);
    box.setTextFormat(Qt::PlainText); // A file's name may look like markup.
    box.exec();
}

void CentreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    const QPoint centred = screen.center() - window.rect().center();
    // On a screen that is too small, the title bar stays within reach.
    window.move(std::max(centred.x(), screen.left()), std::max(centred.y(), screen.top()));
}

} // namespace Forms
