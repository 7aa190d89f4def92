#include "support/TestSupport.h"

#include "window/MainWindow.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>

// Every command of the context menu and every key the ruler answers is
// described where users look for them: the manual page and the opening list
// of the README. A command or key added to the program without a word in
// either fails here.
class TestCommandDocs : public QObject
{
    Q_OBJECT

private slots:
    void documented_data();
    void documented();
};

namespace {

const QString kSourceDir = QStringLiteral(TAVIMET_SOURCE_DIR);

QString readText(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The manual page's text without its font changes and escapes.
QString manualPage()
{
    QString strText = readText(kSourceDir + QStringLiteral("/resources/linux/tavimet.1"));
    strText.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
    strText.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return strText;
}

// The README up to its first section.
QString readmeList()
{
    const QString strText = readText(kSourceDir + QStringLiteral("/README.md"));
    return strText.left(strText.indexOf(QStringLiteral("\n## ")));
}

// A key as the documents name it. The four arrow keys are described
// together, as "Arrow"; a symbol that many layouts type with Shift (the +)
// is named without it.
QString keyName(const QKeySequence &keys)
{
    const int nKey = keys[0] & ~Qt::KeyboardModifierMask;
    int nModifiers = keys[0] & Qt::KeyboardModifierMask;
    const bool bLetter = nKey >= Qt::Key_A && nKey <= Qt::Key_Z;
    const bool bArrow = nKey >= Qt::Key_Left && nKey <= Qt::Key_Down;
    if (!bLetter && !bArrow && nKey < Qt::Key_Escape)
        nModifiers &= ~Qt::SHIFT;
    const QString strName = QKeySequence(nKey | nModifiers).toString(QKeySequence::NativeText);
    if (!bArrow)
        return strName;
    const QString strKey = QKeySequence(nKey).toString(QKeySequence::NativeText);
    return strName.left(strName.size() - strKey.size()) + QStringLiteral("Arrow");
}

// Named as a word of its own: not part of a longer name or key. A name may
// run over a line end.
bool names(const QString &strText, const QString &strName)
{
    const QRegularExpression reName(
        QStringLiteral("(?<![\\w+])%1(?![\\w+])").arg(QRegularExpression::escape(strName)));
    return strText.simplified().contains(reName);
}

} // namespace

void TestCommandDocs::documented_data()
{
    QTest::addColumn<QString>("strDocument");
    QTest::addColumn<QString>("strName");

    MainWindow window(TestSupport::settings());
    QStringList listNames;
    for (const QAction *pAction : window.findChild<QMenu *>()->actions()) {
        if (pAction->isSeparator())
            continue;
        listNames << pAction->text();
        if (!pAction->shortcut().isEmpty())
            listNames << keyName(pAction->shortcut());
    }
    // The keys that have no menu entry (moving and sizing, the marker, the
    // loupe's enlargement).
    for (const QAction *pAction :
         window.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        listNames << keyName(pAction->shortcut());
    listNames.removeDuplicates();
    QVERIFY(!listNames.isEmpty());

    const QString strManual = manualPage();
    const QString strReadme = readmeList();
    QVERIFY(!strManual.isEmpty() && !strReadme.isEmpty());
    for (const QString &strName : qAsConst(listNames)) {
        QTest::addRow("manual page: %s", qPrintable(strName)) << strManual << strName;
        QTest::addRow("README: %s", qPrintable(strName)) << strReadme << strName;
    }
}

void TestCommandDocs::documented()
{
    QFETCH(QString, strDocument);
    QFETCH(QString, strName);
    QVERIFY2(names(strDocument, strName), qPrintable(strName));
}

TAVIMET_TEST_MAIN(TestCommandDocs)
#include "tst_commanddocs.moc"
