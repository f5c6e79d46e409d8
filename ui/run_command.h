// Runs one user command to its end.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>

#include "ui/message_boxes.h"

// The one place where errors stop. A handler whose work can raise an error
// (the script core's, when a script is saved or opened) runs that work in
// here: an error ends the command, is shown in the standard error box, and
// the event loop goes on. Errors never travel out through the toolkit's
// event delivery, which is not built to unwind them.
template <typename Command>
void RunCommand(Command&& command) noexcept
{
    try {
        command();
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QCoreApplication::translate("RunCommand", "Unknown error"));
    }
}
