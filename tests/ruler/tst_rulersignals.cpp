#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"

#include "support/TestSupport.h"
#include "window/MainWindow.h"

#include <QGridLayout>
#include <QScreen>
#include <QSignalSpy>

using namespace RulerTest;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject *pObject, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return QObject::eventFilter(pObject, pEvent);
    }
};

enum class Change
{
    Background1,
    Background2,
    TextColor,
    Font
};

} // namespace

Q_DECLARE_METATYPE(Change)

// How the ruler and its window follow the settings model.
class TestRulerSignals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void construction();
    void orientationLaysOutWindow();
    void orientationIsTheRulers();
    void styleChangeRedrawsWithoutResizing_data();
    void styleChangeRedrawsWithoutResizing();
    void unitChangeKeepsOrientation_data();
    void unitChangeKeepsOrientation();
    void indicatorOrDirectionKeepsSize_data();
    void indicatorOrDirectionKeepsSize();
    void resizeRedrawsImage();
    void unchangedSettingKeepsLength_data();
    void unchangedSettingKeepsLength();

private:
    QSize defaultSize(Qt::Orientation eOrientation) const;
    // The window as the user left it with the grip: shorter than by default.
    void shortenWindow(Qt::Orientation eOrientation);

    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
};

void TestRulerSignals::init()
{
    TestSupport::settings()->resetToDefaults();
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    QVERIFY(m_pRuler);
}

void TestRulerSignals::cleanup()
{
    m_pWindow.reset();
    m_pRuler = nullptr;
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QSize TestRulerSignals::defaultSize(Qt::Orientation eOrientation) const
{
    const QSize sizeScreen = m_pWindow->screen()->geometry().size();
    return eOrientation == Qt::Horizontal ? QSize(sizeScreen.width() / 2, m_pRuler->logicalDpiY())
                                          : QSize(m_pRuler->logicalDpiX(), sizeScreen.height() / 2);
}

void TestRulerSignals::shortenWindow(Qt::Orientation eOrientation)
{
    m_pRuler->model()->setOrientation(eOrientation);
    const QSize sizeDefault = defaultSize(eOrientation);
    const QSize sizeShort = eOrientation == Qt::Horizontal
                                ? QSize(sizeDefault.width() - 100, sizeDefault.height())
                                : QSize(sizeDefault.width(), sizeDefault.height() - 100);
    m_pWindow->resize(sizeShort);
    QCOMPARE(m_pWindow->size(), sizeShort);
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
}

// What a user meets first: the move cursor over a ruler that fills the
// window beside its grip, half the screen long. The pointer's start and the
// image are covered by the painting tests.
void TestRulerSignals::construction()
{
    QCOMPARE(m_pRuler->objectName(), QStringLiteral("QtRuler"));
    QCOMPARE(m_pRuler->cursor().shape(), Qt::SizeAllCursor);
    auto *pLayout = qobject_cast<QGridLayout *>(m_pWindow->layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->itemAtPosition(0, 0)->widget(), m_pRuler);
    QCOMPARE(m_pWindow->size(), defaultSize(Qt::Horizontal));
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
}

// Horizontal: height fixed at one inch, width up to the screen's; vertical
// the mirror image. Each switch keeps the length where the screen allows.
void TestRulerSignals::orientationLaysOutWindow()
{
    const QSize sizeScreen = m_pWindow->screen()->geometry().size();
    const int nDpiX = m_pRuler->logicalDpiX();
    const int nDpiY = m_pRuler->logicalDpiY();
    const int nLength = defaultSize(Qt::Horizontal).width();

    m_pRuler->model()->setOrientation(Qt::Vertical);
    QCOMPARE(m_pWindow->size(), QSize(nDpiX, qMin(nLength, sizeScreen.height())));
    QCOMPARE(m_pWindow->minimumWidth(), nDpiX);
    QCOMPARE(m_pWindow->maximumWidth(), nDpiX);
    QCOMPARE(m_pWindow->maximumHeight(), sizeScreen.height());
    QTRY_COMPARE(m_pRuler->image().size(), m_pRuler->size());
    QCOMPARE(m_pRuler->scaleDrawing().ticks().size(), 10);

    m_pRuler->model()->setOrientation(Qt::Horizontal);
    QCOMPARE(m_pWindow->size(), QSize(qMin(nLength, sizeScreen.height()), nDpiY));
    QCOMPARE(m_pWindow->minimumHeight(), nDpiY);
    QCOMPARE(m_pWindow->maximumHeight(), nDpiY);
    QCOMPARE(m_pWindow->maximumWidth(), sizeScreen.width());
    QCOMPARE(m_pWindow->minimumWidth(), nDpiX);
}

void TestRulerSignals::styleChangeRedrawsWithoutResizing_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("first background colour") << Change::Background1;
    QTest::newRow("second background colour") << Change::Background2;
    QTest::newRow("text colour") << Change::TextColor;
    QTest::newRow("font") << Change::Font;
}

void TestRulerSignals::styleChangeRedrawsWithoutResizing()
{
    QFETCH(Change, change);
    shortenWindow(Qt::Horizontal);
    const QSize sizeBefore = m_pWindow->size();
    const QImage before = m_pRuler->image().copy();
    QCoreApplication::processEvents(); // paints still due from the resize
    PaintCounter counter;
    m_pRuler->installEventFilter(&counter);

    QtApplication *pApp = TestSupport::application();
    switch (change) {
    case Change::Background1:
        pApp->settings()->setValue(Settings::kBackground1, Qt::cyan);
        break;
    case Change::Background2:
        pApp->settings()->setValue(Settings::kBackground2, Qt::magenta);
        break;
    case Change::TextColor:
        pApp->settings()->setValue(Settings::kTextColor, Qt::blue);
        break;
    case Change::Font: {
        QFont font = pApp->settings()->value(Settings::kTextFont);
        font.setPointSize(font.pointSize() * 2);
        pApp->settings()->setValue(Settings::kTextFont, font);
        break;
    }
    }
    QVERIFY(m_pRuler->image() != before);
    QTRY_VERIFY(counter.m_nPaints > 0);
    QCOMPARE(m_pWindow->size(), sizeBefore);
}

void TestRulerSignals::unitChangeKeepsOrientation_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("inchReads");
    for (Qt::Orientation eOrientation : {Qt::Horizontal, Qt::Vertical}) {
        const char *pszName = eOrientation == Qt::Horizontal ? "horizontal" : "vertical";
        QTest::addRow("%s hundred pixels", pszName) << eOrientation << 0 << 10 << -1.0;
        QTest::addRow("%s inch", pszName) << eOrientation << 2 << 16 << 1.0;
        QTest::addRow("%s unknown unit", pszName) << eOrientation << 42 << 10 << 2.54;
    }
}

// A new unit rebuilds pattern, spacing and value function for the current
// orientation and redraws, but neither re-orients nor resizes the window.
void TestRulerSignals::unitChangeKeepsOrientation()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, metric);
    QFETCH(int, ticks);
    QFETCH(double, inchReads);
    shortenWindow(orientation);
    const QSize sizeBefore = m_pWindow->size();
    const QImage before = m_pRuler->image().copy();

    TestSupport::settings()->setValue(Settings::kMetric, Metric(metric));
    QCOMPARE(m_pWindow->size(), sizeBefore);
    QCOMPARE(m_pRuler->scaleDrawing().ticks().size(), ticks);
    QVERIFY(m_pRuler->image() != before || metric == 42);
    const double rDpiAlong =
        orientation == Qt::Horizontal ? m_pRuler->logicalDpiX() : m_pRuler->logicalDpiY();
    // Ten pixels, a sixteenth of an inch or a millimetre.
    const double rSpacing = metric == 0 ? 10.0 : rDpiAlong / (metric == 2 ? 16.0 : 25.4);
    QVERIFY(qFuzzyCompare(m_pRuler->scaleDrawing().spacing(), rSpacing));
    const double rExpected = inchReads < 0 ? rDpiAlong / 100 : inchReads;
    QVERIFY(qFuzzyCompare(m_pRuler->model()->unit().valueFunction()(rDpiAlong), rExpected));
}

void TestRulerSignals::indicatorOrDirectionKeepsSize_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("indicator");
    QTest::newRow("horizontal, indicator") << Qt::Horizontal << true;
    QTest::newRow("horizontal, direction") << Qt::Horizontal << false;
    QTest::newRow("vertical, indicator") << Qt::Vertical << true;
    QTest::newRow("vertical, direction") << Qt::Vertical << false;
}

// The indicator and the vertical direction redraw the ruler with their new
// painters and keep the length the user gave the window.
void TestRulerSignals::indicatorOrDirectionKeepsSize()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, indicator);
    shortenWindow(orientation);
    const QSize sizeShortened = m_pWindow->size();
    QVERIFY(sizeShortened != defaultSize(orientation));
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
    const QImage before = m_pRuler->image().copy();

    QtApplication *pApp = TestSupport::application();
    if (indicator)
        pApp->settings()->setValue(Settings::kIndicator, false);
    else
        pApp->settings()->setValue(Settings::kVerticalUp, true);
    QCOMPARE(m_pWindow->size(), sizeShortened);
    QCOMPARE(m_pRuler->model()->orientation(), orientation);
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
    // A vertical ruler that now counts upwards shows its scale turned.
    const QImage after = m_pRuler->image();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after != before, orientation == Qt::Vertical && !indicator);

    // A change of orientation keeps the length too.
    const Qt::Orientation other = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    m_pRuler->model()->setOrientation(other);
    QCOMPARE(m_pWindow->size(), sizeShortened.transposed());
}

void TestRulerSignals::resizeRedrawsImage()
{
    m_pWindow->resize(m_pWindow->width() - 57, m_pWindow->height());
    QCOMPARE(m_pWindow->width(), defaultSize(Qt::Horizontal).width() - 57);
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
    const QImage &image = m_pRuler->image();
    QCOMPARE(image.size(), m_pRuler->size());
    // The far end keeps its margin: the last tick sits 4 mm or more before it.
    const double rMargin = scaleOf(*m_pRuler).margin(Qt::Horizontal);
    int nLastInk = image.width() - 1;
    while (nLastInk > 0 && !isInk(image.pixel(nLastInk, 0)))
        --nLastInk;
    QVERIFY(nLastInk < image.width() - rMargin);
    QVERIFY(nLastInk > image.width() - rMargin - m_pRuler->scaleDrawing().spacing() - 1);
}

void TestRulerSignals::unchangedSettingKeepsLength_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QString>("setting");
    for (Qt::Orientation eOrientation : {Qt::Horizontal, Qt::Vertical}) {
        const char *pszName = eOrientation == Qt::Horizontal ? "horizontal" : "vertical";
        for (const char *pszSetting : {"indicator", "direction", "orientation", "unit"})
            QTest::addRow("%s, %s", pszName, pszSetting) << eOrientation << pszSetting;
    }
}

// The orientation belongs to the ruler, not to the settings: it announces
// itself alone and once, with the new orientation, and neither a change of
// a setting nor a reset of them all turns the ruler.
void TestRulerSignals::orientationIsTheRulers()
{
    QSignalSpy spyOrientation(m_pRuler->model(), &QtRulerModel::orientationChanged);
    QSignalSpy spySettings(TestSupport::settings(), &QtSettings::changed);
    m_pRuler->model()->setOrientation(Qt::Vertical);
    m_pRuler->model()->setOrientation(Qt::Vertical);
    QCOMPARE(spyOrientation.count(), 1);
    QCOMPARE(spyOrientation.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    QCOMPARE(spySettings.count(), 0);

    TestSupport::settings()->setValue(Settings::kVerticalUp, true);
    TestSupport::settings()->resetToDefaults();
    QCOMPARE(spyOrientation.count(), 1);
    QCOMPARE(m_pRuler->model()->orientation(), Qt::Vertical);
    QCOMPARE(m_pWindow->width(), m_pRuler->logicalDpiX());
}

// A setting set to the value it has (a reset to defaults does this for most
// of them) changes nothing: the length the user gave the window stays.
void TestRulerSignals::unchangedSettingKeepsLength()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QString, setting);
    shortenWindow(orientation);
    const QSize sizeShortened = m_pWindow->size();
    QtApplication *pApp = TestSupport::application();
    if (setting == QLatin1String("indicator"))
        pApp->settings()->setValue(Settings::kIndicator,
                                   pApp->settings()->value(Settings::kIndicator));
    else if (setting == QLatin1String("direction"))
        pApp->settings()->setValue(Settings::kVerticalUp,
                                   pApp->settings()->value(Settings::kVerticalUp));
    else if (setting == QLatin1String("orientation"))
        m_pRuler->model()->setOrientation(m_pRuler->model()->orientation());
    else
        pApp->settings()->setValue(Settings::kMetric, pApp->settings()->value(Settings::kMetric));
    QCOMPARE(m_pWindow->size(), sizeShortened);
}

TAVIMET_TEST_MAIN(TestRulerSignals)
#include "tst_rulersignals.moc"
