/*
 * Makes the application object and returns RunProgram's result as exit status.
 */
#include "ui/app/Application.h"
#include "ui/app/Program.h"

int main(int argc, char** argv) {
    dornave::ui::Application app(argc, argv);
    return dornave::ui::RunProgram(app);
}
