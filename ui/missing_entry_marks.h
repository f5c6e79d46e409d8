// Marks the entries of a files list that name nothing on disk: neither a
// file nor a folder, or a pattern that matches nothing, by the same search
// the script writer uses. A marked entry is shown greyed and in italics,
// with a tooltip; while a screen reader (an accessibility client) is
// present, the entry's accessible description is "not found".
// Entries that exist look as they always do. The marks are only shown: the
// writer still decides each line when the script is saved.
//
// The marks are answered from the check's results, not written into the
// entries: the results say which entry texts were not found, and the list's
// delegate draws an entry marked when its text is one of them. So an entry
// keeps its mark wherever a command moves it, and no command needs to know
// the marks exist.
//
// The marks are refreshed when entries are added or changed and when the
// window becomes active again, never by polling. The checks run on a thread
// of their own, in batches whose results come back to the GUI thread, one
// change signal per batch; a refresh abandons the one still running, and
// results of an abandoned run are never shown.
#pragma once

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
    static constexpr int BatchSize = 16384;

    // In the user's language, so asked for each time they are shown.
    static QString NotFoundDescription();  // "not found"
    static QString NotFoundToolTip();
    static QString NotFoundKeptFileToolTip();  // an entry kept as a file line

    explicit MissingEntryMarks(QListWidget* list);
    ~MissingEntryMarks() override;

    // Whether the entry is shown as not found.
    static bool IsMarked(const QListWidget* list, int row);

    // Whether an entry of this text is shown as not found.
    bool IsMarkedText(const QString& text) const;

    // Abandons the running check and checks every entry again, once the
    // events already queued have run (many changes in a row start one check).
    void Refresh();

    // True from a change until the check it started has marked every entry.
    bool Checking() const { return checking_; }

    // Called on the checking thread before each batch with the run's number
    // (rising from 1) and the batch's first row; lets a test hold a run.
    static inline std::function<void(std::uint64_t run, int firstRow)> beforeBatch;

signals:
    // The marks of one batch of entries have been taken in: marks may have
    // come or gone.
    void MarksChanged();
    // Every entry has been checked and marked by the latest run.
    void Refreshed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Delegate;
    class ScreenReaderWatch;

    void Start();
    void Apply(std::uint64_t run, int firstRow, std::vector<std::uint64_t> missing,
               std::vector<std::uint64_t> found, bool last);
    void ForgetTextsFrom(int row);
    void RepaintIfShownMarksChanged(const std::vector<bool>& before);
    std::vector<bool> ShownMarks() const;
    void Describe(int firstRow, int endRow);

    QListWidget* list_;
    QThreadPool* pool_;
    // The texts of the first entries, from the top down, as a check read
    // them or a command handed them over while appending: a change forgets
    // those from its first row on, and the next check reads back only the
    // entries below.
    QStringList texts_;
    // The keys (TextKey) of the texts shown as not found, in order, and those
    // the running check has found missing so far: they take the place of the
    // former once it is done, so texts no longer listed are forgotten.
    std::vector<std::uint64_t> missing_;
    std::vector<std::uint64_t> runMissing_;
    // The number of the run whose results are wanted; a run checks it
    // between batches and stops once it has moved on.
    std::shared_ptr<std::atomic<std::uint64_t>> current_;
    bool scheduled_ = false;
    bool checking_ = false;
    // Whether the entries carry accessible descriptions: only while a
    // screen reader is present.
    bool describing_ = false;
    std::unique_ptr<ScreenReaderWatch> screenReaderWatch_;
};
