#include "RulerTestHelpers.h"

#include "support/TestSupport.h"
#include "window/MainWindow.h"

#include <QGridLayout>
#include <QScreen>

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
    QtApplication::instance()->resetToDefaults();
    m_pWindow = std::make_unique<MainWindow>();
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    QVERIFY(m_pRuler);
}

void TestRulerSignals::cleanup()
{
    m_pWindow.reset();
    m_pRuler = nullptr;
    QtApplication::instance()->resetToDefaults();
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
    QtApplication::instance()->setOrientation(eOrientation);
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
    QtApplication *pApp = QtApplication::instance();
    const QSize sizeScreen = m_pWindow->screen()->geometry().size();
    const int nDpiX = m_pRuler->logicalDpiX();
    const int nDpiY = m_pRuler->logicalDpiY();
    const int nLength = defaultSize(Qt::Horizontal).width();

    pApp->setOrientation(Qt::Vertical);
    QCOMPARE(m_pWindow->size(), QSize(nDpiX, qMin(nLength, sizeScreen.height())));
    QCOMPARE(m_pWindow->minimumWidth(), nDpiX);
    QCOMPARE(m_pWindow->maximumWidth(), nDpiX);
    QCOMPARE(m_pWindow->maximumHeight(), sizeScreen.height());
    QTRY_COMPARE(QtRulerTestAccess::image(*m_pRuler).size(), m_pRuler->size());
    QCOMPARE(QtRulerTestAccess::ticks(*m_pRuler).size(), 10);

    pApp->setOrientation(Qt::Horizontal);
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
    const QImage before = QtRulerTestAccess::image(*m_pRuler).copy();
    QCoreApplication::processEvents(); // paints still due from the resize
    PaintCounter counter;
    m_pRuler->installEventFilter(&counter);

    QtApplication *pApp = QtApplication::instance();
    switch (change) {
    case Change::Background1:
        pApp->setBackground1(Qt::cyan);
        break;
    case Change::Background2:
        pApp->setBackground2(Qt::magenta);
        break;
    case Change::TextColor:
        pApp->setTextColor(Qt::blue);
        break;
    case Change::Font: {
        QFont font = pApp->textFont();
        font.setPointSize(font.pointSize() * 2);
        pApp->setTextFont(font);
        break;
    }
    }
    QVERIFY(QtRulerTestAccess::image(*m_pRuler) != before);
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
    const QImage before = QtRulerTestAccess::image(*m_pRuler).copy();

    QtApplication::instance()->setMetric(Metric(metric));
    QCOMPARE(m_pWindow->size(), sizeBefore);
    QCOMPARE(QtRulerTestAccess::ticks(*m_pRuler).size(), ticks);
    QVERIFY(QtRulerTestAccess::image(*m_pRuler) != before || metric == 42);
    const double rDpiAlong =
        orientation == Qt::Horizontal ? m_pRuler->logicalDpiX() : m_pRuler->logicalDpiY();
    // Ten pixels, a sixteenth of an inch or a millimetre.
    const double rSpacing = metric == 0 ? 10.0 : rDpiAlong / (metric == 2 ? 16.0 : 25.4);
    QVERIFY(qFuzzyCompare(QtRulerTestAccess::spacing(*m_pRuler), rSpacing));
    const double rExpected = inchReads < 0 ? rDpiAlong / 100 : inchReads;
    QVERIFY(qFuzzyCompare(QtRulerTestAccess::value(*m_pRuler, rDpiAlong), rExpected));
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
    const QImage before = QtRulerTestAccess::image(*m_pRuler).copy();

    QtApplication *pApp = QtApplication::instance();
    if (indicator)
        pApp->setIndicator(false);
    else
        pApp->setVerticalUp(true);
    QCOMPARE(m_pWindow->size(), sizeShortened);
    QCOMPARE(pApp->orientation(), orientation);
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
    // A vertical ruler that now counts upwards shows its scale turned.
    const QImage after = QtRulerTestAccess::image(*m_pRuler);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after != before, orientation == Qt::Vertical && !indicator);

    // A change of orientation keeps the length too.
    const Qt::Orientation other = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    pApp->setOrientation(other);
    QCOMPARE(m_pWindow->size(), sizeShortened.transposed());
}

void TestRulerSignals::resizeRedrawsImage()
{
    m_pWindow->resize(m_pWindow->width() - 57, m_pWindow->height());
    QCOMPARE(m_pWindow->width(), defaultSize(Qt::Horizontal).width() - 57);
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
    const QImage &image = QtRulerTestAccess::image(*m_pRuler);
    QCOMPARE(image.size(), m_pRuler->size());
    // The far end keeps its margin: the last tick sits 4 mm or more before it.
    const double rMargin = scaleOf(*m_pRuler).margin(Qt::Horizontal);
    int nLastInk = image.width() - 1;
    while (nLastInk > 0 && !isInk(image.pixel(nLastInk, 0)))
        --nLastInk;
    QVERIFY(nLastInk < image.width() - rMargin);
    QVERIFY(nLastInk > image.width() - rMargin - QtRulerTestAccess::spacing(*m_pRuler) - 1);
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

// A setting set to the value it has (a reset to defaults does this for most
// of them) changes nothing: the length the user gave the window stays.
void TestRulerSignals::unchangedSettingKeepsLength()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QString, setting);
    shortenWindow(orientation);
    const QSize sizeShortened = m_pWindow->size();
    QtApplication *pApp = QtApplication::instance();
    if (setting == QLatin1String("indicator"))
        pApp->setIndicator(pApp->indicator());
    else if (setting == QLatin1String("direction"))
        pApp->setVerticalUp(pApp->verticalUp());
    else if (setting == QLatin1String("orientation"))
        pApp->setOrientation(pApp->orientation());
    else
        pApp->setMetric(pApp->metric());
    QCOMPARE(m_pWindow->size(), sizeShortened);
}

TAVIMET_TEST_MAIN(TestRulerSignals)
#include "tst_rulersignals.moc"
