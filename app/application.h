// The application object: runs the event loop. A command's errors stop at
// its handler and are shown there (ui/run_command.h): none travels through
// the event loop.
#pragma once

#include <QApplication>

class ZebrixApplication : public QApplication {
    Q_OBJECT

public:
    ZebrixApplication(int& argc, char** argv);
};
