/*
 * Builds a form of fixed text rows once, in the constructor, from the system information helpers,
 * the build's macros and the README's location. creditUrl() decides how the credit link behaves: a
 * README on disk is opened by the desktop, the built-in one by showReadme() in a dialog of its
 * own.
 */
#include "dialogs/QtDialogAbout.h"

#include "TavimetVersion.h"

#include "dialogs/QtDialogReadme.h"
#include "dialogs/QtFrameSeparator.h"
#include "dialogs/QtLabelHttp.h"
#include "platform/QtSystemInfo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

namespace {

// Only marked for translation here, because tr() cannot run usefully before the application has
// loaded its translations; the constructor translates it.
const char *const kCreditText =
    QT_TRANSLATE_NOOP("QtDialogAbout", "Written by the Tavimet developers");
// The README beside the executable (build tree, Windows installation), then
// where a Unix installation puts it, relative to the executable's directory.
const QStringList kReadmePaths = {QStringLiteral("README.md"),
                                  QStringLiteral("../share/doc/Tavimet/README.md"),
                                  QStringLiteral("../share/doc/tavimet/README.md")};

#if defined(_MSVC_LANG)
// Microsoft's compiler keeps __cplusplus at an old value unless told otherwise, and gives the real
// standard in this macro.
constexpr long kLanguageStandard = _MSVC_LANG;
#else
constexpr long kLanguageStandard = __cplusplus;
#endif
constexpr long kCpp20 = 202002L;
constexpr long kCpp17 = 201703L;

QString languageStandard()
{
    // Tested from the newest down, since a C++20 value passes the C++17 test as well. Standards
    // after C++20 are also shown as C++20.
    if (kLanguageStandard >= kCpp20)
        return QStringLiteral("C++20");
    if (kLanguageStandard >= kCpp17)
        return QStringLiteral("C++17");
    return QStringLiteral("C++14");
}

} // namespace

QtDialogAbout::QtDialogAbout(QWidget *parent) : QtDialog(parent)
{
    setObjectName(QStringLiteral("QtDialogAbout"));
    auto *pLayout = new QFormLayout(this);
    // The dialog takes the size its rows need and cannot be resized by the user.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    const QString strUrl = creditUrl(QCoreApplication::applicationDirPath());
    auto *pCredit = new QtLabelHttp(strUrl, tr(kCreditText), this);
    pCredit->setAlignment(Qt::AlignCenter);
    // No other program can open what is built into this one.
    if (strUrl == QtDialogReadme::kUrl) {
        pCredit->setOpenExternalLinks(false);
        // QLabel emits linkActivated only while it does not open links itself, so the line above
        // is needed for this connection to work.
        connect(pCredit, &QLabel::linkActivated, this, &QtDialogAbout::showReadme);
    }
    pLayout->addRow(pCredit);
    pLayout->addRow(new QtFrameSeparator(this));
    addRow(pLayout, tr("Version:"), QStringLiteral(TAVIMET_VERSION));
    addSystemRows(pLayout);
    pLayout->addRow(new QtFrameSeparator(this));

    auto *pBuild = new QLabel(buildLine(QStringLiteral(__DATE__), m_locale), this);
    pBuild->setAlignment(Qt::AlignCenter);
    pLayout->addRow(pBuild);
    pLayout->addRow(createButtonBox());
}

QtDialogAbout::~QtDialogAbout() = default;

QString QtDialogAbout::creditUrl(const QString &strExecutableDir)
{
    const QDir dirExecutable(strExecutableDir);
    for (const QString &strPath : kReadmePaths) {
        // Resolves the ".." parts: from /usr/bin the second path becomes
        // /usr/share/doc/Tavimet/README.md.
        const QString strReadme = QDir::cleanPath(dirExecutable.absoluteFilePath(strPath));
        // Fully encoded, so that no character of the path can end the link's
        // markup early.
        if (QFileInfo::exists(strReadme))
            return QUrl::fromLocalFile(strReadme).toString(QUrl::FullyEncoded);
    }
    return QtDialogReadme::kUrl;
}

void QtDialogAbout::showReadme()
{
    auto *pDialog = new QtDialogReadme(this);
    // Blocks until the README is closed. The dialog is then deleted at once; as a child it would
    // otherwise stay until the About box goes, one more for each click.
    pDialog->exec();
    delete pDialog;
}

void QtDialogAbout::addSystemRows(QFormLayout *pLayout)
{
    addRow(pLayout, tr("Host name:"), QSysInfo::machineHostName());
    addRow(pLayout, tr("Machine ID:"), QString::fromUtf8(QSysInfo::machineUniqueId().constData()));
    // The form of arg() with two strings replaces both places in one pass, so a percent sign in
    // the processor's name cannot be taken for a placeholder.
    addRow(pLayout, tr("CPU:"), QStringLiteral("%1 %2").arg(cpuName(), cpuSpeed()));
    addRow(pLayout, tr("Logical processors:"), m_locale.toString(QThread::idealThreadCount()));
    addRow(pLayout, tr("RAM:"), ramSize());
    addRow(pLayout, tr("System:"), QSysInfo::prettyProductName());
    addRow(pLayout, tr("Compiled with "), languageStandard());
}

void QtDialogAbout::addRow(QFormLayout *pLayout, const QString &strLabel, const QString &strValue)
{
    pLayout->addRow(strLabel, new QLabel(strValue, this));
}

QDialogButtonBox *QtDialogAbout::createButtonBox()
{
    auto *pButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    QPushButton *pClose = pButtonBox->addButton(QDialogButtonBox::Close);
    pClose->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);

    auto *pToolkit = new QPushButton(pButtonBox);
    pToolkit->setIcon(QIcon(QStringLiteral(":/icon/qt.png")));
    // A button with the action role does not close the dialog.
    pButtonBox->addButton(pToolkit, QDialogButtonBox::ActionRole);
    connect(pToolkit, &QPushButton::clicked, this, [] { QApplication::aboutQt(); });
    return pButtonBox;
}

QString QtDialogAbout::cpuName() const
{
    return QtSystemInfo::cpuBrand();
}

QString QtDialogAbout::cpuSpeed() const
{
    return QtSystemInfo::formatClock(QtSystemInfo::cpuClockMHz());
}

QString QtDialogAbout::ramSize() const
{
    return QtSystemInfo::formatMemory(QtSystemInfo::installedMemoryKB(),
                                      QtSystemInfo::usableMemoryBytes());
}

QString QtDialogAbout::buildLine(const QString &strCompilerDate, const QLocale &locale)
{
    // The date has the form of __DATE__, such as "Jan  2 2024", in English whatever the locale.
    const QString strDate = QtSystemInfo::formatBuildDate(strCompilerDate, locale);
    return tr("Build on %1").arg(strDate, 0, QLatin1Char(' '));
}
