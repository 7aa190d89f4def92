/*
 * Tests the dialog base class, the separator line and the link label on their own, apart from the
 * dialogs that use them. For the whole run a URL handler diverts https links into a catcher
 * object, so a click or key press on a label can be checked without starting a browser. The link
 * tests compare the caught list with the one expected address, and cleanup() empties it between
 * tests.
 */
#include "support/TestSupport.h"

#include "dialogs/QtDialog.h"
#include "dialogs/QtFrameSeparator.h"
#include "dialogs/QtLabelHttp.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QPushButton>
#include <QTimer>

// Receives the links that the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // In order of arrival, so a link opened twice shows as two entries and fails the comparison.
    QList<QUrl> m_listUrls;

public slots:
    // Has to stay a slot of this name: the handler is registered by the string "openUrl" and
    // called through the meta-object.
    void openUrl(const QUrl &url) { m_listUrls.append(url); }
};

// The dialogs' building blocks: the dialog base's title bar, the separator
// line and the hyperlink label.
class TestDialogBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void dialogHasBareTitleBar();
    void escapeRejectsDialog();
    void separatorSpansFormWidth_data();
    void separatorSpansFormWidth();
    void labelInsertsLinkUnescaped_data();
    void labelInsertsLinkUnescaped();
    void labelLooksLikeLink();
    void labelOpensLinkByMouse();
    void labelOpensLinkByKeyboard();

private:
    // Lives as long as the test object and so outlasts its registration, which cleanupTestCase()
    // ends.
    UrlCatcher m_catcher;
};

namespace {

// Must be the scheme of kUrl; a link with another scheme would bypass the catcher and go to the
// desktop.
const QString kScheme = QStringLiteral("https");
// The top-level domain "invalid" is reserved and never resolves.
const QString kUrl = QStringLiteral("https://example.invalid/readme");

} // namespace

void TestDialogBase::initTestCase()
{
    QDesktopServices::setUrlHandler(kScheme, &m_catcher, "openUrl");
}

void TestDialogBase::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(kScheme);
}

void TestDialogBase::cleanup()
{
    // Emptied before the check, since a failing QVERIFY returns at once and would leave old links
    // for the next test.
    m_catcher.m_listUrls.clear();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestDialogBase::dialogHasBareTitleBar()
{
    QtDialog dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("QtDialog"));
    const Qt::WindowFlags flags = dialog.windowFlags();
    // The mask cuts the hints away and leaves the window type, which must be exactly Qt::Dialog.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    // This hint turns off the default title bar buttons, so that the bar has just what is asked
    // for by further hints: here the title.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType hint :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY2(!flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tavimet"));
}

void TestDialogBase::escapeRejectsDialog()
{
    auto *pDialog = new QtDialog(nullptr);
    bool bSeen = false;
    // Registered before exec(), which returns once Escape has closed the dialog. bSeen shows that
    // the modal window was this very dialog.
    TestSupport::onNextModal([&](QWidget *pModal) {
        bSeen = pModal == pDialog;
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    QCOMPARE(pDialog->exec(), int(QDialog::Rejected));
    QVERIFY(bSeen);
    delete pDialog;
}

void TestDialogBase::separatorSpansFormWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 120;
    QTest::newRow("wide") << 640;
}

void TestDialogBase::separatorSpansFormWidth()
{
    QFETCH(int, width);
    QWidget form;
    auto *pLayout = new QFormLayout(&form);
    pLayout->addRow(QStringLiteral("Label:"), new QPushButton(QStringLiteral("Field"), &form));
    auto *pSeparator = new QtFrameSeparator(&form);
    pLayout->addRow(pSeparator);
    QCOMPARE(pSeparator->objectName(), QStringLiteral("QtFrameSeparator"));
    QCOMPARE(pSeparator->frameStyle(), int(QFrame::HLine | QFrame::Sunken));

    // The height stays at the hint, so there is no spare height that could stretch the rows.
    form.resize(width, form.sizeHint().height());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QMargins margins = pLayout->contentsMargins();
    // Measured against the form's real width, as the layout's minimum may make the window wider
    // than asked. The margins depend on the style: with 9 px on both sides, a 640 px form leaves
    // 622 px.
    QCOMPARE(pSeparator->width(), form.width() - margins.left() - margins.right());
    QCOMPARE(pSeparator->height(), pSeparator->sizeHint().height());
    QCOMPARE(pSeparator->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TestDialogBase::labelInsertsLinkUnescaped_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << kUrl << QStringLiteral("Read me")
                           << QStringLiteral("<a href=\"%1\">Read me</a>").arg(kUrl);
    // The text goes in as markup, unescaped, so tags in it take effect; a caller with plain text
    // has to escape it first.
    QTest::newRow("markup in text")
        << kUrl << QStringLiteral("Written by <b>us</b> & co")
        << QStringLiteral("<a href=\"%1\">Written by <b>us</b> & co</a>").arg(kUrl);
    QTest::newRow("placeholder in url")
        << QStringLiteral("https://example.invalid/%2?a=1&b=2") << QStringLiteral("T")
        << QStringLiteral("<a href=\"https://example.invalid/%2?a=1&b=2\">T</a>");
}

void TestDialogBase::labelInsertsLinkUnescaped()
{
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QtLabelHttp label(url, text, nullptr);
    QCOMPARE(label.text(), expected);
    QCOMPARE(label.textFormat(), Qt::RichText);
}

void TestDialogBase::labelLooksLikeLink()
{
    QtLabelHttp label(kUrl, QStringLiteral("Read me"), nullptr);
    QCOMPARE(label.objectName(), QStringLiteral("QtLabelHttp"));
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label.openExternalLinks());
    QCOMPARE(label.textInteractionFlags(), Qt::TextBrowserInteraction);
    // StrongFocus lets the label take the focus by Tab as well as by a click, which the keyboard
    // test relies on.
    QCOMPARE(label.focusPolicy(), Qt::StrongFocus);
}

void TestDialogBase::labelOpensLinkByMouse()
{
    QtLabelHttp label(kUrl, QStringLiteral("Read me, please"), nullptr);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Three average characters from the left and at half height lies on the words; a click beside
    // the link text would open nothing.
    const QPoint ptText(label.fontMetrics().averageCharWidth() * 3, label.height() / 2);
    QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, ptText);
    QTRY_COMPARE(m_catcher.m_listUrls, QList<QUrl>{QUrl(kUrl)});
    QVERIFY(label.isVisible());
}

void TestDialogBase::labelOpensLinkByKeyboard()
{
    QtDialog dialog(nullptr);
    auto *pLayout = new QFormLayout(&dialog);
    auto *pButton = new QPushButton(QStringLiteral("Before"), &dialog);
    auto *pLabel = new QtLabelHttp(kUrl, QStringLiteral("Read me"), &dialog);
    pLayout->addRow(pButton);
    pLayout->addRow(pLabel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Focus is given to widgets of the active window, so the dialog is activated before the button
    // asks for it.
    QApplication::setActiveWindow(&dialog);
    pButton->setFocus();
    QTRY_VERIFY(pButton->hasFocus());

    QTest::keyClick(&dialog, Qt::Key_Tab);
    QTRY_VERIFY(pLabel->hasFocus());
    // The first Tab brings the focus to the label, the second selects the link inside it. The
    // focus therefore stays where it is, and Return has a link to open.
    QTest::keyClick(pLabel, Qt::Key_Tab);
    QVERIFY(pLabel->hasFocus());
    QTest::keyClick(pLabel, Qt::Key_Return);
    QTRY_COMPARE(m_catcher.m_listUrls, QList<QUrl>{QUrl(kUrl)});
    // Return is the label's here and must not close the dialog.
    QVERIFY(dialog.isVisible());
}

TAVIMET_TEST_MAIN(TestDialogBase)
#include "tst_dialogbase.moc"
