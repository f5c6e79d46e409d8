#include "ui/save_script.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "script/script_writer.h"
#include "ui/busy_cursor.h"
#include "ui/message_boxes.h"
#include "ui/script_file_checks.h"
#include "ui/text_conversion.h"

namespace {

// What the worker and the window share while a save runs.
struct SaveState {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> ended{false};
    std::exception_ptr error;  // read once `ended` is set
};

// Shows the progress until the save ends; Cancel asks it to stop and waits
// for that.
void ShowProgress(QWidget* owner, const QString& fileName, SaveState& state)
{
    QProgressDialog dialog(
        QCoreApplication::translate("SaveScript", "Saving %1 ...").arg(QFileInfo(fileName).fileName()),
        QCoreApplication::translate("SaveScript", "Cancel"), 0, 1000, owner);
    dialog.setObjectName(QStringLiteral("SaveProgressDialog1"));
    dialog.setWindowTitle(ApplicationTitle());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (state.ended) {
            loop.quit();
            return;
        }
        const std::size_t total = state.total;
        if (total > 0 && !state.cancelled)
            dialog.setValue(int(std::min<std::size_t>(1000, state.done * 1000 / total)));
    });
    // Cancel, Escape and the frame's close button all stop the save; the
    // dialog stays until it has stopped.
    const auto cancel = [&] {
        if (state.cancelled.exchange(true))
            return;
        dialog.setLabelText(QCoreApplication::translate("SaveScript", "Cancelling ..."));
        dialog.setCancelButton(nullptr);
        dialog.show();
    };
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, cancel);
    QObject::connect(&dialog, &QDialog::rejected, &dialog, cancel);
    dialog.show();
    poll.start(20);
    loop.exec();
}

}  // namespace

bool SaveScript(QWidget* owner, const QString& fileName, const script::SetupSettings& settings,
                const std::vector<script::FilesLineForm>& fileForms)
{
    RefuseUnlessRegularFileToSave(fileName);
    auto state = std::make_shared<SaveState>();
    std::thread worker([state, path = ToFileSystemPath(fileName), &settings, &fileForms] {
        try {
            script::WriteSetupScript(path, settings, fileForms, [&state = *state](std::size_t done, std::size_t total) {
                state.done = done;
                state.total = total;
                return !state.cancelled;
            });
        } catch (...) {
            state->error = std::current_exception();
        }
        state->ended = true;
    });
    {
        const BusyCursor busy;  // gone before the dialog or an error box shows
        QElapsedTimer clock;
        clock.start();
        while (!state->ended && clock.elapsed() < SaveProgressDelayMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!state->ended)
        ShowProgress(owner, fileName, *state);
    worker.join();
    if (!state->error)
        return true;
    try {
        std::rethrow_exception(state->error);
    } catch (const script::SaveCancelled&) {
        // the user's word: nothing more to show
    }
    return false;
}
