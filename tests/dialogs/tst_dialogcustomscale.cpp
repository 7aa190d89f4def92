/*
 * Checks how a custom scale is entered as text and what the settings dialog and the ruler make of
 * it afterwards. The tests share one settings object and its scale store: a dialog writes there,
 * and the test reads the outcome back from the store, the ruler's model or a label. Both are reset
 * around every test, so no row depends on an earlier one. The typed cases go through one helper
 * that leaves its dialog in a member for the test to examine, while the menu case answers a modal
 * dialog from a callback.
 */
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "dialogs/QtDialogCustomScale.h"
#include "dialogs/QtDialogSettings.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtCustomScaleStore.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

// The dialogs under test are given this same store or the settings that own it, so a change made
// in a dialog is visible here at once.
QtCustomScaleStore *store()
{
    return TestSupport::settings()->customScale();
}

// A missing label yields a text naming it instead of a null dereference, so a comparison with the
// expected text fails with a readable reason.
QString labelText(QWidget *pDialog, const char *pszName)
{
    auto *pLabel = pDialog->findChild<QLabel *>(QLatin1String(pszName));
    return pLabel ? pLabel->text() : QStringLiteral("(no label %1)").arg(pszName);
}

// The starting scale for the tests that must show a scale being kept. Its unit differs from the
// metres that the accepted rows of typedInput() expect, so an unchanged store cannot pass for a
// new scale.
const QtCustomScale kFeet(QStringLiteral("ft"), 12.5, QtCustomScale::Definition::Length);

} // namespace

// The "Set scale" dialog used with the keyboard, and the custom unit in the
// settings dialog: in the unit list, with its line and "Clear scale".
class TestDialogCustomScale : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedInput_data();
    void typedInput();
    void openedFromMenuWithSpan();
    void unitListKeepsScale();
    void clearScale();
    void ratioStatedAsTyped();
    void pixelsAt100Box();
    void staysOnScreen_data();
    void staysOnScreen();

private:
    // Types into a fresh dialog for a span and presses Enter.
    void typeIntoDialog(const QString &strText, double rSpan, const QLocale &locale);

    // Outlives typeIntoDialog() so that the test can still read the visibility, result and message
    // after Enter.
    std::unique_ptr<QtDialogCustomScale> m_pDialog;
};

// QtTest runs this before each test function and each data row, so even the first one does not see
// settings left by an earlier run.
void TestDialogCustomScale::init()
{
    TestSupport::settings()->resetToDefaults();
    store()->clear();
}

// Runs after a failed test too. The dialog has to go first, because the last check fails while a
// top-level widget is left.
void TestDialogCustomScale::cleanup()
{
    m_pDialog.reset();
    TestSupport::settings()->resetToDefaults();
    store()->clear();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

// Drives the dialog as a user would, through the focused line edit and the Return key. The parser
// is built for 96 dpi, a factor of 1.0 and the given locale, so the expected numbers depend
// neither on the screen nor on the system's language.
void TestDialogCustomScale::typeIntoDialog(const QString &strText, double rSpan,
                                           const QLocale &locale)
{
    m_pDialog =
        std::make_unique<QtDialogCustomScale>(rSpan, QtCustomScaleParser(96, 1.0, locale),
                                              TestSupport::settings()->customScale(), nullptr);
    m_pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
    auto *pText = m_pDialog->findChild<QLineEdit *>(QStringLiteral("scaleText"));
    // Focus may arrive some time after the window is exposed, so this polls for it. It also checks
    // that the text field has the focus without a click.
    QTRY_COMPARE(QApplication::focusWidget(), pText);
    TestSupport::enterText(pText, strText);
    QTest::keyClick(pText, Qt::Key_Return);
}

// A row with none as its message expects success and the given unit and scale; any other row
// expects a message containing that text. The scale is the span divided by the typed length: 150
// px for 3 m gives 50 px per metre.
void TestDialogCustomScale::typedInput_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("span");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QString>("message");
    const QString none;
    QTest::newRow("length") << "en_US"
                            << "3 m" << 150.0 << "m" << 50.0 << none;
    QTest::newRow("German decimal comma") << "de_DE"
                                          << "4,2 m" << 210.0 << "m" << 50.0 << none;
    // A ratio needs no span, hence 0. At 1:500 a metre is 0.2 cm on the screen, and 96 dpi is 96 /
    // 2.54 px per cm, so a metre takes 96 / 2.54 / 5, about 7.56 px.
    QTest::newRow("ratio") << "en_US"
                           << "1:500" << 0.0 << "m" << 96 / 2.54 / 5 << none;
    QTest::newRow("empty") << "en_US"
                           << "  " << 150.0 << none << 0.0 << "Type what the span";
    QTest::newRow("zero") << "en_US"
                          << "0 m" << 150.0 << none << 0.0 << "greater than zero";
    QTest::newRow("negative") << "de_DE"
                              << "-2,5 m" << 150.0 << none << 0.0 << "greater than zero";
    QTest::newRow("1:0") << "en_US"
                         << "1:0" << 150.0 << none << 0.0 << "Both sides";
    QTest::newRow("long unit") << "en_US"
                               << "4 furlongsxyz" << 150.0 << none << 0.0 << "too long";
    QTest::newRow("no number") << "en_US"
                               << "abc" << 150.0 << none << 0.0 << "is neither a length";
    QTest::newRow("no unit") << "en_US"
                             << "4.2" << 150.0 << none << 0.0 << "Add the unit";
    // The same zero span as in the ratio row, but a length has to be divided into it, so here it
    // is refused.
    QTest::newRow("no span") << "en_US"
                             << "4.2 m" << 0.0 << none << 0.0 << "0 px long";
    const QString range = QStringLiteral("too small or too large");
    // An exponent is accepted as long as the result is in range: 150 px / 1000 m = 0.15 px per
    // metre. The rows below leave the range at either end.
    QTest::newRow("exponent") << "en_US"
                              << "1e3 m" << 150.0 << "m" << 0.15 << none;
    // 1e400 exceeds the largest double, about 1.8e308, so the number itself cannot be held,
    // whatever the span.
    QTest::newRow("exponent beyond a number") << "en_US"
                                              << "1e400 m" << 150.0 << none << 0.0 << range;
    QTest::newRow("23 digits") << "en_US"
                               << "99999999999999999999999 m" << 150.0 << none << 0.0 << range;
    // Here the number is fine but the scale is not: 150 px / 1e-13 m would be 1.5e15 px per metre.
    QTest::newRow("tiny length") << "en_US"
                                 << "0.0000000000001 m" << 150.0 << none << 0.0 << range;
    QTest::newRow("1:1e300") << "en_US"
                             << "1:1e300" << 150.0 << none << 0.0 << range;
    QTest::newRow("1:0.0000001") << "en_US"
                                 << "1:0.0000001" << 150.0 << none << 0.0 << range;
    // Zero is reported before the missing unit; compare "4.2" above, which is asked for its unit.
    QTest::newRow("zero alone") << "en_US"
                                << "0" << 150.0 << none << 0.0 << "greater than zero";
    // U+202E is the right-to-left override, an invisible character that would reverse the text
    // shown after it.
    QTest::newRow("override in the unit")
        << "en_US"
        << "4 \u202Em" << 150.0 << none << 0.0 << "only letters, digits, signs and blanks";
}

// A usable text sets the scale, chooses its unit and closes the dialog; any
// other gets its message in the dialog, which stays open, and changes
// nothing.
void TestDialogCustomScale::typedInput()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, span);
    QFETCH(QString, unit);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QString, message);
    store()->setScale(kFeet);
    // Setting a scale also selects its unit, as unitListKeepsScale() relies on. Deselecting it
    // lets the checks below tell whether the dialog selected the unit.
    store()->setSelected(false);
    typeIntoDialog(text, span, QLocale(locale));
    if (!message.isEmpty()) {
        QVERIFY2(labelText(m_pDialog.get(), "message").contains(message),
                 qPrintable(labelText(m_pDialog.get(), "message")));
        QVERIFY(m_pDialog->isVisible());
        QCOMPARE(store()->scale(), kFeet);
        QVERIFY(!store()->isSelected());
        return;
    }
    QVERIFY(!m_pDialog->isVisible());
    QCOMPARE(m_pDialog->result(), int(QDialog::Accepted));
    QCOMPARE(store()->scale().unit(), unit);
    // The tolerance is relative, since a ratio's result is not an exact binary fraction.
    QVERIFY(qAbs(store()->scale().pixelsPerUnit() - pixelsPerUnit) < 1e-9 * pixelsPerUnit);
    QVERIFY(store()->isSelected());
}

// "Set scale..." takes the span from the marker to the pointer, whichever
// side the pointer is on, and the ruler then reads in the new unit.
void TestDialogCustomScale::openedFromMenuWithSpan()
{
    MainWindow window(TestSupport::settings());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pRuler = window.findChild<QtRuler *>();
    QTest::mouseMove(pRuler, QPoint(300, 40));
    pRuler->model()->toggleMarker();
    QTest::mouseMove(pRuler, QPoint(180, 40));
    QCOMPARE(pRuler->model()->measurement().rSpan, 120.0);
    auto *pSetScale = window.findChild<QAction *>(QStringLiteral("actionSetScale"));
    QVERIFY(pSetScale);
    QString strQuestion;
    // Registered before the trigger, which does not return until the modal dialog is closed. The
    // question is only stored here and checked afterwards, because a failing QVERIFY inside the
    // callback would leave just the callback.
    TestSupport::onNextModal([&](QWidget *pModal) {
        strQuestion = pModal->findChild<QLabel *>()->text();
        auto *pText = pModal->findChild<QLineEdit *>();
        QTest::keyClicks(pText, QStringLiteral("12 ft"));
        QTest::keyClick(pText, Qt::Key_Return);
    });
    pSetScale->trigger();
    QVERIFY2(strQuestion.contains(QStringLiteral("span of 120 px")), qPrintable(strQuestion));
    QCOMPARE(store()->scale().unit(), QStringLiteral("ft"));
    QCOMPARE(store()->scale().pixelsPerUnit(), 10.0);
    const QString strReading = pRuler->model()->measurement().strCopied;
    QVERIFY2(strReading == QStringLiteral("\u0394 -12.0 ft"), qPrintable(strReading));
}

// The custom unit is the list's last entry while there is a scale; choosing
// another unit keeps the scale, and choosing it again reads in it.
void TestDialogCustomScale::unitListKeepsScale()
{
    store()->setScale(kFeet);
    QtDialogSettings dialog(TestSupport::settings(), nullptr);
    auto *pUnits = dialog.findChild<QComboBox *>();
    // Three built-in units at 0 to 2, in the order of the metric values, and the custom one at 3.
    QCOMPARE(pUnits->count(), 4);
    QCOMPARE(pUnits->itemText(3), QStringLiteral("ft (scale)"));
    QCOMPARE(pUnits->currentIndex(), 3);
    QCOMPARE(labelText(&dialog, "customScale"), QStringLiteral("1 ft = 12.5 px"));

    pUnits->setCurrentIndex(2);
    QVERIFY(!store()->isSelected());
    QCOMPARE(store()->scale(), kFeet);
    QCOMPARE(TestSupport::settings()->value(Settings::kMetric), Inch);
    // The unit the model already holds: the custom unit is left all the same.
    pUnits->setCurrentIndex(3);
    QVERIFY(store()->isSelected());
    // The detour over entry 3 is needed: QComboBox signals a change only when the index differs,
    // so choosing 2 twice running would test nothing.
    pUnits->setCurrentIndex(2);
    QVERIFY(!store()->isSelected());
}

// "Clear scale" removes the scale and its unit; the list then shows the
// unit the ruler reads in, which is left as it was.
void TestDialogCustomScale::clearScale()
{
    // Stored before the scale is set, to show that neither setting nor clearing the scale touches
    // it.
    TestSupport::settings()->setValue(Settings::kMetric, HundredPixels);
    store()->setScale(kFeet);
    {
        QtDialogSettings dialog(TestSupport::settings(), nullptr);
        auto *pUnits = dialog.findChild<QComboBox *>();
        auto *pClear = dialog.findChild<QPushButton *>(QStringLiteral("clearScale"));
        QVERIFY(pClear);
        QTest::mouseClick(pClear, Qt::LeftButton);
        QVERIFY(!store()->scale().isValid());
        QCOMPARE(pUnits->count(), 3);
        QCOMPARE(pUnits->currentIndex(), int(HundredPixels));
        QCOMPARE(TestSupport::settings()->value(Settings::kMetric), HundredPixels);
        QVERIFY(!pClear->isEnabled());
    }
    // Without a scale there is neither the unit nor the row.
    QtDialogSettings dialog(TestSupport::settings(), nullptr);
    QCOMPARE(dialog.findChild<QComboBox *>()->count(), 3);
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("customScale")));
}

// A map's ratio is stated as it is typed, without group separators.
void TestDialogCustomScale::ratioStatedAsTyped()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // At 1:25000 a metre is 0.004 cm, so it takes 96 / 2.54 / 250, about 0.151 px.
    store()->setScale(QtCustomScale(QStringLiteral("m"), 96 / 2.54 / 250,
                                    QtCustomScale::Definition::Ratio, 25000));
    QtDialogSettings dialog(TestSupport::settings(), nullptr);
    // Restored before the comparison, which returns on failure and would otherwise leave later
    // tests in en_US. That locale writes 25000 as 25,000 when it groups digits, which is why it is
    // used here.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(labelText(&dialog, "customScale"), QStringLiteral("1:25000, 1 m = 0.151 px"));
}

void TestDialogCustomScale::pixelsAt100Box()
{
    QtDialogSettings dialog(TestSupport::settings(), nullptr);
    auto *pBox = dialog.findChild<QCheckBox *>(QStringLiteral("pixelsAt100"));
    QVERIFY(pBox);
    QVERIFY(!pBox->isChecked());
    QVERIFY(!TestSupport::settings()->inUse(Setting::PixelsAt100));
    pBox->click();
    // The click alone stores the setting; the dialog is neither shown nor closed.
    QVERIFY(TestSupport::settings()->value(Settings::kPixelsAt100));
}

void TestDialogCustomScale::staysOnScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("5000 digits") << QString(5000, QLatin1Char('9'));
    QTest::newRow("5000 digits of metres") << QString(5000, QLatin1Char('9')) + " m";
    QTest::newRow("5000 letters") << QString(5000, QLatin1Char('x'));
    QTest::newRow("a unit of 5000 letters") << "2 " + QString(5000, QLatin1Char('x'));
}

// However long the text, the dialog with its message and its buttons fits
// on its screen.
void TestDialogCustomScale::staysOnScreen()
{
    QFETCH(QString, text);
    typeIntoDialog(text, 150.0, QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_pDialog->isVisible());
    QVERIFY(!labelText(m_pDialog.get(), "message").isEmpty());
    // Lets pending layout and resize events for the new message run before the size is measured.
    QApplication::processEvents();
    const QRect rectScreen = m_pDialog->screen()->availableGeometry();
    QVERIFY2(m_pDialog->width() <= rectScreen.width(),
             qPrintable(QString::number(m_pDialog->width())));
    QVERIFY2(m_pDialog->height() <= rectScreen.height(),
             qPrintable(QString::number(m_pDialog->height())));
}

TAVIMET_TEST_MAIN(TestDialogCustomScale)

#include "tst_dialogcustomscale.moc"
