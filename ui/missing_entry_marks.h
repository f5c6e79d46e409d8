// Marks the entries of a files list that name nothing on disk: neither a
// file nor a folder, or a pattern that matches nothing, by the same search
// the script writer uses. A marked entry is shown greyed and in italics,
// with a tooltip and the accessible description "not found"; entries that
// exist look as they always do. The marks are only shown: the writer still
// decides each line when the script is saved.
//
// The marks are refreshed when entries are added or changed and when the
// window becomes active again, never by polling. The checks run on a thread
// of their own, in batches whose results come back to the GUI thread; a
// refresh abandons the one still running, and results of an abandoned run
// are never shown.
#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QThreadPool;

class MissingEntryMarks : public QObject {
    Q_OBJECT

public:
    // Entries checked in one batch.
    static constexpr int BatchSize = 256;

    static const QString NotFoundDescription;  // "not found"
    static const QString NotFoundToolTip;
    static const QString NotFoundKeptFileToolTip;  // an entry kept as a file line

    explicit MissingEntryMarks(QListWidget* list);
    ~MissingEntryMarks() override;

    // Whether the entry is shown as not found.
    static bool IsMarked(const QListWidget* list, int row);

    // Abandons the running check and checks every entry again, once the
    // events already queued have run (many changes in a row start one check).
    void Refresh();

    // Tells the marks that the list now holds exactly `texts`, in order, as
    // a command that has just filled it knows: the next check takes them
    // from here instead of reading the entries back. Ignored unless the
    // count matches.
    void TakeTexts(const QStringList& texts);

    // True from a change until the check it started has marked every entry.
    bool Checking() const { return checking_; }

    // Called on the checking thread before each batch with the run's number
    // (rising from 1) and the batch's first row; lets a test hold a run.
    static inline std::function<void(std::uint64_t run, int firstRow)> beforeBatch;

signals:
    // Every entry has been checked and marked by the latest run.
    void Refreshed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Apply(std::uint64_t run, int firstRow, const std::vector<bool>& found);
    void Mark(int row, bool missing);
    void ForgetTextsFrom(int row);

    QListWidget* list_;
    QThreadPool* pool_;
    QFont italic_;
    // The texts of the first entries, from the top down, as a check read
    // them or a command handed them over: a change forgets those from its
    // first row on, and the next check reads back only the entries below.
    QStringList texts_;
    // The number of the run whose results are wanted; a run checks it
    // between batches and stops once it has moved on.
    std::shared_ptr<std::atomic<std::uint64_t>> current_;
    bool scheduled_ = false;
    bool checking_ = false;
    bool marking_ = false;
};
