// Starts the program: the application object, the one window, the event loop.
#include "app/application.h"
#include "app/start_script.h"
#include "ui/form1.h"

int main(int argc, char* argv[])
{
    ZebrixApplication application(argc, argv);
    TForm1 window;
    Form1 = &window;
    window.show();
    OpenScriptFromArguments(window, application.arguments());
    return application.exec();
}
