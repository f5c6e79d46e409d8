// Runs one user command to its end.
#pragma once

#include <QString>

#include <exception>

#include "ui/message_boxes.h"

// An error that ends the command is shown in the standard error box and the
// event loop goes on. Errors are stopped here, at the handler, and never
// travel out through the toolkit's event delivery, which is not built to
// unwind them.
template <typename Command>
void RunCommand(Command&& command) noexcept
{
    try {
        command();
    } catch (const std::exception& error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
}
