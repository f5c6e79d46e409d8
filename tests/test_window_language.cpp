// The window in the user's language, run with LANGUAGE and LANG naming a
// shipped language (German or French; CTest runs it in each): the captions
// are translated but for the script's own names, Qt's own buttons speak the
// language too, every caption fits its control, and Save writes the bytes it
// writes in English; F7's problems, which the core makes, are in the
// language too. Which language the user's list of languages chooses is
// checked first, on its own.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "app/translations.h"
#include "gui_test_support.h"
#include "test_support.h"
#include "ui/form1.h"
#include "ui/group_box.h"
#include "ui/missing_entry_marks.h"

namespace {

QString SystemLanguage()
{
    return ChosenLanguage(QLocale::system().uiLanguages());
}

// The caption a control shows: a button's or label's text, a group box's
// title, a menu command's text.
QString Caption(const QObject* object)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(object))
        return group->title();
    if (const auto* action = qobject_cast<const QAction*>(object))
        return action->text();
    return QString();
}

// The room a push button gives its caption, and the caption's width.
int CaptionRoom(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// Where the room for a caption that starts at `control`'s left edge ends:
// at the nearest control to its right on the same rows, or else at the
// right-hand edge of its parent (a group box's frame line).
int RoomEnd(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    auto* group = qobject_cast<GroupBox*>(parent);
    int end = group ? group->FrameRect().right() : parent->width();
    const QRect place = control->geometry();
    for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        if (other != control && other->isVisible() && there.left() > place.left() && there.top() <= place.bottom()
            && there.bottom() >= place.top())
            end = std::min(end, there.left());
    }
    return end;
}

// The tightest fit seen: the caption with the least room left.
struct Tightest {
    QString what;
    int width = 0;
    int room = 0;
    void See(const QString& control, const QString& caption, int captionWidth, int captionRoom)
    {
        if (what.isEmpty() || captionRoom - captionWidth < room - width) {
            what = control + " \"" + caption + "\"";
            width = captionWidth;
            room = captionRoom;
        }
    }
};

// The settings every run of savesTheBytesOfEnglish gives, through the
// window's own commands and dialogs; the script Save writes.
QByteArray SaveAfterTheSameSteps(const QDir& folder, const QString& name)
{
    TForm1 form;
    DialogScript dialogs;
    form.Edit1->setText("Tool Suite");
    form.ComboBox1->setCurrentIndex(13);  // a preset, as the list gives it
    form.CheckBox10->click();
    form.CheckBox1->click();
    dialogs.ChooseFolder(folder.path());
    form.Button1Click();
    const QString tool = R"(C:\Build\tool.exe)";
    dialogs.ChooseFiles({tool});
    dialogs.Type("Tool");
    form.AddtoSentTo1->trigger();
    form.Adduninstalltostartmenu1->trigger();
    dialogs.ChooseFiles({tool});
    dialogs.Type("txt");
    dialogs.Type("Text document");
    form.Add1->trigger();
    const QString path = folder.filePath(name);
    dialogs.ChooseFiles({path});
    form.Button4Click();
    if (!dialogs.AllAnswered())
        qWarning("dialogs left unanswered or unasked: %s", qPrintable(dialogs.unexpected.join(", ")));
    return ReadAll(path);
}

}  // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT

private slots:
    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Swiss German") << QStringList{"de-CH"} << "de";
        QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("one not shipped, then French") << QStringList{"es-ES", "fr-FR"} << "fr";
        QTest::newRow("English, then German") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("American English") << QStringList{"en-US", "en"} << "";
        QTest::newRow("none shipped") << QStringList{"es-ES", "it"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }

    void chosenLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(ChosenLanguage(uiLanguages), chosen);
    }

    // The run is in a shipped language, with Qt's own translation too: a
    // standard button speaks it.
    void theSystemsLanguageIsInstalled()
    {
        QVERIFY2(SystemLanguage() == "de" || SystemLanguage() == "fr",
                 qPrintable("uiLanguages: " + QLocale::system().uiLanguages().join(", ")));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(),
                 SystemLanguage() == "de" ? QString("Abbrechen") : QString("Annuler"));
    }

    void captionsInTheLanguage_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("french");
        QTest::newRow("button") << "Button4" << "Speichern" << "Enregistrer";
        QTest::newRow("button 2") << "Button1" << "Ordner hinzu" << "Ajout dossier";
        QTest::newRow("check box") << "CheckBox9" << "Programmgruppe anlegen" << "Créer le groupe de programmes";
        QTest::newRow("check box, page") << "CheckBox1" << "Mehrsprachig" << "Multilingue";
        QTest::newRow("group box") << "GroupBox2" << "Ordneroptionen" << "Options de dossier";
        QTest::newRow("label") << "Label6" << "Dateien oder Ordner im Setup" << "Fichiers ou dossiers à installer";
        QTest::newRow("menu command") << "Clearall1" << "Alle entfernen" << "Tout retirer";
        // The script's own names stay as the script writes them.
        QTest::newRow("macro label") << "Label1" << "PRODUCTSHORTNAME" << "PRODUCTSHORTNAME";
        QTest::newRow("section label") << "Label8" << "ASSOCIATIONS" << "ASSOCIATIONS";
        QTest::newRow("page key") << "CheckBox2" << "InstallWelcome" << "InstallWelcome";
    }

    void captionsInTheLanguage()
    {
        QFETCH(QString, control);
        QFETCH(QString, german);
        QFETCH(QString, french);
        TForm1 form;
        const QObject* object = form.findChild<QObject*>(control);
        QVERIFY(object);
        QCOMPARE(Caption(object), SystemLanguage() == "de" ? german : french);
    }

    // The script's own texts are never translated: the install-path presets
    // and the fields' defaults are those of the script.
    void presetsAndDefaultsAsWritten()
    {
        TForm1 form;
        QCOMPARE(form.ComboBox1->itemText(12), QString(R"(<ProgramFiles>\%PRODUCTSHORTNAME%)"));
        QCOMPARE(form.ComboBox1->currentText(), QString(R"(<ProgramFiles>\%PRODUCTSHORTNAME%)"));
        QCOMPARE(form.Edit1->text(), QString("My Setup"));
        QCOMPARE(form.Edit5->text(), QString("http://www.yourcompany.example"));
        QCOMPARE(form.Edit1->accessibleName(), QString("PRODUCTSHORTNAME"));
    }

    // No caption is cut or runs past its control: a push button's fits the
    // room its style gives it; a check box is as wide as its caption needs,
    // a label as wide as its caption; a group box's title ends left of the
    // frame's right-hand line; a check box's or a label's caption ends
    // before the next control on its right, or the frame of its group box.
    void captionsFitTheirControls()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Tightest tightest;
        const auto fits = [&tightest](QWidget* control, const QString& caption, int start, int width, int end) {
            tightest.See(control->objectName(), caption, width, end - start);
            return start + width < end;
        };
        const auto why = [](QWidget* control, const QString& caption, int start, int width, int end) {
            return QString("%1 \"%2\": %3 px from %4, its room ends at %5")
                .arg(control->objectName(), caption)
                .arg(width)
                .arg(start)
                .arg(end);
        };
        for (QPushButton* button : form.ClientArea->findChildren<QPushButton*>()) {
            const int width = button->fontMetrics().horizontalAdvance(button->text());
            const int room = CaptionRoom(button);
            tightest.See(button->objectName(), button->text(), width, room);
            QVERIFY2(width <= room, qPrintable(why(button, button->text(), 0, width, room)));
        }
        for (QCheckBox* box : form.ClientArea->findChildren<QCheckBox*>()) {
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName() + " " + box->text()));
            const int width = box->fontMetrics().horizontalAdvance(box->text());
            const int start = CaptionEnd(box) - width;
            QVERIFY2(fits(box, box->text(), start, width, RoomEnd(box)),
                     qPrintable(why(box, box->text(), start, width, RoomEnd(box))));
        }
        for (QLabel* label : form.ClientArea->findChildren<QLabel*>()) {
            const int width = label->sizeHint().width();
            QVERIFY2(label->width() >= width, qPrintable(label->text()));
            QVERIFY2(fits(label, label->text(), label->x(), width, RoomEnd(label)),
                     qPrintable(why(label, label->text(), label->x(), width, RoomEnd(label))));
        }
        for (GroupBox* group : form.ClientArea->findChildren<GroupBox*>()) {
            const QRect caption = group->CaptionRect();
            const int end = group->FrameRect().right();
            QVERIFY2(fits(group, group->title(), caption.left(), caption.width(), end),
                     qPrintable(why(group, group->title(), caption.left(), caption.width(), end)));
        }
        qInfo("tightest caption: %s, %d px in %d px", qPrintable(tightest.what), tightest.width, tightest.room);
    }

    // F7's problems are made by the core, which speaks the window's
    // language: the product's short name, emptied by keys, is told in it,
    // the script's own name PRODUCTSHORTNAME as written.
    void problemsInTheLanguage()
    {
        DialogScript dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Edit1->setFocus();
        QTest::keyClick(form.Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.Edit1, Qt::Key_Delete);
        QCOMPARE(form.Edit1->text(), QString());
        dialogs.CloseProblems();
        QTest::keyClick(form.Edit1, Qt::Key_F7);
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(dialogs.problemsRuns.size(), 1);
        const QString expected =
            SystemLanguage() == "de"
                ? QString("Fehler: PRODUCTSHORTNAME ist leer: Installationspfad und Verknüpfungsgruppe werden "
                          "daraus gebildet")
                : QString("Erreur : PRODUCTSHORTNAME est vide : le chemin d'installation et le groupe de "
                          "raccourcis en sont tirés");
        const QStringList lines = dialogs.problemsRuns.first().lines;
        QVERIFY2(lines.contains(expected), qPrintable(lines.join("\n")));
    }

    // The files list's marks tell a missing entry what F7 tells it, in the
    // language.
    void marksInTheLanguage()
    {
        const bool german = SystemLanguage() == "de";
        QCOMPARE(MissingEntryMarks::NotFoundToolTip(),
                 german ? QString("Nicht gefunden: Dieser Eintrag wird als Ordnerzeile geschrieben")
                        : QString("Introuvable : cette entrée sera écrite comme ligne de dossier"));
        QCOMPARE(MissingEntryMarks::NotFoundKeptFileToolTip(),
                 german ? QString("Hier nicht gefunden: bleibt die Dateizeile aus dem Skript")
                        : QString("Introuvable ici : conservée comme ligne de fichier du script"));
    }

    // Save writes the same bytes in the language as in English, for the
    // same steps; and the defaults as the script of defaults.
    void savesTheBytesOfEnglish()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        {
            TForm1 form;
            DialogScript dialogs;
            dialogs.ChooseFiles({dir.filePath("defaults.zbrx")});
            form.Button4Click();
            QVERIFY(dialogs.AllAnswered());
            QCOMPARE(ReadAll(dir.filePath("defaults.zbrx")), ReadFixture("default.zbrx"));
        }
        const QString translated = TForm1().Button4->text();
        const QByteArray inLanguage = SaveAfterTheSameSteps(dir, "language.zbrx");

        const QList<QTranslator*> translators = qApp->findChildren<QTranslator*>();
        QVERIFY(!translators.isEmpty());
        for (QTranslator* translator : translators)
            QCoreApplication::removeTranslator(translator);
        const QString english = TForm1().Button4->text();
        const QByteArray inEnglish = SaveAfterTheSameSteps(dir, "english.zbrx");
        for (QTranslator* translator : translators)
            QCoreApplication::installTranslator(translator);

        QCOMPARE(english, QString("Save script"));
        QVERIFY(translated != english);
        QVERIFY(inEnglish.contains("Tool Suite"));
        QCOMPARE(inLanguage, inEnglish);
    }
};

ZEBRIX_GUI_TEST_MAIN(TestWindowLanguage)
#include "test_window_language.moc"
