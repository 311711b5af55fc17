#include "ui/app/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return dornave::ui::RunProgram(app);
}
