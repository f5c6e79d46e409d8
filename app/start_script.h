// The script named on the command line: GUI_ZEBRIX PATH.zbrx opens it at start.
#pragma once

#include <QString>

class TForm1;

// Opens `fileName` once the event loop runs, so that the window is up before
// any box the opening shows. With no file name nothing happens.
void OpenScriptAtStart(TForm1& window, const QString& fileName);
