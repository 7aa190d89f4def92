/*
 * Reads the built-in README through text(), which rewrites its picture links, and shows the
 * Markdown in a text browser that hands outside links to the desktop.
 */
#include "dialogs/QtDialogReadme.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString kResource = QStringLiteral(":/README.md");
// About 80 columns of text and 30 lines, in the dialog's own font.
constexpr int kColumns = 80;
constexpr int kLines = 30;

} // namespace

// Needs kResource initialized first, which holds because both are defined in this file in that
// order.
const QString QtDialogReadme::kUrl = QStringLiteral("qrc") + kResource;

QtDialogReadme::QtDialogReadme(QWidget *parent) : QtDialog(parent)
{
    setObjectName(QStringLiteral("QtDialogReadme"));
    setWindowTitle(QStringLiteral("Tavimet"));
    auto *pLayout = new QVBoxLayout(this);

    auto *pText = new QTextBrowser(this);
    pText->setOpenExternalLinks(true);
    pText->setMarkdown(text());
    pLayout->addWidget(pText);

    auto *pButtonBox = new QDialogButtonBox(Qt::Horizontal, this);
    QPushButton *pClose = pButtonBox->addButton(QDialogButtonBox::Close);
    pClose->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(pClose, &QPushButton::clicked, this, &QWidget::close);
    pLayout->addWidget(pButtonBox);

    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * kColumns, metrics.lineSpacing() * kLines);
}

QtDialogReadme::~QtDialogReadme() = default;

QString QtDialogReadme::text()
{
    QFile file(kResource);
    // A resource that cannot be opened gives an empty text, and the dialog then opens blank.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString strText = QString::fromUtf8(file.readAll());
    // Group 1 is the text in brackets: "![Ruler](img/r.png)" becomes "*Ruler*". Plain links have
    // no "!" before the bracket and stay as they are.
    static const QRegularExpression s_picture(QStringLiteral("!\\[([^\\]]*)\\]\\([^)]*\\)"));
    strText.replace(s_picture, QStringLiteral("*\\1*"));
    return strText;
}
