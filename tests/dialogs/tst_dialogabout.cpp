/*
 * Reads the About dialog's widgets back through its form layout and compares them with what the
 * system, the clock and the built-in README give. Small helpers find rows, values and buttons by
 * place or text, so several tests lean on the row numbers that rowsInOrder() pins down. Where a
 * dialog runs modally, the test registers a callback before exec() blocks, acts inside it and
 * compares the collected results once exec() has returned. The build line and the credit link come
 * from static functions, which are checked from tables of input and expected output.
 */
#include "support/TestSupport.h"

#include "TavimetVersion.h"

#include "dialogs/QtDialogAbout.h"
#include "dialogs/QtDialogReadme.h"
#include "dialogs/QtFrameSeparator.h"
#include "dialogs/QtLabelHttp.h"
#include "platform/QtSystemInfo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>

#include <memory>

// The About dialog: its rows and their order, the build line, the toolkit
// button, and where the credit line points.
class TestDialogAbout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void rowsInOrder();
    void systemValues();
    void buildLineAboveButtons();
    void buildLine_data();
    void buildLine();
    void cannotBeResized();
    void toolkitButtonOpensToolkitAbout();
    void creditPointsToReadme_data();
    void creditPointsToReadme();
    void creditShowsBuiltInReadme();
    void builtInReadmeDescribesPictures();
};

namespace {

// Gives null when the dialog has no layout or one of another kind.
QFormLayout *formOf(QDialog *pDialog)
{
    return qobject_cast<QFormLayout *>(pDialog->layout());
}

// A row made of a label and a field has no spanning item and gives null, as does a row that does
// not exist. The casts on the result then give null too, so a row that has moved shows up as a
// failed check.
QWidget *spanning(QFormLayout *pForm, int nRow)
{
    QLayoutItem *pItem = pForm->itemAt(nRow, QFormLayout::SpanningRole);
    return pItem ? pItem->widget() : nullptr;
}

// The value shown beside a label, given by its source text, in the language
// the program speaks; a null string when there is no such row.
QString value(QDialog *pDialog, const char *pszLabel)
{
    // The text is looked up in the context of QtDialogAbout, so the search finds the row under the
    // same translation as the dialog's own.
    const QString strLabel = QtDialogAbout::tr(pszLabel);
    QFormLayout *pForm = formOf(pDialog);
    for (int nRow = 0; nRow < pForm->rowCount(); ++nRow) {
        QLayoutItem *pLabel = pForm->itemAt(nRow, QFormLayout::LabelRole);
        // Separators, credit, build line and buttons span both columns and have no label item,
        // which is why pLabel is tested first. A label that is found must be a QLabel, and so must
        // the field beside it.
        if (pLabel && qobject_cast<QLabel *>(pLabel->widget())->text() == strLabel)
            return qobject_cast<QLabel *>(pForm->itemAt(nRow, QFormLayout::FieldRole)->widget())
                ->text();
    }
    return QString();
}

// The toolkit button shows an icon and no text, and that is how it is told from the Close button.
// Gives null when all buttons have a text.
QPushButton *toolkitButton(QDialog *pDialog)
{
    const QList<QAbstractButton *> listButtons =
        pDialog->findChild<QDialogButtonBox *>()->buttons();
    for (QAbstractButton *pButton : listButtons) {
        if (pButton->text().isEmpty())
            return qobject_cast<QPushButton *>(pButton);
    }
    return nullptr;
}

} // namespace

// Runs after each test and each data row, so a test must have destroyed its dialogs by the time it
// returns. Dialogs on the stack do so by themselves; those made with new are deleted by hand.
void TestDialogAbout::cleanup()
{
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestDialogAbout::rowsInOrder()
{
    QtDialogAbout dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("QtDialogAbout"));
    // Asks the meta-object by class name, which needs no header of the base class.
    QVERIFY(dialog.inherits("QtDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tavimet"));
    QFormLayout *pForm = formOf(&dialog);
    QVERIFY(pForm);
    // One credit line, one separator, eight values, another separator, the build line and the
    // buttons: 1 + 1 + 8 + 1 + 1 + 1 = 13.
    QCOMPARE(pForm->rowCount(), 13);

    auto *pCredit = qobject_cast<QtLabelHttp *>(spanning(pForm, 0));
    QVERIFY(pCredit);
    // Only the end of the link is compared, because its address depends on where the program lies.
    QVERIFY(pCredit->text().endsWith(QStringLiteral("\">Written by the Tavimet developers</a>")));
    QCOMPARE(pCredit->alignment(), Qt::AlignCenter);
    QVERIFY(qobject_cast<QtFrameSeparator *>(spanning(pForm, 1)));
    // These are source texts in display order. The last one has no colon and ends in a blank,
    // which belongs to the text and is compared as well.
    const QStringList listLabels = {
        "Version:", "Host name:", "Machine ID:",   "CPU:", "Logical processors:",
        "RAM:",     "System:",    "Compiled with "};
    for (int i = 0; i < listLabels.size(); ++i) {
        // The values begin below the credit and the separator, so entry 0 is in row 2 and entry 7
        // in row 9, just above the second separator in row 10.
        QLayoutItem *pLabel = pForm->itemAt(2 + i, QFormLayout::LabelRole);
        QVERIFY(pLabel);
        QCOMPARE(qobject_cast<QLabel *>(pLabel->widget())->text(), listLabels.at(i));
        auto *pField =
            qobject_cast<QLabel *>(pForm->itemAt(2 + i, QFormLayout::FieldRole)->widget());
        QVERIFY(pField);
        QCOMPARE(pField->textFormat(), Qt::AutoText);
    }
    QVERIFY(qobject_cast<QtFrameSeparator *>(spanning(pForm, 10)));
    // Counts through the whole dialog, so that a third separator nested elsewhere is noticed too.
    QCOMPARE(dialog.findChildren<QtFrameSeparator *>().size(), 2);
    auto *pBuild = qobject_cast<QLabel *>(spanning(pForm, 11));
    QVERIFY(pBuild);
    QCOMPARE(pBuild->alignment(), Qt::AlignCenter);
    QVERIFY(qobject_cast<QDialogButtonBox *>(spanning(pForm, 12)));
}

void TestDialogAbout::systemValues()
{
    QtDialogAbout dialog(nullptr);
    QCOMPARE(value(&dialog, "Version:"), QStringLiteral(TAVIMET_VERSION));
    QCOMPARE(value(&dialog, "Host name:"), QSysInfo::machineHostName());
    QCOMPARE(value(&dialog, "Machine ID:"), QString::fromUtf8(QSysInfo::machineUniqueId()));
    const QString strCpu = value(&dialog, "CPU:");
    // The brand comes first and the clock rate last; the blank after the brand keeps a longer name
    // from passing for it.
    QVERIFY2(strCpu.startsWith(QtSystemInfo::cpuBrand() + QLatin1Char(' ')), qPrintable(strCpu));
    // Two decimals are required: a text ending in " 2.40 GHz" passes, one ending in " 2.4 GHz"
    // does not.
    QVERIFY2(strCpu.contains(QRegularExpression(QStringLiteral(" \\d+\\.\\d\\d GHz$"))),
             qPrintable(strCpu));
    // Formatted with the default locale, as the dialog is expected to do, so that group separators
    // agree.
    QCOMPARE(value(&dialog, "Logical processors:"),
             QLocale().toString(QThread::idealThreadCount()));
    const QString strRam = value(&dialog, "RAM:");
    // Anchored at both ends, so nothing may stand around the two sizes. "15.90 GB (Usable 15.70
    // GB)" passes; a decimal comma would not.
    QVERIFY2(strRam.contains(QRegularExpression(
                 QStringLiteral("^\\d+\\.\\d\\d GB \\(Usable \\d+\\.\\d\\d GB\\)$"))),
             qPrintable(strRam));
    QCOMPARE(value(&dialog, "System:"), QSysInfo::prettyProductName());
    QCOMPARE(value(&dialog, "Compiled with "), QStringLiteral("C++17"));
}

void TestDialogAbout::buildLineAboveButtons()
{
    QtDialogAbout dialog(nullptr);
    // The layout gives its widgets their final geometry when the dialog is shown, so the positions
    // are compared after that.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QFormLayout *pForm = formOf(&dialog);
    QWidget *pSeparator = spanning(pForm, 10);
    auto *pBuild = qobject_cast<QLabel *>(spanning(pForm, 11));
    QWidget *pButtons = spanning(pForm, 12);
    QVERIFY(pSeparator->geometry().bottom() < pBuild->geometry().top());
    QVERIFY(pBuild->geometry().bottom() < pButtons->geometry().top());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a build line from
    // 100 to 119 and a spacing of 6, the buttons start at 126, and 126 - 119 = 6 + 1. A larger gap
    // would mean that spare height was put between the two.
    QVERIFY(pButtons->geometry().top() - pBuild->geometry().bottom() <=
            pForm->verticalSpacing() + 1);

    const QString strPrefix = QStringLiteral("Build on ");
    QVERIFY(pBuild->text().startsWith(strPrefix));
    // Reads the date back with the locale and format it should have been written in; any other
    // form gives an invalid date.
    const QDate date = QLocale().toDate(pBuild->text().mid(strPrefix.size()), QLocale::LongFormat);
    QVERIFY2(date.isValid(), qPrintable(pBuild->text()));
    QVERIFY(date <= QDate::currentDate());
}

// The input has the form of the __DATE__ macro: English month abbreviation, day padded with a
// blank to two places, year. Input that is no date must leave the bare prefix with its trailing
// blank, not a wrong date or a crash.
void TestDialogAbout::buildLine_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("line");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("December") << "Dec 25 2023" << english << "Build on Monday, December 25, 2023";
    // The padding puts two blanks before the 3, so splitting at single blanks would yield an empty
    // part where the day is expected.
    QTest::newRow("one-digit day")
        << "Jan  3 2023" << english << "Build on Tuesday, January 3, 2023";
    // The month is read in English whatever the locale; the locale shapes just the date that is
    // written, while the prefix stays as it is.
    QTest::newRow("German") << "Dec 25 2023" << german << "Build on Montag, 25. Dezember 2023";
    QTest::newRow("unknown month") << "Dez 25 2023" << english << "Build on ";
    // The parts are well formed here, but together they name no day of the calendar.
    QTest::newRow("no such day") << "Feb 30 2023" << english << "Build on ";
    QTest::newRow("day missing") << "Feb 2023" << english << "Build on ";
    QTest::newRow("empty") << "" << english << "Build on ";
    QTest::newRow("not a number") << "Jan x3 2023" << english << "Build on ";
}

void TestDialogAbout::buildLine()
{
    QFETCH(QString, date);
    QFETCH(QLocale, locale);
    QFETCH(QString, line);
    QCOMPARE(QtDialogAbout::buildLine(date, locale), line);
}

void TestDialogAbout::cannotBeResized()
{
    QtDialogAbout dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize size = dialog.size();
    QCOMPARE(size, dialog.sizeHint());
    // Equal minimum and maximum sizes are what fixes the size: the resize() below is clamped back
    // to them.
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    dialog.resize(size + QSize(100, 40));
    QCOMPARE(dialog.size(), size);
}

void TestDialogAbout::toolkitButtonOpensToolkitAbout()
{
    auto *pDialog = new QtDialogAbout(nullptr);
    QString strTitle;
    bool bStillOpen = false;
    // exec() blocks until the dialog closes, so everything done to the open dialog is in this
    // callback, registered beforehand. It leaves its findings in strTitle and bStillOpen for the
    // checks after exec().
    TestSupport::onNextModal([&](QWidget *pModal) {
        QPushButton *pToolkit = toolkitButton(qobject_cast<QDialog *>(pModal));
        QVERIFY(pToolkit);
        QVERIFY(!pToolkit->icon().pixmap(QSize(16, 16)).isNull());
        // Registered before the click, because the click opens a second modal window and does not
        // come back until that one is closed.
        TestSupport::onNextModal(
            [&](QWidget *pBox) {
                if (qobject_cast<QMessageBox *>(pBox))
                    strTitle = pBox->windowTitle();
                // Closes whatever window came up, so that the click below returns even if it was
                // not the message box; strTitle then stays empty and the test fails.
                pBox->close();
            },
            pModal);
        QTest::mouseClick(pToolkit, Qt::LeftButton);
        // Closing the toolkit's box must lead back to the About dialog: still visible, and again
        // the window that takes the input.
        bStillOpen = pModal->isVisible() && QApplication::activeModalWidget() == pModal;
        QPushButton *pClose =
            pModal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
        QTest::mouseClick(pClose, Qt::LeftButton);
    });
    // Close has the reject role in a QDialogButtonBox, hence Rejected as the result.
    QCOMPARE(pDialog->exec(), int(QDialog::Rejected));
    QCOMPARE(strTitle, QStringLiteral("About Qt"));
    QVERIFY(bStillOpen);
    delete pDialog;
}

// Each row names the README files to create under a temporary root and the one the link must point
// to. An empty target stands for the README built into the program.
void TestDialogAbout::creditPointsToReadme_data()
{
    QTest::addColumn<QStringList>("readmes");
    QTest::addColumn<QString>("target");
    const QString strBeside = QStringLiteral("bin/README.md");
    const QString strInstalled = QStringLiteral("share/doc/Tavimet/README.md");
    QTest::newRow("beside the program") << QStringList{strBeside} << strBeside;
    QTest::newRow("installed") << QStringList{strInstalled} << strInstalled;
    // The Debian package keeps its documents under the package's name.
    const QString strDebian = QStringLiteral("share/doc/tavimet/README.md");
    QTest::newRow("Debian package") << QStringList{strDebian} << strDebian;
    // With both in place, the README beside the program wins over the installed one.
    QTest::newRow("both") << QStringList{strBeside, strInstalled} << strBeside;
    // An executable handed over alone: the README built into it.
    QTest::newRow("neither") << QStringList() << QString();
}

void TestDialogAbout::creditPointsToReadme()
{
    QFETCH(QStringList, readmes);
    QFETCH(QString, target);
    // Blanks, quotes and angle brackets in the path must not break the link.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tavimet \"<doc>\" XXXXXX"));
    QVERIFY(dir.isValid());
    // The program's folder is needed in all rows, even where no README goes into it, since
    // creditUrl() searches from there.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    for (const QString &strReadme : readmes) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(strReadme).path()));
        QVERIFY(TestSupport::writeFile(dir.filePath(strReadme), "# Tavimet\n"));
    }
    const QString strUrl = QtDialogAbout::creditUrl(dir.filePath(QStringLiteral("bin")));
    // Such characters have to arrive percent-encoded, a blank as %20 and a quote as %22. A raw
    // quote would end the href attribute early.
    QVERIFY2(!strUrl.contains(QRegularExpression(QStringLiteral("[ \"<>]"))), qPrintable(strUrl));
    if (target.isEmpty())
        QCOMPARE(strUrl, QtDialogReadme::kUrl);
    else
        QCOMPARE(QUrl(strUrl).toLocalFile(), dir.filePath(target));

    // The label inserts the address unescaped, so the encoding must already be in the URL. arg()
    // does not look again at what it has inserted, so percent signs in strUrl come through
    // unchanged.
    QtLabelHttp label(strUrl, QStringLiteral("x"), nullptr);
    QCOMPARE(label.text(), QStringLiteral("<a href=\"%1\">x</a>").arg(strUrl));
}

// The tests run where no README lies beside them: the credit line opens the
// README built into the program in a window of the program's own.
void TestDialogAbout::creditShowsBuiltInReadme()
{
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/README.md"));
    const auto pDialog = std::make_unique<QtDialogAbout>(nullptr);
    auto *pCredit = pDialog->findChild<QtLabelHttp *>();
    QVERIFY(pCredit);
    // With this off, QLabel emits linkActivated() instead of handing the link to the desktop. A
    // fresh QtLabelHttp has it on, so the dialog must have switched it off.
    QVERIFY(!pCredit->openExternalLinks());
    QString strShown;
    TestSupport::onNextModal([&](QWidget *pModal) {
        TestSupport::onNextModal(
            [&](QWidget *pReadme) {
                if (auto *pText = pReadme->findChild<QTextBrowser *>())
                    strShown = pText->toPlainText();
                pReadme->close();
            },
            pModal);
        // Emitted by hand in place of a click. The README window opens during the emit and is read
        // and closed by the inner callback; after that the About dialog can be closed.
        emit pCredit->linkActivated(QtDialogReadme::kUrl);
        pModal->close();
    });
    pDialog->exec();
    // toPlainText() leaves out the markup, so the heading appears as a bare line. The phrase
    // checked next shows that the body is there too.
    QVERIFY2(strShown.startsWith(QStringLiteral("Tavimet\n")), qPrintable(strShown.left(200)));
    QVERIFY(strShown.contains(QStringLiteral("on-screen ruler")));
}

void TestDialogAbout::builtInReadmeDescribesPictures()
{
    QFile readme(QStringLiteral(":/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString strSource = QString::fromUtf8(readme.readAll());
    // Without a picture in the source, the loop below would run zero times and prove nothing.
    QVERIFY(strSource.contains(QStringLiteral("![")));
    const QString strText = QtDialogReadme::text();
    QVERIFY(!strText.contains(QStringLiteral("![")));
    // Captures the description between the brackets: "![A ruler](a.png)" gives "A ruler", and the
    // text shown must then contain "*A ruler*".
    const QRegularExpression picture(QStringLiteral("!\\[([^\\]]+)\\]"));
    for (auto it = picture.globalMatch(strSource); it.hasNext();)
        QVERIFY(strText.contains(QLatin1Char('*') + it.next().captured(1) + QLatin1Char('*')));
}

TAVIMET_TEST_MAIN(TestDialogAbout)
#include "tst_dialogabout.moc"
