#pragma once

#include "app/QtSettingsFile.h"
#include "app/QtSettingsTable.h"
#include "measure/MeasureTool.h"
#include "ruler/Metric.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QString>
#include <QVariantMap>

#include <memory>

class QWidget;

class QtCalibrationStore;
class QtCustomScaleStore;
class QtRulerPlaceStore;

// The application object: runs the event loop and owns the settings model.
// A setter that receives the value the model already holds does nothing;
// otherwise it stores the value and announces what changed: the drawing
// (changed: colours, font, pixel count), the unit, the opacity, the
// orientation, the indicator or the vertical direction, each by its own
// signal. The stay-on-top flag is read when the window applies it.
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
    Metric metric() const { return m_eMetric; }
    QColor background1() const { return m_cBackground1; }
    QColor background2() const { return m_cBackground2; }
    QColor textColor() const { return m_cText; }
    QFont textFont() const { return m_fontText; }
    qreal opacity() const { return m_rOpacity; }
    Qt::Orientation orientation() const { return m_eOrientation; }
    bool showPixels() const { return m_bShowPixels; }
    // The pixel count has been switched on in this run or by the file.
    bool showPixelsInUse() const { return m_bShowPixelsInUse; }
    // The pixel unit and the pixel count count pixels as an application
    // does at 100 % scaling; its key is written once it has been used.
    bool pixelsAt100() const { return m_bPixelsAt100; }
    bool pixelsAt100InUse() const { return m_bPixelsAt100InUse; }
    // The loupe beside the ruler; like the pixel count, its key is saved
    // only once it has been switched on.
    bool loupe() const { return m_bLoupe; }
    bool loupeInUse() const { return m_bLoupeInUse; }

    void setIndicator(bool bIndicator);
    void setStayOnTop(bool bStayOnTop);
    void setVerticalUp(bool bVerticalUp);
    void setMetric(Metric eMetric);
    void setBackground1(const QColor &cBackground1);
    void setBackground2(const QColor &cBackground2);
    void setTextColor(const QColor &cText);
    void setTextFont(const QFont &fontText);
    void setOpacity(qreal rOpacity);
    void setOrientation(Qt::Orientation eOrientation);
    // Also the pixel count beside the reading; announced as a change of the
    // drawing (changed).
    void setShowPixels(bool bShowPixels);
    void setPixelsAt100(bool bPixelsAt100);

    // Snapping the indicator to the edges of what lies beside the ruler, and
    // the colour difference that makes an edge; each key is written only
    // once the user changed it (or the file has it).
    bool snapToEdges() const { return m_bSnapToEdges; }
    bool snapToEdgesInUse() const { return m_bSnapToEdgesInUse; }
    int edgeTolerance() const { return m_nEdgeTolerance; }
    bool edgeToleranceInUse() const { return m_bEdgeToleranceInUse; }
    void setSnapToEdges(bool bSnapToEdges);
    void setEdgeTolerance(int nEdgeTolerance);
    void setLoupe(bool bLoupe);

    // The measuring layer's last tool; its key is written once the user
    // has chosen another tool than the one the run started with.
    MeasureTool measureTool() const { return m_eMeasureTool; }
    bool measureToolInUse() const { return m_bMeasureToolInUse; }
    void setMeasureTool(MeasureTool eMeasureTool);

    // The language the user chose in the settings dialog ("System" for the
    // desktop's, "en", or a translation's name); it takes effect at the next
    // start. Its key is written once the user has chosen another.
    QString language() const { return m_strLanguage; }
    bool languageInUse() const { return m_bLanguageInUse; }
    void setLanguage(const QString &strLanguage);

    // Every setting of the table back to its default, the orientation
    // horizontal; announced as each setter announces its change.
    void resetToDefaults();

    // The calibration factors of the screens, saved with the settings.
    QtCalibrationStore *calibration() const { return m_pCalibration; }
    // The user's custom scale and whether the ruler reads in it, saved with
    // the settings in a section of its own.
    QtCustomScaleStore *customScale() const { return m_pCustomScale; }
    // Where the ruler's window was left on each screen, and where it is now;
    // saved with the settings in a section of its own once it has moved.
    QtRulerPlaceStore *placeStore() const { return m_pPlaceStore; }

    // What was wrong with the settings file at start (it could not be read,
    // or a line of it swallows others), in a message box over pParent;
    // nothing when it was fine. The same was said on standard error then.
    void reportLoadProblem(QWidget *pParent) const;

    // Path of the settings file this object writes (and reads, once it
    // exists): beside the executable, or in the per-user settings location
    // when that directory cannot be written.
    QString iniFile() const;

signals:
    void changed();
    void metricChanged();
    void opacityChanged(qreal _rOpacity);
    void orientationChanged(Qt::Orientation _eOrientation);
    void indicatorChanged(bool _bIndicator);
    void verticalUpChanged(bool _bVerticalUp);
    void snapToEdgesChanged(bool _bSnapToEdges);
    void edgeToleranceChanged(int _nEdgeTolerance);
    void pixelsAt100Changed(bool _bPixelsAt100);
    void loupeChanged(bool _bLoupe);

private:
    // Stores a value that the drawing shows and announces it by changed().
    template <typename T> void setStyle(T &member, const T &value);
    void loadSettings();
    // What this run changed is written; every other key keeps what the file
    // holds now (another running copy may have saved it). A failure is
    // reported in one line on standard error and, after the user closed the
    // ruler, in a message box as well (a program started from a menu or on
    // Windows has no console to show the line).
    void saveSettings();
    void reportSaveFailure(const QString &strError) const;

    std::unique_ptr<QtSettingsFile> m_pSettingsFile;
    QtCalibrationStore *m_pCalibration = nullptr;
    // Each key's text as this run loaded (or last saved) it.
    QVariantMap m_mapLoaded;
    // What was wrong with the settings file at start, and why, for the
    // message once the ruler shows.
    QtSettingsFile::Problem m_eLoadProblem = QtSettingsFile::Problem::None;
    QString m_strLoadReason;
    // The user closed the last window: someone is there to read a message.
    bool m_bClosedByUser = false;
    // The desktop session ends or the process was asked to stop: a message
    // box would block logging off, so a failure goes to standard error only.
    bool m_bUnattended = false;
    bool m_bIndicator = QtSettingsTable::kDefaultIndicator;
    bool m_bStayOnTop = QtSettingsTable::kDefaultStayOnTop;
    bool m_bVerticalUp = QtSettingsTable::kDefaultVerticalUp;
    Metric m_eMetric = QtSettingsTable::kDefaultMetric;
    QColor m_cBackground1;
    QColor m_cBackground2;
    QColor m_cText;
    QFont m_fontText;
    qreal m_rOpacity = QtSettingsTable::kDefaultOpacity;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    bool m_bShowPixels = QtSettingsTable::kDefaultShowPixels;
    // The pixel count's key is written only once it has been switched on
    // (or the file already has it), so that a file stays as it was for
    // everybody else.
    bool m_bShowPixelsInUse = false;
    bool m_bSnapToEdges = QtSettingsTable::kDefaultSnapToEdges;
    bool m_bSnapToEdgesInUse = false;
    int m_nEdgeTolerance = QtSettingsTable::kDefaultEdgeTolerance;
    bool m_bEdgeToleranceInUse = false;
    QtCustomScaleStore *m_pCustomScale = nullptr;
    bool m_bPixelsAt100 = QtSettingsTable::kDefaultPixelsAt100;
    bool m_bPixelsAt100InUse = false;
    bool m_bLoupe = QtSettingsTable::kDefaultLoupe;
    bool m_bLoupeInUse = false;
    QtRulerPlaceStore *m_pPlaceStore = nullptr;
    MeasureTool m_eMeasureTool = QtSettingsTable::kDefaultMeasureTool;
    bool m_bMeasureToolInUse = false;
    QString m_strLanguage = QtSettingsTable::defaultLanguage();
    bool m_bLanguageInUse = false;
};
