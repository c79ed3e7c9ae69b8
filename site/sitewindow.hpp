#pragma once

#include "boundedfile.hpp"
#include "planview.hpp"
#include "sitedocument.hpp"

#include "services/htmlhelp.hpp"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QActionGroup;
class QDockWidget;
class QMenu;

namespace zorvane {

class Prompts;
class PropertiesPanel;
class RecoveryKeeper;
class ScheduleView;
class ZonesView;
class SiteSettings;

// The site planner's window: the plan in the middle, the selected camera's properties and
// side view at the side, the schedule of all cameras below; a menu for every command. Its
// Help menu starts the help viewer through `help` on the help file beside the program.
class SiteWindow : public QMainWindow {
    Q_OBJECT

public:
    // The topic Help > Contents opens, the site planner's own first page.
    static constexpr const char* kHelpTopic = "/topics/site_planner.htm";

    SiteWindow(SiteSettings& settings, Prompts& prompts, HelpLauncher& help = systemHelpLauncher(),
               QWidget* parent = nullptr);
    ~SiteWindow() override;

    SiteDocument& document() { return document_; }

    // Opens a site file, after asking about unsaved changes; false when it was not opened
    // (the user was told why).
    bool openFile(const QString& path);
    // Offers the changes a run that ended without saving them left behind; true when they
    // were restored.
    bool offerRecovery();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    void createMenus();
    void retranslate();
    void updateActions();
    void updateTitle();
    void updateUndoTexts();
    void updateRecentMenu();

    // Asks what to do with unsaved changes; false when the user cancelled.
    bool settleUnsaved();
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    void newSite();
    void open();
    void choosePlanPicture();
    // Whether the site stays within what a file holds at this scale; warns when not.
    bool scaleFits(double metresPerPixel, const QString& title);
    void askPictureWidth();
    void scaleLineDrawn(QLineF line);
    void placeCamera(QPointF position);
    void duplicateCamera();
    // Deletes what is selected: a camera, a wall or a zone.
    void deleteSelected();
    void wallDrawn(const QList<QPointF>& path);
    void zoneDrawn(const QList<QPointF>& outline);
    void askWallHeight();
    void askZoneProperties();
    void turnCamera(double degrees);
    void nudgeCamera(QPointF metres);
    void exportReport();
    void print();
    QString reportTitle() const;
    void importCameras();
    void exportCameras();
    void setUnits(site::Units units);
    void setProfile(const std::string& key);
    void setLanguage(const QString& code);
    void showHelp(int command);

    QString fileFilter() const;
    double toUnits(double metres) const;
    double fromUnits(double value) const;

    SiteSettings& settings_;
    Prompts& prompts_;
    HelpLauncher& help_;
    SiteDocument document_;
    PlanScene scene_;
    PlanView* view_;
    RecoveryKeeper* recovery_;
    PropertiesPanel* properties_;
    ScheduleView* schedule_;
    QDockWidget* propertiesDock_;
    QDockWidget* scheduleDock_;
    ZonesView* zones_;
    QDockWidget* zonesDock_;

    QMenu* fileMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* drawMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* unitsMenu_ = nullptr;
    QMenu* profileMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* pictureAction_ = nullptr;
    QAction* scaleAction_ = nullptr;
    QAction* pictureWidthAction_ = nullptr;
    QAction* importCamerasAction_ = nullptr;
    QAction* exportCamerasAction_ = nullptr;
    QAction* exportReportAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* addAction_ = nullptr;
    QAction* duplicateAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* drawWallAction_ = nullptr;
    QAction* drawZoneAction_ = nullptr;
    QAction* wallHeightAction_ = nullptr;
    QAction* zonePropertiesAction_ = nullptr;
    QAction* turnLeftAction_ = nullptr;
    QAction* turnRightAction_ = nullptr;
    QAction* moveActions_[4] = {};
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QAction* fitAction_ = nullptr;
    QAction* actualSizeAction_ = nullptr;
    QAction* coverageMapAction_ = nullptr;
    QAction* gapsAction_ = nullptr;
    QAction* metricAction_ = nullptr;
    QAction* imperialAction_ = nullptr;
    QActionGroup* unitsGroup_ = nullptr;
    QActionGroup* profileGroup_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QActionGroup* languageGroup_ = nullptr;
    QAction* systemLanguageAction_ = nullptr;
    QAction* helpContentsAction_ = nullptr;
    QAction* helpIndexAction_ = nullptr;
    QAction* aboutAction_ = nullptr;

    // Key presses that turn or move the same camera in a row make one undo step: the
    // gesture of a press on `id`.
    int keyGesture(CameraId id);
    int keyGesture_ = 0;
    CameraId keyGestureCamera_ = 0;
    qint64 keyGestureTime_ = 0;
};

} // namespace zorvane
