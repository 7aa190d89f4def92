#include "dialogs/QtLanguageRow.h"

#include "platform/QtTranslators.h"
#include "settings/QtSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

struct OwnName
{
    const char *pszLanguage;
    const char *pszName;
};

// How the languages call themselves where the toolkit's own name for them
// is not what their speakers pick from a list (it names Brazilian
// Portuguese and Simplified Chinese without their variant).
const OwnName kOwnNames[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"zh_CN", "简体中文"},
};

} // namespace

QtLanguageRow::QtLanguageRow(QtSettings *pSettings, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QtLanguageRow"));
    auto *pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLanguages = new QComboBox(this);
    m_pLanguages->setObjectName(QStringLiteral("language"));
    m_pLanguages->addItem(tr("System", "the language: the desktop's"), QtTranslators::kSystem);
    const QStringList listLanguages =
        QStringList{QtTranslators::kEnglish} + QtTranslators::available();
    for (const QString &strLanguage : listLanguages)
        m_pLanguages->addItem(ownName(strLanguage), strLanguage);
    // A choice the list does not hold (edited by hand) shows as "System",
    // which is what the program does with it.
    const int nCurrent = m_pLanguages->findData(pSettings->value(Settings::kLanguage));
    m_pLanguages->setCurrentIndex(qMax(0, nCurrent));
    auto *pNote = new QLabel(tr("Takes effect at the next start."), this);
    pNote->setObjectName(QStringLiteral("languageNote"));
    pNote->setWordWrap(true);
    pLayout->addWidget(m_pLanguages);
    pLayout->addWidget(pNote);
    setFocusProxy(m_pLanguages);
    connect(m_pLanguages, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, pSettings](int nIndex) {
                pSettings->setValue(Settings::kLanguage, m_pLanguages->itemData(nIndex).toString());
            });
}

QtLanguageRow::~QtLanguageRow() = default;

QString QtLanguageRow::ownName(const QString &strLanguage)
{
    for (const OwnName &name : kOwnNames) {
        if (strLanguage == QLatin1String(name.pszLanguage))
            return QString::fromUtf8(name.pszName);
    }
    // A language added later: the toolkit's name, as its speakers begin a
    // sentence.
    QString strName = QLocale(strLanguage).nativeLanguageName();
    if (!strName.isEmpty())
        strName[0] = strName.at(0).toUpper();
    return strName.isEmpty() ? strLanguage : strName;
}
