#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel w("DORNAVE V7.97");
    w.show();
    return app.exec();
}
