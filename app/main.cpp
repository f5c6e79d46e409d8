// Starts the program: the application object, its command line, the one
// window, the event loop.
#include "app/application.h"
#include "app/command_line.h"
#include "app/start_script.h"
#include "ui/form1.h"

int main(int argc, char* argv[])
{
    ZebrixApplication application(argc, argv);
    const ProgramStart start = ReadCommandLine(application.arguments());
    if (start.exitStatus)
        return *start.exitStatus;
    TForm1 window;
    Form1 = &window;
    window.show();
    OpenScriptAtStart(window, start.scriptFile);
    return application.exec();
}
