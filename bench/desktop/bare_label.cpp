// The yardstick for start-up: a bare Qt program that shows one Chinese
// label and, like the desktop with QUORVEL_QUIT_WHEN_SHOWN=1, ends as soon
// as it is shown.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("店铺装修代码生成器"));
    label.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
