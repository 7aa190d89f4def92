#include "support/TestSupport.h"

#include "base/QtCustomScaleParser.h"
#include "dialogs/QtDialogAbout.h"
#include "dialogs/QtDialogCalibration.h"
#include "dialogs/QtDialogCustomScale.h"
#include "dialogs/QtDialogSettings.h"
#include "platform/QtScreenMetrics.h"
#include "platform/QtTranslators.h"
#include "settings/QtSettings.h"
#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <memory>

// The dialogs and the context menu in every language, at the resolution the
// test runs at (QT_FONT_DPI): each label, button, check box and list gets
// the width its text needs, a wrapped text the height, and the whole fits
// on a small screen of that resolution.
class TestDialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void dialogsFit_data();
    void dialogsFit();
    void menuFits_data();
    void menuFits();

private:
    QtTranslators m_translators{};
};

namespace {

// The smallest screen the program is laid out for, in pixels at 96 dpi
// (a small laptop's, less a task bar); larger by the resolution's scale.
constexpr int kSmallScreenWidth = 1280;
constexpr int kSmallScreenHeight = 680;
constexpr int kBaseDpi = 96;
// The span the scale dialog asks about.
constexpr double kSpanPixels = 300.0;

QSize smallScreen(const QWidget *pWidget)
{
    return QSize(kSmallScreenWidth, kSmallScreenHeight) * pWidget->logicalDpiX() / kBaseDpi;
}

struct Dialog
{
    const char *pszName;
    QDialog *(*fnMake)(QWidget *pParent);
};

const Dialog kDialogs[] = {
    {"settings",
     [](QWidget *pParent) -> QDialog * {
         return new QtDialogSettings(TestSupport::settings(), pParent);
     }},
    {"calibration",
     [](QWidget *pParent) -> QDialog * {
         return new QtDialogCalibration(QtScreenMetrics::of(pParent->screen()),
                                        TestSupport::settings()->calibration(), pParent);
     }},
    {"scale",
     [](QWidget *pParent) -> QDialog * {
         const QtCustomScaleParser parser(pParent->logicalDpiX(), 1.0);
         return new QtDialogCustomScale(kSpanPixels, parser, TestSupport::settings()->customScale(),
                                        pParent);
     }},
    {"about", [](QWidget *pParent) -> QDialog * { return new QtDialogAbout(pParent); }},
};

// The widgets whose text the layout cuts off, by class and text.
QStringList cutOff(const QWidget *pDialog)
{
    QStringList listCut;
    for (const QWidget *pWidget : pDialog->findChildren<QWidget *>()) {
        if (!pWidget->isVisibleTo(pDialog))
            continue;
        const auto *pLabel = qobject_cast<const QLabel *>(pWidget);
        const auto *pButton = qobject_cast<const QAbstractButton *>(pWidget);
        const auto *pCombo = qobject_cast<const QComboBox *>(pWidget);
        QString strText;
        bool bCut = false;
        if (pLabel && pLabel->wordWrap()) {
            strText = pLabel->text();
            bCut = pLabel->height() < pLabel->heightForWidth(pLabel->width());
        } else if (pLabel || pButton || pCombo) {
            strText = pLabel ? pLabel->text() : pButton ? pButton->text() : pCombo->currentText();
            bCut = pWidget->width() < pWidget->sizeHint().width();
        }
        if (bCut)
            listCut << QStringLiteral("%1 \"%2\" (%3x%4, needs %5x%6)")
                           .arg(QString::fromLatin1(pWidget->metaObject()->className()), strText)
                           .arg(pWidget->width())
                           .arg(pWidget->height())
                           .arg(pWidget->sizeHint().width())
                           .arg(pWidget->sizeHint().height());
    }
    return listCut;
}

} // namespace

void TestDialogLayout::cleanup()
{
    m_translators.install(QtTranslators::kEnglish);
}

void TestDialogLayout::dialogsFit_data()
{
    QTest::addColumn<QString>("strLanguage");
    QTest::addColumn<int>("nDialog");
    const QStringList listLanguages =
        QStringList{QtTranslators::kEnglish} + QtTranslators::available();
    for (const QString &strLanguage : listLanguages) {
        for (int nDialog = 0; nDialog < int(std::size(kDialogs)); ++nDialog)
            QTest::addRow("%s %s", qPrintable(strLanguage), kDialogs[nDialog].pszName)
                << strLanguage << nDialog;
    }
}

void TestDialogLayout::dialogsFit()
{
    QFETCH(QString, strLanguage);
    QFETCH(int, nDialog);
    QCOMPARE(m_translators.install(strLanguage), strLanguage);
    QWidget parent;
    parent.resize(kSmallScreenWidth / 2, kBaseDpi);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    std::unique_ptr<QDialog> pDialog(kDialogs[nDialog].fnMake(&parent));
    pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(pDialog.get()));

    const QStringList listCut = cutOff(pDialog.get());
    QVERIFY2(listCut.isEmpty(), qPrintable(listCut.join(QStringLiteral("; "))));
    const QSize sizeScreen = smallScreen(pDialog.get());
    QVERIFY2(pDialog->width() <= sizeScreen.width() && pDialog->height() <= sizeScreen.height(),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(pDialog->width())
                            .arg(pDialog->height())
                            .arg(sizeScreen.width())
                            .arg(sizeScreen.height())));
}

void TestDialogLayout::menuFits_data()
{
    QTest::addColumn<QString>("strLanguage");
    QTest::newRow(qPrintable(QtTranslators::kEnglish)) << QtTranslators::kEnglish;
    for (const QString &strLanguage : QtTranslators::available())
        QTest::newRow(qPrintable(strLanguage)) << strLanguage;
}

// The menu takes the width of its longest entry and its shortcut; it must
// still fit on the screen beside the ruler.
void TestDialogLayout::menuFits()
{
    QFETCH(QString, strLanguage);
    QCOMPARE(m_translators.install(strLanguage), strLanguage);
    // Built after the translation is in place, as at a start.
    auto pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    auto *pMenu = pWindow->findChild<QMenu *>();
    QVERIFY(pMenu);
    const QSize sizeMenu = pMenu->sizeHint();
    const QSize sizeScreen = smallScreen(pMenu);
    QVERIFY2(sizeMenu.width() <= sizeScreen.width() / 2 && sizeMenu.height() <= sizeScreen.height(),
             qPrintable(QStringLiteral("%1x%2").arg(sizeMenu.width()).arg(sizeMenu.height())));
    const QFontMetrics metrics(pMenu->font());
    for (const QAction *pAction : pMenu->actions()) {
        if (!pAction->isSeparator())
            QVERIFY2(metrics.horizontalAdvance(pAction->text()) < sizeMenu.width(),
                     qPrintable(pAction->text()));
    }
}

TAVIMET_TEST_MAIN(TestDialogLayout)
#include "tst_dialoglayout.moc"
