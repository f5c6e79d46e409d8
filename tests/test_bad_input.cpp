// Large and awkward input through the window: each save gives the script or
// a clear error, and the window and its settings survive either way.
#include <QTemporaryDir>
#include <QtTest>

#include "gui_test_support.h"
#include "test_support.h"
#include "ui/form1.h"

// Drives the window's save button with megabyte texts, a hundred thousand entries, letters beyond
// ASCII and targets that cannot be written, then compares the saved bytes or the message box text
// with what is expected. Save covers a plain save: it queues a file choice in a DialogScript,
// clicks, and hands back the first message. The failure cases put their own function in
// DialogSeam::fileDialog instead, so that they can act between the choice and the write.
class TestBadInput : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Saves to `path` through the window; returns the error box text, or "".
    QString Save(TForm1& form, const QString& path)
    {
        // The answer has to be queued before the click: the save, its dialogs included, is over
        // when mouseClick returns, and the messages are read straight after it.
        DialogScript dialogs;
        dialogs.ChooseFiles({path});
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        return dialogs.messages.isEmpty() ? QString() : dialogs.messages.first().text;
    }

private slots:
    void megabyteValuesAndManyEntries()
    {
        TForm1 form;
        form.show();
        const QString huge(1 << 20, 'v');
        form.Edit1->setText(huge);
        form.ComboBox1->setEditText(huge);
        QStringList entries;
        for (int i = 0; i < 100000; ++i)
            entries << QString("/nowhere/entry-%1").arg(i);
        form.ListBox1->addItems(entries);
        form.ListBox3->addItem(QString(1 << 20, 'x'));

        const QString path = dir_.filePath("big.zbrx");
        QCOMPARE(Save(form, path), QString());
        const QByteArray script = ReadAll(path);
        // The 100000 file entries and the one long entry of ListBox3 take a line each; the other
        // 71 lines do not depend on how many entries there are.
        QCOMPARE(ScriptLines(script).size(), 71 + 100000 + 1);
        QVERIFY(script.contains("\r\n%PRODUCTSHORTNAME%=" + huge.toUtf8() + "\r\n"));
        QVERIFY(script.contains("\r\n%INSTALLPATH%=" + huge.toUtf8() + "\r\n"));
        QVERIFY(script.contains("\r\n/nowhere/entry-99999,1,*.*,,%INSTALLPATH%\\entry-99999\r\n"));
        QVERIFY(script.endsWith(QByteArray(1 << 20, 'x') + "\r\n"));
        QCOMPARE(form.Edit1->text().size(), 1 << 20);
    }

    // Letters beyond ASCII travel as the system's 8-bit text (UTF-8 here).
    void lettersBeyondAscii()
    {
        TForm1 form;
        QString high;
        // Gives 128 characters, each of which takes two bytes in UTF-8.
        for (int c = 0x80; c <= 0xFF; ++c)
            high += QChar(c);
        form.Edit4->setText(high);
        const QString path = dir_.filePath("high.zbrx");
        QCOMPARE(Save(form, path), QString());
        QVERIFY(ReadAll(path).contains("\r\n%SHORTCUTSGROUP%=" + high.toLocal8Bit() + "\r\n"));
    }

    void failuresShowAnErrorAndTheWindowSurvives_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("error");
        QTest::newRow("a device") << "/dev/full"
                                  << "/dev/full is not a regular file but a pipe, a socket or a device: the window "
                                     "saves scripts to regular files only.";
        QTest::newRow("folder vanished") << "@/vanishing/out.zbrx" << "File not found.";
        QTest::newRow("a folder") << "@" << "File access denied.";
    }

    void failuresShowAnErrorAndTheWindowSurvives()
    {
        QFETCH(QString, target);
        QTemporaryDir folder;
        target.replace("@", folder.path());
        TForm1 form;
        form.show();
        form.ListBox1->addItem("kept entry");
        const auto settings = form.ReadSettings();

        DialogScript dialogs;
        // The folder is there when the name is chosen and gone when written.
        QVERIFY(QDir(folder.path()).mkdir("vanishing"));
        // Stands in for the answer of `dialogs`, which still collects the message boxes. The
        // folder is removed after the name is chosen but before the dialog returns, so the save
        // gets an accepted name whose folder is gone. The other rows do not use that folder, and
        // its removal leaves their error unchanged.
        DialogSeam::fileDialog = [&](QFileDialog& dialog, const FileDialog&) {
            ChooseInFileDialog(dialog, {target});
            QDir(folder.filePath("vanishing")).removeRecursively();
            return int(QDialog::Accepted);
        };
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QTEST(dialogs.messages.first().text, "error");
        QVERIFY(form.isVisible());
        QVERIFY(form.ReadSettings() == settings);
        const QString good = dir_.filePath("after.zbrx");
        DialogSeam::fileDialog = [&](QFileDialog& dialog, const FileDialog&) {
            ChooseInFileDialog(dialog, {good});
            return int(QDialog::Accepted);
        };
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        // Still one message, the one from the failed save: the second save went through without
        // adding another.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(ReadAll(good).contains("\r\nkept entry,1,*.*,,%INSTALLPATH%\\kept entry\r\n"));
    }
};

ZEBRIX_GUI_TEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
