/*
 * Drives a real settings dialog with key presses and mouse clicks and reads the effect back from
 * the settings model it was given. init() shows a parent widget that counts its repaints; a test
 * then prepares the model, opens the dialog on that parent and operates its controls, and
 * cleanup() removes both widgets and resets the shared settings. A ModelSpies records from the
 * moment it is built, so its place among the statements is part of the test. Where a modal dialog
 * is involved, the callback for it is registered first, because the call that opens the dialog
 * returns only after it has closed.
 */
#include "settings/QtSettings.h"
#include "settings/QtSettingsTable.h"
#include "support/TestSupport.h"

#include "dialogs/QtDialogSettings.h"
#include "dialogs/QtPushButtonColor.h"
#include "dialogs/QtPushButtonFont.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

// Stands in for the ruler: the dialog's parent, which counts its repaints.
class PaintCounter : public QWidget
{
    Q_OBJECT

public:
    // Only goes up, so a test keeps the count from before its action and waits for a larger one.
    int m_nPaints = 0;

protected:
    // Runs when the event loop delivers the repaint, not when it is asked for, which is why the
    // tests wait with QTRY_VERIFY.
    void paintEvent(QPaintEvent *) override { ++m_nPaints; }
};

// The announcements of the settings, recorded: the key of each change.
struct ModelSpies
{
    // Listening starts here: a change made before the object exists is not recorded, so it is
    // built after the test's own preparations.
    ModelSpies() : changed(TestSupport::settings(), &QtSettings::changed) {}
    // Takes the first signal argument of each recorded emission, in order of arrival. Repeats stay
    // in, so two changes of one setting give two equal keys.
    QList<Setting> announced() const
    {
        QList<Setting> listSettings;
        for (const QList<QVariant> &arguments : changed)
            listSettings.append(arguments.at(0).value<Setting>());
        return listSettings;
    }
    int total() const { return changed.count(); }

    QSignalSpy changed;
};

// The settings dialog: starting values, live writes into the model, closing
// and its fixed layout.
class TestDialogSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsFromModel_data();
    void startsFromModel();
    void buildingWritesNothing();
    void comboBoxSetsMetric_data();
    void comboBoxSetsMetric();
    void sliderSetsOpacity_data();
    void sliderSetsOpacity();
    void checkBoxesReactToClicksOnly_data();
    void checkBoxesReactToClicksOnly();
    void pickersSetModel_data();
    void pickersSetModel();
    void closingKeepsChanges_data();
    void closingKeepsChanges();
    void cannotBeResized();
    void layoutAndFocusOrder();
    void languageChoice_data();
    void languageChoice();

private:
    void showDialog();

    PaintCounter *m_pParent = nullptr;
    // Null while no dialog exists. A test that deletes the dialog itself has to clear it, or
    // cleanup() would delete it twice.
    QtDialogSettings *m_pDialog = nullptr;
};

namespace {

// A flag of the model, read through the settings table.
bool flag(const QString &strKey)
{
    // The key has to be one the table knows, since the result of find() is dereferenced at once.
    // Reading the model and not the check box shows whether a click has reached the settings.
    return TestSupport::application()
        ->settings()
        ->variant(QtSettingsTable::find(strKey)->eSetting)
        .toBool();
}

// Clicks a check box on its box (a wide check box takes no clicks right of
// its text).
void clickBox(QCheckBox *pCheckBox)
{
    // In a left-to-right layout the box sits at the left edge, so half the height serves for both
    // coordinates: a check box 20 pixels high is clicked at (10, 10).
    const int nHalf = pCheckBox->height() / 2;
    QTest::mouseClick(pCheckBox, Qt::LeftButton, Qt::NoModifier, QPoint(nHalf, nHalf));
}

QCheckBox *checkBox(QWidget *pDialog, const QString &strName)
{
    return pDialog->findChild<QCheckBox *>(strName);
}

// Reads the colour dialog that the button holds as a child. It has to exist before the first
// press, as startsFromModel() asks for it without opening anything.
QColor dialogColor(QtPushButtonColor *pButton)
{
    return pButton->findChild<QColorDialog *>()->currentColor();
}

} // namespace

// Runs before each test function and each row of its table. If the parent is not exposed, the
// check fails and Qt Test leaves out the test itself.
void TestDialogSettings::init()
{
    m_pParent = new PaintCounter;
    m_pParent->resize(200, 50);
    m_pParent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pParent));
}

void TestDialogSettings::cleanup()
{
    // The dialog goes first: as a child it would be deleted along with the parent, and m_pDialog
    // would be left dangling. Deleting null is fine for a test that has already removed its
    // dialog.
    delete m_pDialog;
    m_pDialog = nullptr;
    delete m_pParent;
    m_pParent = nullptr;
    // The settings object is shared by the tests. Without the reset a row would start from what
    // the row before it stored, and the steps counted from the default opacity of 0.8 would come
    // out wrong.
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

// Opens the dialog without a modal loop, so the test goes on while it is visible. Values that the
// controls should start from must be in the model before this call.
void TestDialogSettings::showDialog()
{
    m_pDialog = new QtDialogSettings(TestSupport::settings(), m_pParent);
    m_pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog));
    // Keyboard focus needs an active window; layoutAndFocusOrder() depends on it when it follows
    // the Tab key.
    QApplication::setActiveWindow(m_pDialog);
}

// The first three columns go into the model, the last two are what the unit box and the slider
// should show for them.
void TestDialogSettings::startsFromModel_data()
{
    QTest::addColumn<int>("metric");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("slider");
    QTest::newRow("defaults") << 1 << 0.8 << false << "Centimeter" << 80;
    // In floating point 0.29 * 100 is slightly less than 29, and 0.58 * 100 slightly less than 58.
    // Cutting off the fraction would show 28 and 57, so these rows hold only if the position is
    // rounded.
    QTest::newRow("inch, 0.29, flags set") << 2 << 0.29 << true << "Inch" << 29;
    QTest::newRow("pixels, 0.58") << 0 << 0.58 << false << "100 pixels" << 58;
    // The slider runs from 10 to 100, so 0.05 shows as 10 and 3.0 as 100.
    QTest::newRow("opacity below range") << 1 << 0.05 << false << "Centimeter" << 10;
    QTest::newRow("opacity above range") << 1 << 3.0 << false << "Centimeter" << 100;
    // The ruler measures an unknown unit in centimetres; the box says so.
    QTest::newRow("unit below range") << -5 << 0.8 << false << "Centimeter" << 80;
    QTest::newRow("unit above range") << 3 << 0.8 << false << "Centimeter" << 80;
}

void TestDialogSettings::startsFromModel()
{
    QFETCH(int, metric);
    QFETCH(qreal, opacity);
    QFETCH(bool, flags);
    QFETCH(QString, unit);
    QFETCH(int, slider);
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kMetric, Metric(metric));
    pApp->settings()->setValue(Settings::kOpacity, opacity);
    // The indicator gets the opposite of the other three flags, so each row has checked and
    // unchecked boxes, and the two values of the column show each box in both states.
    pApp->settings()->setValue(Settings::kIndicator, !flags);
    pApp->settings()->setValue(Settings::kStayOnTop, flags);
    pApp->settings()->setValue(Settings::kVerticalUp, flags);
    pApp->settings()->setValue(Settings::kShowPixels, flags);
    const QColor colors[] = {QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9)};
    pApp->settings()->setValue(Settings::kBackground1, colors[0]);
    pApp->settings()->setValue(Settings::kBackground2, colors[1]);
    pApp->settings()->setValue(Settings::kTextColor, colors[2]);
    QFont font = QApplication::font();
    font.setPointSize(17);
    pApp->settings()->setValue(Settings::kTextFont, font);

    showDialog();
    // The lookup gives no object name, so it relies on the unit box being found before the
    // language box.
    QCOMPARE(m_pDialog->findChild<QComboBox *>()->currentText(), unit);
    QCOMPARE(m_pDialog->findChild<QSlider *>()->value(), slider);
    QCOMPARE(checkBox(m_pDialog, QStringLiteral("indicator"))->isChecked(), !flags);
    QCOMPARE(checkBox(m_pDialog, QStringLiteral("stayOnTop"))->isChecked(), flags);
    QCOMPARE(checkBox(m_pDialog, QStringLiteral("verticalUp"))->isChecked(), flags);
    QCOMPARE(checkBox(m_pDialog, QStringLiteral("showPixels"))->isChecked(), flags);
    // The buttons must be found in the order Background1, Background2, Text for the index to fit
    // the colors array. The size is checked first, as the loop reads three entries.
    const QList<QtPushButtonColor *> listColors = m_pDialog->findChildren<QtPushButtonColor *>();
    QCOMPARE(listColors.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialogColor(listColors.at(i)), colors[i]);
    auto *pFontDialog = m_pDialog->findChild<QtPushButtonFont *>()->findChild<QFontDialog *>();
    QCOMPARE(pFontDialog->currentFont().pointSize(), 17);
    // The model keeps what it had until a control is used.
    QCOMPARE(pApp->settings()->value(Settings::kOpacity), opacity);
    QCOMPARE(pApp->settings()->value(Settings::kMetric), metric);
}

// The spy is built after the two values are set and before the dialog, so it counts just what
// building and showing the dialog writes.
void TestDialogSettings::buildingWritesNothing()
{
    TestSupport::settings()->setValue(Settings::kOpacity, 0.29);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(2));
    ModelSpies spies;
    showDialog();
    QCOMPARE(spies.total(), 0);
    QCOMPARE(TestSupport::settings()->value(Settings::kOpacity), 0.29);
}

void TestDialogSettings::comboBoxSetsMetric_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("metric");
    QTest::newRow("down to Inch") << 1 << int(Qt::Key_Down) << 2;
    QTest::newRow("up to 100 pixels") << 1 << int(Qt::Key_Up) << 0;
    // For the unknown unit 7 the box stands on Centimeter, index 1, so one step down gives 2.
    QTest::newRow("unit out of range, down to Inch") << 7 << int(Qt::Key_Down) << 2;
}

void TestDialogSettings::comboBoxSetsMetric()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, metric);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(start));
    showDialog();
    auto *pComboBox = m_pDialog->findChild<QComboBox *>();
    ModelSpies spies;
    QTest::keyClick(pComboBox, Qt::Key(key));
    // The index of an entry is also its unit number: 0 for 100 pixels, 1 for Centimeter, 2 for
    // Inch. Reordering the box would break this.
    QCOMPARE(pComboBox->currentIndex(), metric);
    QCOMPARE(TestSupport::settings()->value(Settings::kMetric), metric);
    QCOMPARE(spies.announced(), QList<Setting>{Setting::Metric});
}

void TestDialogSettings::sliderSetsOpacity_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<qreal>("opacity");
    // The rows start from the default 0.8, slider position 80. A single step is 1 and a page is
    // 10, which gives 81 and 70; End and Home reach the limits 100 and 10.
    QTest::newRow("step up") << int(Qt::Key_Right) << 0.81;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0.70;
    QTest::newRow("to the end") << int(Qt::Key_End) << 1.0;
    QTest::newRow("to the start") << int(Qt::Key_Home) << 0.10;
}

void TestDialogSettings::sliderSetsOpacity()
{
    QFETCH(int, key);
    QFETCH(qreal, opacity);
    showDialog();
    auto *pSlider = m_pDialog->findChild<QSlider *>();
    ModelSpies spies;
    QTest::keyClick(pSlider, Qt::Key(key));
    QCOMPARE(TestSupport::settings()->value(Settings::kOpacity), opacity);
    QCOMPARE(spies.announced(), QList<Setting>{Setting::Opacity});
}

void TestDialogSettings::checkBoxesReactToClicksOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("repaint");
    QTest::newRow("indicator") << "indicator"
                               << "m_bIndicator" << true;
    QTest::newRow("show pixels") << "showPixels"
                                 << "m_bShowPixels" << true;
    // False means that no repaint is waited for; the test does not demand that none happens.
    QTest::newRow("stay on top") << "stayOnTop"
                                 << "m_bStayOnTop" << false;
    QTest::newRow("vertical up") << "verticalUp"
                                 << "m_bVerticalUp" << true;
}

void TestDialogSettings::checkBoxesReactToClicksOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, flag);
    QFETCH(bool, repaint);
    showDialog();
    QCheckBox *pCheckBox = checkBox(m_pDialog, name);
    QVERIFY(pCheckBox);
    // The global scope is named because the fetched variable of the same name hides the function.
    const bool bStart = ::flag(flag);
    ModelSpies spies;

    // Set by the program: the model does not follow.
    pCheckBox->setChecked(!bStart);
    QCOMPARE(::flag(flag), bStart);
    QCOMPARE(spies.total(), 0);
    // Box and model have to agree again before the click, or the click would turn the box to the
    // value the model already has.
    pCheckBox->setChecked(bStart);

    const int nPaints = m_pParent->m_nPaints;
    clickBox(pCheckBox);
    QCOMPARE(::flag(flag), !bStart);
    QTest::keyClick(pCheckBox, Qt::Key_Space);
    QCOMPARE(::flag(flag), bStart);

    // Each click announced by its own key, stay-on-top included.
    const Setting eSetting = QtSettingsTable::find(flag)->eSetting;
    QCOMPARE(spies.announced(), (QList<Setting>{eSetting, eSetting}));
    if (repaint)
        QTRY_VERIFY(m_pParent->m_nPaints > nPaints);
}

void TestDialogSettings::pickersSetModel_data()
{
    // The form row also indexes the settings and colors arrays in the test, so their order has to
    // follow the rows of the dialog.
    QTest::addColumn<int>("row");
    QTest::newRow("Background1") << 0;
    QTest::newRow("Background2") << 1;
    QTest::newRow("Text") << 2;
    QTest::newRow("Font") << 3;
}

void TestDialogSettings::pickersSetModel()
{
    QFETCH(int, row);
    showDialog();
    auto *pForm = qobject_cast<QFormLayout *>(m_pDialog->findChild<QGroupBox *>()->layout());
    QWidget *pButton = pForm->itemAt(row, QFormLayout::FieldRole)->widget();
    const QtApplication *pApp = TestSupport::application();
    const QColor cNew(0x10, 0x80, 0x30);
    QFont fontNew = QApplication::font();
    fontNew.setPointSize(23);
    ModelSpies spies;
    const int nPaints = m_pParent->m_nPaints;

    // Cancelled: nothing reaches the model.
    TestSupport::onNextModal([&](QWidget *pModal) { static_cast<QDialog *>(pModal)->reject(); });
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(spies.total(), 0);

    // Runs while the click below is still waiting for the dialog, so it has to end by closing it.
    TestSupport::onNextModal([&](QWidget *pModal) {
        if (auto *pColorDialog = qobject_cast<QColorDialog *>(pModal))
            pColorDialog->setCurrentColor(cNew);
        else
            qobject_cast<QFontDialog *>(pModal)->setCurrentFont(fontNew);
        static_cast<QDialog *>(pModal)->accept();
    });
    QTest::mouseClick(pButton, Qt::LeftButton);
    const Setting settings[] = {Setting::Background1, Setting::Background2, Setting::TextColor,
                                Setting::TextFont};
    // The spy has been running since before the cancelled try, so the single entry covers both
    // tries: none from the first, one from the second.
    QCOMPARE(spies.announced(), QList<Setting>{settings[row]});
    const QColor colors[] = {pApp->settings()->value(Settings::kBackground1),
                             pApp->settings()->value(Settings::kBackground2),
                             pApp->settings()->value(Settings::kTextColor)};
    // Checks both directions: the row's own colour must be the new one, the others must not be. In
    // the font row, 3, no index matches, so all three colours must have stayed.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(colors[i] == cNew, i == row);
    QCOMPARE(pApp->settings()->value(Settings::kTextFont).pointSize() == 23, row == 3);
    QTRY_VERIFY(m_pParent->m_nPaints > nPaints);
}

void TestDialogSettings::closingKeepsChanges_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("Close button") << false;
}

void TestDialogSettings::closingKeepsChanges()
{
    QFETCH(bool, escape);
    // Built here and not by showDialog(), because exec() shows the dialog itself and blocks until
    // the callback has closed it.
    m_pDialog = new QtDialogSettings(TestSupport::settings(), m_pParent);
    TestSupport::onNextModal([&](QWidget *pModal) {
        // One page up from 80 gives 90, stored as 0.9; the click after it turns the indicator from
        // its default true to false.
        QTest::keyClick(pModal->findChild<QSlider *>(), Qt::Key_PageUp);
        clickBox(checkBox(pModal, QStringLiteral("indicator")));
        if (escape) {
            QTest::keyClick(pModal, Qt::Key_Escape);
        } else {
            auto *pButtonBox = pModal->findChild<QDialogButtonBox *>();
            QTest::mouseClick(pButtonBox->button(QDialogButtonBox::Close), Qt::LeftButton);
        }
    });
    // Escape and the Close button both end in reject(), yet nothing is taken back, since the
    // controls write while the dialog is open.
    QCOMPARE(m_pDialog->exec(), int(QDialog::Rejected));
    delete m_pDialog;
    m_pDialog = nullptr;
    QCOMPARE(TestSupport::settings()->value(Settings::kOpacity), 0.9);
    QCOMPARE(TestSupport::settings()->value(Settings::kIndicator), false);
}

void TestDialogSettings::cannotBeResized()
{
    showDialog();
    // With this constraint the layout keeps minimum and maximum size at the size hint, so the
    // request for 80 by 60 pixels more has no effect.
    QCOMPARE(m_pDialog->layout()->sizeConstraint(), QLayout::SetFixedSize);
    const QSize size = m_pDialog->size();
    QCOMPARE(size, m_pDialog->sizeHint());
    QCOMPARE(m_pDialog->minimumSize(), size);
    QCOMPARE(m_pDialog->maximumSize(), size);
    m_pDialog->resize(size + QSize(80, 60));
    QCOMPARE(m_pDialog->size(), size);
}

// A key press moves one entry along the list: from Deutsch down to Español stores es, from the
// last entry up to Русский stores ru. An unknown value such as klingon counts from System, so Down
// stores en.
void TestDialogSettings::languageChoice_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("default, down to English") << "System" << int(Qt::Key_Down) << "System"
                                              << "en";
    QTest::newRow("German, down to Spanish") << "de" << int(Qt::Key_Down) << "Deutsch"
                                             << "es";
    QTest::newRow("Chinese, up to Russian") << "zh_CN" << int(Qt::Key_Up) << "简体中文"
                                            << "ru";
    QTest::newRow("edited by hand shows System") << "klingon" << int(Qt::Key_Down) << "System"
                                                 << "en";
}

// "System" first, then English and each translation by its own name; the
// choice goes to the model at once (it is spoken from the next start on,
// which the note says), and building the row chooses nothing.
void TestDialogSettings::languageChoice()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QtSettings *pSettings = TestSupport::settings();
    pSettings->setValue(Settings::kLanguage, start);
    // Kept to show that building the dialog leaves this answer as it was, whatever it is for the
    // start value; after a choice it has to be true.
    const bool bInUse = pSettings->inUse(Setting::Language);
    showDialog();
    auto *pLanguages = m_pDialog->findChild<QComboBox *>(QStringLiteral("language"));
    QVERIFY(pLanguages);
    QStringList listNames;
    for (int i = 0; i < pLanguages->count(); ++i)
        listNames << pLanguages->itemText(i);
    QCOMPARE(listNames, (QStringList{"System", "English", "Deutsch", "Español", "Français",
                                     "Português (Brasil)", "Русский", "简体中文"}));
    QVERIFY(!m_pDialog->findChild<QLabel *>(QStringLiteral("languageNote"))->text().isEmpty());
    QCOMPARE(pLanguages->currentText(), shown);
    QCOMPARE(pSettings->value(Settings::kLanguage), start);
    QCOMPARE(pSettings->inUse(Setting::Language), bInUse);

    QTest::keyClick(pLanguages, Qt::Key(key));
    QCOMPARE(pSettings->value(Settings::kLanguage), chosen);
    QVERIFY(pSettings->inUse(Setting::Language));
    pSettings->setValue(Settings::kLanguage, QStringLiteral("System"));
}

void TestDialogSettings::layoutAndFocusOrder()
{
    showDialog();
    QCOMPARE(m_pDialog->objectName(), QStringLiteral("QtDialogSettings"));
    QVERIFY(m_pDialog->inherits("QtDialog"));
    QCOMPARE(m_pDialog->windowTitle(), QStringLiteral("Tavimet"));
    auto *pGroupBox = m_pDialog->findChild<QGroupBox *>();
    QCOMPARE(pGroupBox->title(), QStringLiteral("Settings"));

    auto *pForm = qobject_cast<QFormLayout *>(pGroupBox->layout());
    QVERIFY(pForm);
    // One entry for each of the 14 form rows. An empty string stands for a row whose widget spans
    // both columns and has no label; there are five, as many as the check boxes counted below.
    const QStringList listLabels = {"Background1:",    "Background2:", "Text:",        "Font:",
                                    "Metrical unit:",  "Opacity:",     QString(),      QString(),
                                    QString(),         QString(),      "Calibration:", QString(),
                                    "Edge tolerance:", "Language:"};
    QCOMPARE(pForm->rowCount(), listLabels.size());
    for (int nRow = 0; nRow < pForm->rowCount(); ++nRow) {
        QLayoutItem *pLabel = pForm->itemAt(nRow, QFormLayout::LabelRole);
        const QString strLabel =
            pLabel ? qobject_cast<QLabel *>(pLabel->widget())->text() : QString();
        QCOMPARE(strLabel, listLabels.at(nRow));
        QCOMPARE(pForm->itemAt(nRow, QFormLayout::SpanningRole) != nullptr, strLabel.isEmpty());
    }
    // Direct children only, so a check box inside a composite row widget would not be counted.
    QCOMPARE(pGroupBox->findChildren<QCheckBox *>(QString(), Qt::FindDirectChildrenOnly).size(), 5);
    // The pixel count goes with the indicator, right below it.
    auto *pShowPixels =
        qobject_cast<QCheckBox *>(pForm->itemAt(7, QFormLayout::SpanningRole)->widget());
    QVERIFY(pShowPixels);
    QCOMPARE(pShowPixels->objectName(), QStringLiteral("showPixels"));

    auto *pButtonBox = m_pDialog->findChild<QDialogButtonBox *>();
    QCOMPARE(pButtonBox->buttons().size(), 1);
    QPushButton *pClose = pButtonBox->button(QDialogButtonBox::Close);
    QVERIFY(pClose);
    QVERIFY(!pClose->icon().isNull());

    // Tab visits the controls in row order, the Close button last.
    QList<QWidget *> listExpected;
    for (int nRow = 0; nRow < pForm->rowCount(); ++nRow) {
        QLayoutItem *pField = pForm->itemAt(nRow, QFormLayout::FieldRole);
        if (!pField)
            pField = pForm->itemAt(nRow, QFormLayout::SpanningRole);
        // A row of several widgets passes its focus to the one that takes it.
        QWidget *pWidget = pField->widget();
        listExpected.append(pWidget->focusProxy() ? pWidget->focusProxy() : pWidget);
    }
    listExpected.append(pClose);
    listExpected.first()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), listExpected.first());
    // The first control already has the focus, so the loop starts at 1: 14 rows and the Close
    // button make 15 stops and 14 presses of Tab.
    QList<QWidget *> listVisited = {QApplication::focusWidget()};
    for (int i = 1; i < listExpected.size(); ++i) {
        // The key goes to the widget that has the focus now, so after a wrong step the walk
        // carries on from there and the list comparison shows where it left the order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        listVisited.append(QApplication::focusWidget());
    }
    QCOMPARE(listVisited, listExpected);
}

// The classes with Q_OBJECT are defined in this source file, so the output of moc has to be
// included after them.
TAVIMET_TEST_MAIN(TestDialogSettings)
#include "tst_dialogsettings.moc"
