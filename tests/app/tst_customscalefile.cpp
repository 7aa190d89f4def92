#include "settings/QtSettings.h"
#include "support/AppRuns.h"
#include "support/TestSupport.h"

#include "settings/QtCustomScaleStore.h"

#include <QSettings>
#include <QSignalSpy>

#include <memory>

// The custom scale and pixels at 100 % in the settings file: the scale in a
// section of its own, written only by a run that changed it, the pixel
// setting only once used, and the nine settings exactly as they were.
class TestCustomScaleFile : public QObject
{
    Q_OBJECT

public:
    explicit TestCustomScaleFile(char *argv0) : m_runs(argv0) {}

private slots:
    void init();
    void cleanup();
    void scaleRoundTrip();
    void otherUnitKeepsScale();
    void nineKeysByteForByte();
    void fileWithoutSectionLoadsAsToday();
    void unusableSectionIgnoredAndKept();
    void pixelsAt100SavedOnceUsed();

private:
    std::unique_ptr<QtApplication> makeApp() { return m_runs.start(); }
    QString iniFile() const { return m_runs.iniFile(); }
    QByteArray fileContent() const { return m_runs.fileContent(); }

    AppRuns m_runs;
};

namespace {

// 1:500 on a screen whose centimetre is 37.5 px.
const QtCustomScale kRatio(QStringLiteral("m"), 7.5, QtCustomScale::Definition::Ratio, 500);
const QtCustomScale kLength(QStringLiteral("ft"), 150.0 / 12, QtCustomScale::Definition::Length);

// The nine keys as a version without the custom scale writes them.
const QByteArray kNineKeys = "[General]\n"
                             "m_bIndicator=true\n"
                             "m_bStayOnTop=false\n"
                             "m_bVerticalUp=true\n"
                             "m_cBackground1=#123456\n"
                             "m_cBackground2=#ffff7f\n"
                             "m_cText=#000000\n"
                             "m_eMetric=2\n"
                             "m_fontText=\"Sans Serif,9,-1,5,50,0,0,0,0,0\"\n"
                             "m_rOpacity=0.35000000000000003\n";

} // namespace

void TestCustomScaleFile::init()
{
    m_runs.removeFile();
}

void TestCustomScaleFile::cleanup()
{
    m_runs.removeFile();
}

// A scale set in one run is the scale of the next, chosen as it was.
void TestCustomScaleFile::scaleRoundTrip()
{
    {
        auto pApp = makeApp();
        QtCustomScaleStore *pStore = pApp->settings()->customScale();
        QSignalSpy spy(pStore, &QtCustomScaleStore::scaleChanged);
        pStore->setScale(kRatio);
        pStore->setScale(kRatio);
        QCOMPARE(spy.count(), 1);
        QVERIFY(pStore->isSelected());
    }
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("CustomScale/m_strUnit")).toString(),
             QStringLiteral("m"));
    QCOMPARE(settings.value(QStringLiteral("CustomScale/m_bSelected")).toString(),
             QStringLiteral("true"));
    auto pApp = makeApp();
    QCOMPARE(pApp->settings()->customScale()->scale(), kRatio);
    QVERIFY(pApp->settings()->customScale()->isSelected());
    QCOMPARE(pApp->settings()->value(Settings::kMetric), Centimeter);
}

// Choosing one of the three units leaves the scale in the file, not chosen;
// clearing it removes the section.
void TestCustomScaleFile::otherUnitKeepsScale()
{
    {
        auto pApp = makeApp();
        pApp->settings()->customScale()->setScale(kLength);
        pApp->settings()->customScale()->setSelected(false);
        pApp->settings()->setValue(Settings::kMetric, Inch);
    }
    {
        auto pApp = makeApp();
        QCOMPARE(pApp->settings()->customScale()->scale(), kLength);
        QVERIFY(!pApp->settings()->customScale()->isSelected());
        QCOMPARE(pApp->settings()->value(Settings::kMetric), Inch);
        pApp->settings()->customScale()->clear();
    }
    QVERIFY(!fileContent().contains("CustomScale"));
    auto pApp = makeApp();
    QVERIFY(!pApp->settings()->customScale()->scale().isValid());
    QVERIFY(!pApp->settings()->customScale()->isSelected());
}

// Setting a scale leaves the nine keys as they were, m_eMetric included,
// which is what an older version reads.
void TestCustomScaleFile::nineKeysByteForByte()
{
    QVERIFY(TestSupport::writeFile(iniFile(), kNineKeys));
    {
        auto pApp = makeApp();
        pApp->settings()->customScale()->setScale(kRatio);
    }
    const QByteArray content = fileContent();
    QCOMPARE(TestSupport::iniSection(content, "General"), kNineKeys);
    QCOMPARE(TestSupport::iniSection(content, "CustomScale"), QByteArray("[CustomScale]\n"
                                                                         "m_bSelected=true\n"
                                                                         "m_eDefinition=1\n"
                                                                         "m_rPixelsPerUnit=7.5\n"
                                                                         "m_rRatio=500\n"
                                                                         "m_strUnit=m\n"));
}

// A file of a version without the custom scale loads with no scale, and a
// run that does not use the feature writes it back as it was.
void TestCustomScaleFile::fileWithoutSectionLoadsAsToday()
{
    QVERIFY(TestSupport::writeFile(iniFile(), kNineKeys));
    {
        auto pApp = makeApp();
        QVERIFY(!pApp->settings()->customScale()->scale().isValid());
        QVERIFY(!pApp->settings()->customScale()->isSelected());
        QCOMPARE(pApp->settings()->value(Settings::kMetric), Inch);
        QVERIFY(!pApp->settings()->value(Settings::kPixelsAt100));
        // Choosing a unit while there is no scale chooses no custom unit.
        pApp->settings()->customScale()->setSelected(true);
        QVERIFY(!pApp->settings()->customScale()->isSelected());
        pApp->settings()->setValue(Settings::kMetric, Centimeter);
        pApp->settings()->setValue(Settings::kMetric, Inch);
    }
    QCOMPARE(fileContent(), kNineKeys);
}

// A hand-edited scale that is unusable counts as none and stays in the file
// as it was while the run changes no scale.
void TestCustomScaleFile::unusableSectionIgnoredAndKept()
{
    const QByteArray custom = "[CustomScale]\n"
                              "m_bSelected=true\n"
                              "m_eDefinition=0\n"
                              "m_rPixelsPerUnit=-3\n"
                              "m_strUnit=m\n";
    QVERIFY(TestSupport::writeFile(iniFile(), custom + kNineKeys));
    {
        auto pApp = makeApp();
        QVERIFY(!pApp->settings()->customScale()->scale().isValid());
        QVERIFY(!pApp->settings()->customScale()->isSelected());
        pApp->settings()->setValue(Settings::kMetric, Centimeter);
    }
    QCOMPARE(TestSupport::iniSection(fileContent(), "CustomScale"), custom);
}

// The pixel setting's key appears once it has been switched on, and then
// keeps its last state.
void TestCustomScaleFile::pixelsAt100SavedOnceUsed()
{
    QVERIFY(TestSupport::writeFile(iniFile(), kNineKeys));
    {
        auto pApp = makeApp();
        QSignalSpy spy(pApp->settings(), &QtSettings::changed);
        pApp->settings()->setValue(Settings::kPixelsAt100, false);
        QCOMPARE(spy.count(), 0);
    }
    QVERIFY(!fileContent().contains("m_bPixelsAt100"));
    {
        auto pApp = makeApp();
        pApp->settings()->setValue(Settings::kPixelsAt100, true);
    }
    QSettings settings(iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("m_bPixelsAt100")).toString(), QStringLiteral("true"));
    {
        auto pApp = makeApp();
        QVERIFY(pApp->settings()->value(Settings::kPixelsAt100));
        pApp->settings()->setValue(Settings::kPixelsAt100, false);
    }
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("m_bPixelsAt100")).toString(), QStringLiteral("false"));
}

int main(int argc, char **argv)
{
    TestCustomScaleFile tc(argv[0]);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_customscalefile.moc"
