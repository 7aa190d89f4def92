#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "dialogs/DialogPlacement.h"
#include "dialogs/QtDialogCalibration.h"
#include "ruler/QtRuler.h"
#include "settings/QtCalibrationStore.h"
#include "window/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

const QString kId = QStringLiteral("view_test");
// A user's desktop: the calibration view must not grow with it.
const QSize kWideScreen(1920, 1080);

// The logical resolution the widgets of this run measure with.
int logicalDpi()
{
    const QWidget widget;
    return widget.logicalDpiX();
}

// At most room for 10 cm at twice the logical scale, and an inch more for
// the dialog's margins and frames.
int compactWidth(int nDpi)
{
    return qRound(2 * 100 / 25.4 * nDpi) + nDpi;
}

// How many columns of the combo box's current text show on screen, and how
// many the text takes drawn whole in the same font: the box drawn with the
// text and without it differ where the text shows.
QPair<int, int> comboTextColumns(QComboBox *pComboBox)
{
    const int nIndex = pComboBox->currentIndex();
    const QString strText = pComboBox->itemText(nIndex);
    const QImage imageWith = pComboBox->grab().toImage();
    pComboBox->setItemText(nIndex, QString());
    const QImage imageWithout = pComboBox->grab().toImage();
    pComboBox->setItemText(nIndex, strText);
    int nShown = 0;
    for (int nX = 0; nX < imageWith.width(); ++nX)
        for (int nY = 0; nY < imageWith.height(); ++nY)
            if (imageWith.pixel(nX, nY) != imageWithout.pixel(nX, nY)) {
                ++nShown;
                break;
            }

    const QFontMetrics metrics = pComboBox->fontMetrics();
    QImage imageWhole(metrics.horizontalAdvance(strText) * 2, metrics.height() * 2,
                      QImage::Format_RGB32);
    imageWhole.fill(Qt::white);
    QPainter painter(&imageWhole);
    painter.setFont(pComboBox->font());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(metrics.height() / 2, metrics.ascent()), strText);
    painter.end();
    int nWhole = 0;
    for (int nX = 0; nX < imageWhole.width(); ++nX)
        for (int nY = 0; nY < imageWhole.height(); ++nY)
            if (imageWhole.pixel(nX, nY) != qRgb(255, 255, 255)) {
                ++nWhole;
                break;
            }
    return {nShown, nWhole};
}

} // namespace

// How the calibration view sits on a screen: compact on a wide one, nothing
// in it cut off, long input that does not widen it, and beside the ruler
// rather than on it. Run at 96 and at 144 dpi, offscreen and on an X server
// (where the fonts are drawn as the user sees them).
class TestCalibrationView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void compactAndWhole_data();
    void compactAndWhole();
    void longInputKeepsSize_data();
    void longInputKeepsSize();
    void placement_data();
    void placement();
    void opensBesideRuler();

private:
    void showDialog(const QSize &sizeScreen);
    void verifyNothingCutOff();

    std::unique_ptr<QtDialogCalibration> m_pDialog;
};

void TestCalibrationView::cleanup()
{
    m_pDialog.reset();
    TestSupport::settings()->calibration()->reset(kId);
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestCalibrationView::showDialog(const QSize &sizeScreen)
{
    const int nDpi = logicalDpi();
    m_pDialog = std::make_unique<QtDialogCalibration>(
        QtScreenMetrics(nDpi, nDpi, sizeScreen, kId, nDpi * 1.25),
        TestSupport::settings()->calibration(), nullptr);
    m_pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
}

// Every control lies inside the dialog at no less than the size it asks
// for; wrapped texts get the height their width needs.
void TestCalibrationView::verifyNothingCutOff()
{
    const QRect rectDialog = m_pDialog->rect();
    for (QWidget *pChild : m_pDialog->findChildren<QWidget *>()) {
        if (!pChild->isVisibleTo(m_pDialog.get()) || pChild->isWindow())
            continue;
        const QRect rectChild(pChild->mapTo(m_pDialog.get(), QPoint(0, 0)), pChild->size());
        const QString strWhat = QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 in %7x%8")
                                    .arg(pChild->metaObject()->className(), pChild->objectName())
                                    .arg(rectChild.x())
                                    .arg(rectChild.y())
                                    .arg(rectChild.width())
                                    .arg(rectChild.height())
                                    .arg(rectDialog.width())
                                    .arg(rectDialog.height());
        QVERIFY2(rectDialog.contains(rectChild), qPrintable(strWhat));
        auto *pLabel = qobject_cast<QLabel *>(pChild);
        if (pLabel && pLabel->wordWrap()) {
            QVERIFY2(pLabel->height() >= pLabel->heightForWidth(pLabel->width()),
                     qPrintable(strWhat));
        } else if (auto *pComboBox = qobject_cast<QComboBox *>(pChild)) {
            const QPair<int, int> columns = comboTextColumns(pComboBox);
            // A column of antialiasing either way.
            QVERIFY2(columns.first >= columns.second - 1,
                     qPrintable(QStringLiteral("%1: %2 columns of text show, %3 drawn whole")
                                    .arg(strWhat)
                                    .arg(columns.first)
                                    .arg(columns.second)));
        } else if (qobject_cast<QPushButton *>(pChild) || pLabel) {
            QVERIFY2(pChild->width() >= pChild->sizeHint().width(), qPrintable(strWhat));
        }
    }
}

void TestCalibrationView::compactAndWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("wide screen") << kWideScreen;
    QTest::newRow("small screen") << QSize(800, 600);
}

// Each object of the list, with the typed length's box where it shows.
void TestCalibrationView::compactAndWhole()
{
    QFETCH(QSize, screen);
    showDialog(screen);
    const int nDpi = logicalDpi();
    auto *pObject = m_pDialog->findChild<QComboBox *>();
    for (int nIndex = 0; nIndex < pObject->count(); ++nIndex) {
        pObject->setCurrentIndex(nIndex);
        QTRY_COMPARE(m_pDialog->size(), m_pDialog->sizeHint());
        verifyNothingCutOff();
        QVERIFY2(m_pDialog->width() <= compactWidth(nDpi),
                 qPrintable(QString::number(m_pDialog->width())));
        QVERIFY2(m_pDialog->width() <= screen.width(),
                 qPrintable(QString::number(m_pDialog->width())));
    }
}

void TestCalibrationView::longInputKeepsSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("10,000 characters")
        << QString(10000, QLatin1Char('w'))
        << QStringLiteral("\"\u2068%1\u2026\u2069\" is not a length.")
               .arg(QString(23, QLatin1Char('w')));
    QTest::newRow("huge number") << QStringLiteral("1e300")
                                 << QStringLiteral("A length of 1e+300 mm is not plausible");
    QTest::newRow("300 digits") << QString(300, QLatin1Char('9'))
                                << QStringLiteral("A length of 1e+300 mm is not plausible");
}

// The message quotes little of what was typed and shows numbers readably;
// the view keeps its width and its buttons.
void TestCalibrationView::longInputKeepsSize()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    showDialog(kWideScreen);
    auto *pObject = m_pDialog->findChild<QComboBox *>();
    pObject->setCurrentIndex(2);
    QTRY_COMPARE(m_pDialog->size(), m_pDialog->sizeHint());
    const int nWidth = m_pDialog->width();
    auto *pTyped = m_pDialog->findChild<QLineEdit *>(QStringLiteral("typedLength"));
    pTyped->setText(text);
    QTest::keyClick(pTyped, Qt::Key_Return);
    auto *pMessage = m_pDialog->findChild<QLabel *>(QStringLiteral("message"));
    QVERIFY2(pMessage->text().startsWith(message), qPrintable(pMessage->text().left(200)));
    QTRY_COMPARE(m_pDialog->size(), m_pDialog->sizeHint());
    QCOMPARE(m_pDialog->width(), nWidth);
    verifyNothingCutOff();
}

void TestCalibrationView::placement_data()
{
    QTest::addColumn<QRect>("avoid");
    QTest::addColumn<QPoint>("place");
    // On a 1920x1080 screen, a 600x400 window, a gap of 24 px.
    QTest::newRow("ruler at the top: below, centred on it")
        << QRect(100, 0, 960, 96) << QPoint(280, 120);
    QTest::newRow("ruler at the bottom: above") << QRect(900, 984, 960, 96) << QPoint(1080, 560);
    QTest::newRow("centred past the screen's edge: moved inside")
        << QRect(1700, 100, 200, 96) << QPoint(1320, 220);
    QTest::newRow("tall vertical ruler: beside it, to the right")
        << QRect(100, 40, 96, 1000) << QPoint(220, 340);
    QTest::newRow("tall ruler at the right edge: to its left")
        << QRect(1800, 40, 96, 1000) << QPoint(1176, 340);
    QTest::newRow("no room on any side") << QRect(0, 300, 1920, 480) << QPoint(-1, -1);
}

void TestCalibrationView::placement()
{
    QFETCH(QRect, avoid);
    QFETCH(QPoint, place);
    const std::optional<QPoint> ptPlace =
        DialogPlacement::beside(QSize(600, 400), avoid, QRect(0, 0, 1920, 1080), 24);
    QCOMPARE(ptPlace.value_or(QPoint(-1, -1)), place);
}

// Opened for the ruler at the top of the screen, the view lies below it.
void TestCalibrationView::opensBesideRuler()
{
    MainWindow window(TestSupport::settings());
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QRect rectDialog;
    TestSupport::onNextModal([&](QWidget *pModal) {
        rectDialog = pModal->frameGeometry();
        pModal->close();
    });
    QtDialogCalibration::run(window.findChild<QtRuler *>(), TestSupport::settings()->calibration());
    QVERIFY(!rectDialog.isEmpty());
    const QRect rectScreen = window.screen()->availableGeometry();
    if (rectDialog.height() + window.height() > rectScreen.height())
        QSKIP("The screen has no room for the view beside the ruler at this resolution");
    QVERIFY2(!rectDialog.intersects(window.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(rectDialog.x())
                            .arg(rectDialog.y())
                            .arg(rectDialog.width())
                            .arg(rectDialog.height())));
    QVERIFY(rectScreen.contains(rectDialog));
}

TAVIMET_TEST_MAIN(TestCalibrationView)
#include "tst_calibrationview.moc"
