/*
 * Presses real picker buttons with mouse and keyboard and checks what they announce and hold
 * afterwards. A Picker wraps either kind of button together with a spy on its change signal, so a
 * test with a colour column runs one body on both kinds. A callback registered with
 * TestSupport::onNextModal() before the press plays the user inside the dialog: it may change the
 * value, then accepts or rejects, and only after that does the press return. The swatch tests open
 * no dialog and compare geometry and painted pixels instead.
 */
#include "support/TestSupport.h"

#include "dialogs/QtPushButtonColor.h"
#include "dialogs/QtPushButtonFont.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QSignalSpy>
#include <QTimer>

// The colour and font picker buttons: which presses and keys open their dialogs,
// what accepting and cancelling announce, and the colour swatch.
class TestPickerButtons : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void acceptAnnouncesValue_data();
    void acceptAnnouncesValue();
    void cancelKeepsAcceptedValue_data();
    void cancelKeepsAcceptedValue();
    void anyMouseButtonOpens_data();
    void anyMouseButtonOpens();
    void keysOpen_data();
    void keysOpen();
    void otherKeysOpenNothing();
    void swatchGeometry_data();
    void swatchGeometry();
    void swatchPainted();
    void fontButtonShowsName();

private:
    void addKindColumn();
};

namespace {

const QColor kInitialColor(0x12, 0x34, 0x56);
// Has to differ from the initial colour, otherwise a change could not be told from no change.
const QColor kOtherColor(0xd0, 0x20, 0x90);
const QSize kButtonSize(75, 23);

// Built on each call, because the application font is to be read once the application runs, which
// is later than the constants above are initialised.
QFont initialFont()
{
    QFont font = QApplication::font();
    font.setPointSize(11);
    return font;
}

// One picker button of either kind, with its dialog and signal, so that the
// behaviour they share is checked on both with one table.
struct Picker
{
    // The spy needs the concrete button type for its signal, so each branch keeps a typed local
    // pointer. That local hides the member of the same name, hence the assignment through this.
    explicit Picker(bool bColor)
    {
        if (bColor) {
            auto *pButton = new QtPushButtonColor(kInitialColor, nullptr);
            pSpy.reset(new QSignalSpy(pButton, &QtPushButtonColor::colorChanged));
            this->pButton = pButton;
        } else {
            auto *pButton = new QtPushButtonFont(initialFont(), nullptr);
            pSpy.reset(new QSignalSpy(pButton, &QtPushButtonFont::fontChanged));
            this->pButton = pButton;
        }
        pButton->resize(kButtonSize);
    }
    // The button belongs to the Picker even when it has been given a parent widget; its dialog, a
    // child, goes with it.
    ~Picker() { delete pButton; }

    // Reads the value from the button's dialog, open or closed. During a callback this is the
    // value being edited, after closing it is the one the button went on with.
    QVariant current() const
    {
        if (auto *pColorDialog = pButton->findChild<QColorDialog *>())
            return pColorDialog->currentColor();
        return pButton->findChild<QFontDialog *>()->currentFont();
    }
    // Changes the value inside an open picker dialog.
    static void changeValue(QWidget *pModal)
    {
        if (auto *pColorDialog = qobject_cast<QColorDialog *>(pModal)) {
            pColorDialog->setCurrentColor(kOtherColor);
        } else {
            auto *pFontDialog = qobject_cast<QFontDialog *>(pModal);
            QFont font = pFontDialog->currentFont();
            // Relative to the present size, so each call makes a real change: 11 becomes 18, and a
            // second accepted change would give 25.
            font.setPointSize(font.pointSize() + 7);
            pFontDialog->setCurrentFont(font);
        }
    }

    QPushButton *pButton = nullptr;
    QScopedPointer<QSignalSpy> pSpy;
};

} // namespace

void TestPickerButtons::cleanup()
{
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestPickerButtons::addKindColumn()
{
    QTest::addColumn<bool>("color");
}

void TestPickerButtons::acceptAnnouncesValue_data()
{
    addKindColumn();
    QTest::addColumn<bool>("change");
    QTest::newRow("colour unchanged") << true << false;
    QTest::newRow("colour changed") << true << true;
    QTest::newRow("font unchanged") << false << false;
    QTest::newRow("font changed") << false << true;
}

// An accepted dialog announces its value once, even when nothing was changed in it.
void TestPickerButtons::acceptAnnouncesValue()
{
    QFETCH(bool, color);
    QFETCH(bool, change);
    Picker picker(color);
    const QVariant initial = picker.current();
    QVariant offered;
    TestSupport::onNextModal([&](QWidget *pModal) {
        if (change)
            Picker::changeValue(pModal);
        // Taken after the change and just before accepting, because a font dialog may settle on a
        // slightly different font than the one it was given.
        offered = picker.current();
        static_cast<QDialog *>(pModal)->accept();
    });
    // The release goes to the dialog, as on a real screen.
    QTest::mousePress(picker.pButton, Qt::LeftButton);
    // Only a press was sent, so the button must not be left looking pressed once the dialog has
    // closed.
    QVERIFY(!picker.pButton->isDown());

    QCOMPARE(picker.pSpy->count(), 1);
    QCOMPARE(picker.pSpy->at(0).at(0), offered);
    QCOMPARE(picker.current(), offered);
    // Guards the table itself: a row that claims a change must have made one, and the others must
    // not.
    QCOMPARE(offered != initial, change);
}

void TestPickerButtons::cancelKeepsAcceptedValue_data()
{
    addKindColumn();
    QTest::newRow("colour") << true;
    QTest::newRow("font") << false;
}

void TestPickerButtons::cancelKeepsAcceptedValue()
{
    QFETCH(bool, color);
    Picker picker(color);
    const QVariant initial = picker.current();
    TestSupport::onNextModal([&](QWidget *pModal) {
        Picker::changeValue(pModal);
        // Shows that the edit did take effect in the dialog, so that finding the initial value
        // after the cancel means it was put back.
        QVERIFY(picker.current() != initial);
        static_cast<QDialog *>(pModal)->reject();
    });
    QTest::mouseClick(picker.pButton, Qt::LeftButton);
    QCOMPARE(picker.pSpy->count(), 0);
    QCOMPARE(picker.current(), initial);

    // The next opening offers the accepted value again.
    QVariant offered;
    TestSupport::onNextModal([&](QWidget *pModal) {
        offered = picker.current();
        static_cast<QDialog *>(pModal)->reject();
    });
    QTest::mouseClick(picker.pButton, Qt::LeftButton);
    QCOMPARE(offered, initial);
}

void TestPickerButtons::anyMouseButtonOpens_data()
{
    addKindColumn();
    // Passed as int and cast back to the Qt enumeration in the test.
    QTest::addColumn<int>("button");
    for (bool bColor : {true, false}) {
        const char *pKind = bColor ? "colour" : "font";
        QTest::addRow("%s left", pKind) << bColor << int(Qt::LeftButton);
        QTest::addRow("%s right", pKind) << bColor << int(Qt::RightButton);
        QTest::addRow("%s middle", pKind) << bColor << int(Qt::MiddleButton);
    }
}

void TestPickerButtons::anyMouseButtonOpens()
{
    QFETCH(bool, color);
    QFETCH(int, button);
    Picker picker(color);
    QWidget *pOpened = nullptr;
    TestSupport::onNextModal([&](QWidget *pModal) {
        pOpened = pModal;
        static_cast<QDialog *>(pModal)->accept();
    });
    QTest::mouseClick(picker.pButton, Qt::MouseButton(button));
    QVERIFY(pOpened);
    // Read after the dialog has closed, which works because the button keeps its dialog as a
    // child.
    QCOMPARE(pOpened->parentWidget(), picker.pButton);
    // A full click is a press and a release, and together they must open and announce just once.
    QCOMPARE(picker.pSpy->count(), 1);
}

void TestPickerButtons::keysOpen_data()
{
    addKindColumn();
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("accept");
    for (bool bColor : {true, false}) {
        const char *pKind = bColor ? "colour" : "font";
        QTest::addRow("%s space accepted", pKind) << bColor << int(Qt::Key_Space) << true;
        QTest::addRow("%s space cancelled", pKind) << bColor << int(Qt::Key_Space) << false;
        QTest::addRow("%s return", pKind) << bColor << int(Qt::Key_Return) << true;
        QTest::addRow("%s enter", pKind) << bColor << int(Qt::Key_Enter) << true;
    }
}

// A focused picker opens its dialog from the keyboard as from the mouse, in
// a window of its own and inside a dialog (where Enter would otherwise go to
// the default button).
void TestPickerButtons::keysOpen()
{
    QFETCH(bool, color);
    QFETCH(int, key);
    QFETCH(bool, accept);
    for (bool bInDialog : {false, true}) {
        // Declared before the Picker so that it is destroyed after it. The button then removes
        // itself from the dialog's children first; in the other order the dialog would delete the
        // button and the Picker would delete it again.
        QDialog dialog;
        Picker picker(color);
        if (bInDialog) {
            picker.pButton->setParent(&dialog);
            // setParent() hides a widget, so the button has to be shown again inside its new
            // parent.
            picker.pButton->show();
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        } else {
            picker.pButton->show();
            QVERIFY(QTest::qWaitForWindowExposed(picker.pButton));
        }
        picker.pButton->setFocus();
        QTRY_VERIFY(picker.pButton->hasFocus());
        QWidget *pOpened = nullptr;
        TestSupport::onNextModal([&](QWidget *pModal) {
            pOpened = pModal;
            Picker::changeValue(pModal);
            if (accept)
                static_cast<QDialog *>(pModal)->accept();
            else
                static_cast<QDialog *>(pModal)->reject();
        });
        const QVariant initial = picker.current();
        QTest::keyClick(picker.pButton, Qt::Key(key));
        QVERIFY2(pOpened, bInDialog ? "in a dialog" : "alone");
        QCOMPARE(pOpened->parentWidget(), picker.pButton);
        // The callback changes the value in either case, so the announcement and the new value
        // depend on accept alone.
        QCOMPARE(picker.pSpy->count(), accept ? 1 : 0);
        QCOMPARE(picker.current() != initial, accept);
        QVERIFY(!picker.pButton->isDown());
        // The surrounding dialog must still be open, which shows that Return and Enter went to the
        // picker and did not close it. In the first pass it was never shown and must be invisible.
        QVERIFY(dialog.isVisible() == bInDialog);
    }
}

// Keys that do not press a button pass on and open nothing.
void TestPickerButtons::otherKeysOpenNothing()
{
    Picker picker(true);
    picker.pButton->show();
    QVERIFY(QTest::qWaitForWindowExposed(picker.pButton));
    bool bOpened = false;
    QPointer<QTimer> pWatch = TestSupport::onNextModal([&](QWidget *pModal) {
        bOpened = true;
        static_cast<QDialog *>(pModal)->reject();
    });
    for (Qt::Key eKey : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Down})
        QTest::keyClick(picker.pButton, eKey);
    QTest::keyClick(picker.pButton, Qt::Key_Space, Qt::ControlModifier);
    // Lets pending events run, so that an opening that was merely queued would still be noticed.
    QTest::qWait(0);
    QVERIFY(!bOpened);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(picker.pSpy->count(), 0);
    // The timer may still be waiting for a dialog, and its callback refers to locals of this
    // function, so it must not outlive them. If it is already gone the QPointer is null and the
    // delete does nothing.
    delete pWatch;
}

void TestPickerButtons::swatchGeometry_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QRectF>("swatch");
    QTest::addColumn<qreal>("radius");
    // The expected swatch is the button less one pixel and less the inset on both sides: here 75 -
    // 1 - 2 * 4 = 66 wide and 23 - 1 - 2 * 4 = 14 high. The radius is a quarter of the height, 14
    // / 4 = 3.5.
    QTest::newRow("96 dpi") << 96 << QRectF(4.0, 4.0, 66, 14) << 3.5;
    QTest::newRow("120 dpi") << 120 << QRectF(5.5, 5.5, 63, 11) << 2.75;
    QTest::newRow("192 dpi") << 192 << QRectF(9.0, 9.0, 56, 4) << 1.0;
}

void TestPickerButtons::swatchGeometry()
{
    QFETCH(int, dpi);
    QFETCH(QRectF, swatch);
    QFETCH(qreal, radius);
    const QRectF rectSwatch = QtPushButtonColor::swatchRect(kButtonSize, dpi, dpi);
    QCOMPARE(rectSwatch, swatch);
    QCOMPARE(QtPushButtonColor::swatchRadius(rectSwatch), radius);
}

// The swatch is painted in the button's colour where this run's logical
// resolution puts it, with the button's own face around it.
void TestPickerButtons::swatchPainted()
{
    QtPushButtonColor button(kInitialColor, nullptr);
    const QSize size(120, 40);
    button.resize(size);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // The variable has to be set for the run: unset it reads as 0 and the comparison below fails.
    const int nDpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    QCOMPARE(button.logicalDpiX(), nDpi);

    const QImage image = button.grab().toImage();
    const QRectF rectSwatch = QtPushButtonColor::swatchRect(size, nDpi, nDpi);
    QCOMPARE(image.pixelColor(rectSwatch.center().toPoint()), kInitialColor);
    // Samples just inside the left edge and then just outside the left and top edges, at mid
    // height or mid width, away from the rounded corners. With an edge at 5.5 these are pixel 6
    // inside and pixel 3 outside. The positions serve directly as image pixels, which fits a
    // device pixel ratio of 1.
    QCOMPARE(image.pixelColor(rectSwatch.left() + 1, rectSwatch.center().y()), kInitialColor);
    QVERIFY(image.pixelColor(int(rectSwatch.left()) - 2, rectSwatch.center().y()) != kInitialColor);
    QVERIFY(image.pixelColor(rectSwatch.center().x(), int(rectSwatch.top()) - 2) != kInitialColor);
}

// Beside its icon the font button names the font it holds and its size:
// the one given, then the one accepted; a cancelled choice leaves it.
void TestPickerButtons::fontButtonShowsName()
{
    Picker picker(false);
    const QString strFamily = initialFont().family();
    QCOMPARE(picker.pButton->text(), QStringLiteral("%1, 11 pt").arg(strFamily));
    QVERIFY(!picker.pButton->icon().pixmap(QSize(16, 16)).isNull());
    TestSupport::onNextModal([&](QWidget *pModal) {
        Picker::changeValue(pModal);
        static_cast<QDialog *>(pModal)->accept();
    });
    QTest::mouseClick(picker.pButton, Qt::LeftButton);
    QCOMPARE(picker.pSpy->count(), 1);
    // The family the dialog settles on for the font it was given.
    const QString strAccepted =
        QStringLiteral("%1, 18 pt").arg(picker.pSpy->last().first().value<QFont>().family());
    QCOMPARE(picker.pButton->text(), strAccepted);
    TestSupport::onNextModal([&](QWidget *pModal) {
        Picker::changeValue(pModal);
        static_cast<QDialog *>(pModal)->reject();
    });
    QTest::mouseClick(picker.pButton, Qt::LeftButton);
    // The cancelled dialog had gone on from 18 to 25 points, but the text stays at the accepted
    // 18.
    QCOMPARE(picker.pButton->text(), strAccepted);
    // The held font is only named in the text; the button itself keeps the application font.
    QCOMPARE(picker.pButton->font(), QApplication::font());
}

TAVIMET_TEST_MAIN(TestPickerButtons)
#include "tst_pickerbuttons.moc"
