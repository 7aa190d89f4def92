#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QtSettings;

// The language the program speaks, in the settings dialog: "System" (the
// desktop's language), then English and each translation built in, each by
// its own name, so that a user finds their language whatever the program
// speaks now. The choice takes effect at the next start, which a note beside
// the list says.
class QtLanguageRow : public QWidget
{
    Q_OBJECT

public:
    QtLanguageRow(QtSettings *pSettings, QWidget *parent);
    ~QtLanguageRow() override;

    // A language's name in that language ("Deutsch", "简体中文"); English
    // for kEnglish.
    static QString ownName(const QString &strLanguage);

private:
    QComboBox *m_pLanguages = nullptr;
};
