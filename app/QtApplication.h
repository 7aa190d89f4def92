#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QString>

// The application object: runs the event loop and owns the settings model.
// Every setter stores its value and emits unconditionally.
class QtApplication : public QApplication
{
    Q_OBJECT

public:
    QtApplication(int &argc, char **argv);
    ~QtApplication() override;

    // The single instance, or null while none exists.
    static QtApplication *instance();

    bool indicator() const { return m_bIndicator; }
    bool stayOnTop() const { return m_bStayOnTop; }
    bool verticalUp() const { return m_bVerticalUp; }
    int metric() const { return m_eMetric; }
    QColor background1() const { return m_cBackground1; }
    QColor background2() const { return m_cBackground2; }
    QColor textColor() const { return m_cText; }
    QFont textFont() const { return m_fontText; }
    qreal opacity() const { return m_rOpacity; }
    Qt::Orientation orientation() const { return m_eOrientation; }
    bool showPixels() const { return m_bShowPixels; }

    void setIndicator(bool bIndicator);
    void setStayOnTop(bool bStayOnTop);
    void setVerticalUp(bool bVerticalUp);
    void setMetric(int eMetric);
    void setBackground1(const QColor &cBackground1);
    void setBackground2(const QColor &cBackground2);
    void setTextColor(const QColor &cText);
    void setTextFont(const QFont &fontText);
    void setOpacity(qreal rOpacity);
    void setOrientation(Qt::Orientation eOrientation);
    // Also the pixel count beside the reading; announced as a change of the
    // drawing (changed).
    void setShowPixels(bool bShowPixels);

    // Path of the settings file this object reads and writes.
    QString iniFile() const { return m_strIniFile; }

signals:
    void changed();
    void metricChanged();
    void opacityChanged(qreal _rOpacity);
    void orientationChanged(Qt::Orientation _eOrientation);

private:
    void loadSettings();
    void saveSettings();

    QString m_strIniFile;
    bool m_bIndicator = true;
    bool m_bStayOnTop = false;
    bool m_bVerticalUp = false;
    int m_eMetric = 1;
    QColor m_cBackground1;
    QColor m_cBackground2;
    QColor m_cText;
    QFont m_fontText;
    qreal m_rOpacity = 0.8;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    bool m_bShowPixels = false;
    // The pixel count's key is written only once the user has switched it on
    // or the file already has it, so that a file stays as it was for
    // everybody else.
    bool m_bShowPixelsSaved = false;
};
