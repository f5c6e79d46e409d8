// The script named on the command line: GUI_ZEBRIX PATH.zbrx opens it at start.
#pragma once

#include <QStringList>

class TForm1;

// Opens the file named by the first argument after the program's own (Qt's
// options already taken out) once the event loop runs, so that the window is
// up before any box the opening shows. With no argument nothing happens.
void OpenScriptFromArguments(TForm1& window, const QStringList& arguments);
