/*
 * Checks the application's settings object from start to reset, on the one application object that
 * the whole run shares. defaults() runs first, on untouched settings, and resetToDefaults() calls
 * it again to prove the reset. In between, settersStoreAndAnnounce() drives keys by name through
 * the table, and typedKeys() compares typed access with that path. Because the settings outlive
 * each slot, a slot has to put back what it changes before the next one starts.
 */
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "base/Metric.h"
#include "settings/QtSettingsTable.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

// The settings object the application makes: defaults, what a change
// announces, the typed keys and the reset.
class TestQtApplication : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersStoreAndAnnounce_data();
    void settersStoreAndAnnounce();
    void typedKeys();
    void resetToDefaults();
};

void TestQtApplication::defaults()
{
    const QtApplication *pApp = QtApplication::instance();
    QVERIFY(pApp);
    QCOMPARE(pApp->objectName(), QStringLiteral("QtApplication"));
    QCOMPARE(pApp->settings()->value(Settings::kIndicator), true);
    QCOMPARE(pApp->settings()->value(Settings::kStayOnTop), false);
    QCOMPARE(pApp->settings()->value(Settings::kVerticalUp), false);
    // Cast to int on both sides so that QCOMPARE gets one type.
    QCOMPARE(int(pApp->settings()->value(Settings::kMetric)), int(Centimeter));
    QCOMPARE(pApp->settings()->value(Settings::kBackground1), QColor(0xff, 0xff, 0x00));
    QCOMPARE(pApp->settings()->value(Settings::kBackground2), QColor(0xff, 0xff, 0x7f));
    QCOMPARE(pApp->settings()->value(Settings::kTextColor), QColor(0, 0, 0));
    QCOMPARE(pApp->settings()->value(Settings::kTextFont), QFont());
    QCOMPARE(pApp->settings()->value(Settings::kOpacity), 0.8);
    QCOMPARE(pApp->settings()->value(Settings::kShowPixels), false);
    QVERIFY(pApp->iniFile().endsWith(QStringLiteral("/tst_qtapplication.ini")));
}

void TestQtApplication::settersStoreAndAnnounce_data()
{
    QTest::addColumn<QString>("key");
    // QVariant lets one slot test bools, numbers, colours and a font; find() turns the key text
    // into the setting.
    QTest::addColumn<QVariant>("value");

    QTest::newRow("indicator") << "m_bIndicator" << QVariant(false);
    QTest::newRow("verticalUp") << "m_bVerticalUp" << QVariant(true);
    QTest::newRow("stay on top") << "m_bStayOnTop" << QVariant(true);
    QTest::newRow("metric") << "m_eMetric" << QVariant(int(Inch));
    // Odd values are stored as given: -7 is no unit, and 3.0 further down is above full opacity,
    // yet both must read back unchanged.
    QTest::newRow("metric out of range") << "m_eMetric" << QVariant(-7);
    QTest::newRow("background1") << "m_cBackground1" << QVariant(QColor(Qt::red));
    QTest::newRow("background2") << "m_cBackground2" << QVariant(QColor(Qt::green));
    QTest::newRow("text colour") << "m_cText" << QVariant(QColor(Qt::blue));
    QTest::newRow("invalid colour") << "m_cText" << QVariant(QColor());
    QTest::newRow("font") << "m_fontText" << QVariant(QFont(QStringLiteral("Serif"), 21));
    QTest::newRow("opacity") << "m_rOpacity" << QVariant(0.5);
    QTest::newRow("opacity above one") << "m_rOpacity" << QVariant(3.0);
    QTest::newRow("show pixels") << "m_bShowPixels" << QVariant(true);
    QTest::newRow("snap to edges") << "m_bSnapToEdges" << QVariant(true);
    QTest::newRow("edge tolerance") << "m_nEdgeTolerance" << QVariant(40);
    QTest::newRow("pixels at 100") << "m_bPixelsAt100" << QVariant(true);
    QTest::newRow("loupe") << "m_bLoupe" << QVariant(true);
    QTest::newRow("measure tool") << "Measure/m_eTool" << QVariant(3);
}

// A new value is stored and announced once, naming its own key; the same
// value again announces nothing; the old value back announces it again.
void TestQtApplication::settersStoreAndAnnounce()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    QtSettings *pSettings = QtApplication::instance()->settings();
    const QtSettingsTable::Key *pKey = QtSettingsTable::find(key);
    QVERIFY(pKey);
    // The row's value must differ from the present one, or the first set would announce nothing.
    // The indicator starts true, for example, so its row sets false.
    const QVariant old = pSettings->variant(pKey->eSetting);
    QVERIFY(old != value);
    QSignalSpy spy(pSettings, &QtSettings::changed);
    // Captures the spy by reference, so a call lists the announcements made up to that moment, in
    // order.
    const auto fnAnnounced = [&spy] {
        QList<Setting> listSettings;
        for (const QList<QVariant> &arguments : spy)
            listSettings.append(arguments.at(0).value<Setting>());
        return listSettings;
    };

    pSettings->setVariant(pKey->eSetting, value);
    QCOMPARE(pSettings->variant(pKey->eSetting), value);
    QCOMPARE(fnAnnounced(), QList<Setting>{pKey->eSetting});
    pSettings->setVariant(pKey->eSetting, value);
    QCOMPARE(spy.count(), 1);
    // Setting the old value also clears up for the next row, as all rows work on the same settings
    // object.
    pSettings->setVariant(pKey->eSetting, old);
    QCOMPARE(pSettings->variant(pKey->eSetting), old);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces for one
    // between macro arguments.
    QCOMPARE(fnAnnounced(), (QList<Setting>{pKey->eSetting, pKey->eSetting}));
}

// The typed keys read and write the same values as the table's path.
void TestQtApplication::typedKeys()
{
    QtSettings *pSettings = QtApplication::instance()->settings();
    pSettings->setValue(Settings::kMetric, Inch);
    QCOMPARE(pSettings->variant(Setting::Metric), QVariant(int(Inch)));
    pSettings->setValue(Settings::kMeasureTool, MeasureTool::Angle);
    QCOMPARE(pSettings->variant(Setting::MeasureTool),
             QVariant(MeasureTools::number(MeasureTool::Angle)));
    // A tolerance past the limit is cut to the largest one on its way in, unlike the unit and the
    // opacity.
    pSettings->setVariant(Setting::EdgeTolerance, 100000);
    QCOMPARE(pSettings->value(Settings::kEdgeTolerance), int(QtEdgeFinder::kMaximumTolerance));
    // Puts back the unit, tool and tolerance set above; the next line checks the tool, which
    // defaults() does not cover.
    pSettings->resetToDefaults();
    QCOMPARE(pSettings->value(Settings::kMeasureTool), QtSettingsTable::kDefaultMeasureTool);
}

// Every key of the table back at the default the first start has.
void TestQtApplication::resetToDefaults()
{
    QtApplication *pApp = QtApplication::instance();
    // The five settings changed here are all among those defaults() compares, so a key the reset
    // missed would show.
    pApp->settings()->setValue(Settings::kMetric, Inch);
    pApp->settings()->setValue(Settings::kTextColor, Qt::red);
    pApp->settings()->setValue(Settings::kOpacity, 0.3);
    pApp->settings()->setValue(Settings::kStayOnTop, true);
    pApp->settings()->setValue(Settings::kShowPixels, true);
    pApp->settings()->resetToDefaults();
    defaults();
}

TAVIMET_TEST_MAIN(TestQtApplication)
#include "tst_qtapplication.moc"
