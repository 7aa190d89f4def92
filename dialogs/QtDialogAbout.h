#pragma once

#include "dialogs/QtDialog.h"

#include <QLocale>

class QDialogButtonBox;
class QFormLayout;

// The About box: a credit link, facts about the machine, the language
// standard and date of the build, and a button for the toolkit's own About
// box. Everything is read once, while the dialog is built.
class QtDialogAbout : public QtDialog
{
    Q_OBJECT

public:
    explicit QtDialogAbout(QWidget *parent);
    ~QtDialogAbout() override;

    // Where the credit line's link points: the program's README, looked up
    // beside the executable and where an installation keeps it; the one
    // built into the program (QtDialogReadme::kUrl) where neither is.
    static QString creditUrl(const QString &strExecutableDir);
    // "Build on " and a build date as the compiler writes it, in the
    // locale's long format; nothing follows when the date cannot be read.
    static QString buildLine(const QString &strCompilerDate, const QLocale &locale);

private:
    void addSystemRows(QFormLayout *pLayout);
    void addRow(QFormLayout *pLayout, const QString &strLabel, const QString &strValue);
    QDialogButtonBox *createButtonBox();
    void showReadme();

    QString cpuName() const;
    QString cpuSpeed() const;
    QString ramSize() const;

    QLocale m_locale{};
};
