#include "sitewindow.hpp"

#include <algorithm>
#include <cmath>

#include "camerascsv.hpp"
#include "commands.hpp"
#include "language.hpp"
#include "prompts.hpp"
#include "propertiespanel.hpp"
#include "recovery.hpp"
#include "report.hpp"
#include "schedule.hpp"
#include "sitesettings.hpp"
#include "sitetexts.hpp"
#include "zonestable.hpp"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrinter>
#include <QSaveFile>
#include <QStatusBar>

namespace zorvane {

namespace {

constexpr double kTurnStep = 5;    // degrees a key press turns a camera
constexpr double kNudgeStep = 0.1; // metres a key press moves it
constexpr qint64 kKeyGestureMs = 700;

QAction* makeAction(QObject* parent, const char* name, const QKeySequence& keys = {}) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty())
        action->setShortcut(keys);
    return action;
}

} // namespace

SiteWindow::SiteWindow(SiteSettings& settings, Prompts& prompts, HelpLauncher& help,
                       QWidget* parent)
    : QMainWindow(parent), settings_(settings), prompts_(prompts), help_(help), scene_(document_) {
    setObjectName(QStringLiteral("siteWindow"));
    view_ = new PlanView(scene_, this);
    setCentralWidget(view_);
    properties_ = new PropertiesPanel(document_, this);
    propertiesDock_ = new QDockWidget(this);
    propertiesDock_->setObjectName(QStringLiteral("propertiesDock"));
    propertiesDock_->setWidget(properties_);
    addDockWidget(Qt::RightDockWidgetArea, propertiesDock_);
    schedule_ = new ScheduleView(document_, scene_, this);
    scheduleDock_ = new QDockWidget(this);
    scheduleDock_->setObjectName(QStringLiteral("scheduleDock"));
    scheduleDock_->setWidget(schedule_);
    addDockWidget(Qt::BottomDockWidgetArea, scheduleDock_);
    zones_ = new ZonesView(document_, scene_, this);
    zonesDock_ = new QDockWidget(this);
    zonesDock_->setObjectName(QStringLiteral("zonesDock"));
    zonesDock_->setWidget(zones_);
    addDockWidget(Qt::BottomDockWidgetArea, zonesDock_);
    tabifyDockWidget(scheduleDock_, zonesDock_);
    scheduleDock_->raise();
    connect(&scene_, &PlanScene::selectedCameraChanged, properties_, &PropertiesPanel::showCamera);
    recovery_ = new RecoveryKeeper(document_, RecoveryKeeper::defaultFolder(), this);

    Project fresh;
    fresh.units = settings_.units();
    document_.reset(std::move(fresh), {});

    createActions();
    createMenus();
    retranslate();

    connect(&document_.undoStack(), &QUndoStack::cleanChanged, this, &SiteWindow::updateTitle);
    connect(&document_.undoStack(), &QUndoStack::indexChanged, this, &SiteWindow::updateActions);
    connect(&document_, &SiteDocument::projectReset, this, [this] {
        updateTitle();
        updateActions();
        // A site with zones is checked: its answer comes to the front.
        if (!document_.zoneIds().isEmpty())
            zonesDock_->raise();
    });
    connect(&document_, &SiteDocument::zoneInserted, this, [this] {
        if (document_.zoneIds().size() == 1)
            zonesDock_->raise();
    });
    connect(&scene_, &PlanScene::selectedCameraChanged, this, &SiteWindow::updateActions);
    connect(&scene_, &PlanScene::selectedWallChanged, this, &SiteWindow::updateActions);
    connect(&scene_, &PlanScene::selectedZoneChanged, this, &SiteWindow::updateActions);
    connect(view_, &PlanView::placeRequested, this, &SiteWindow::placeCamera);
    connect(view_, &PlanView::scaleLineDrawn, this, &SiteWindow::scaleLineDrawn);
    connect(view_, &PlanView::wallDrawn, this, &SiteWindow::wallDrawn);
    connect(view_, &PlanView::zoneDrawn, this, &SiteWindow::zoneDrawn);
    connect(view_, &PlanView::modeChanged, this, [this](PlanView::Mode mode) {
        addAction_->setChecked(mode == PlanView::Mode::PlaceCamera);
        scaleAction_->setChecked(mode == PlanView::Mode::MeasureScale);
        drawWallAction_->setChecked(mode == PlanView::Mode::DrawWall);
        drawZoneAction_->setChecked(mode == PlanView::Mode::DrawZone);
        switch (mode) {
        case PlanView::Mode::PlaceCamera:
            statusBar()->showMessage(tr("Click on the plan where the camera stands (Enter: the "
                                        "middle of the view; Esc: cancel)."));
            break;
        case PlanView::Mode::MeasureScale:
            statusBar()->showMessage(tr("Draw a line along a length you know on the plan "
                                        "(Esc: cancel)."));
            break;
        case PlanView::Mode::DrawWall:
            statusBar()->showMessage(tr("Click the wall's corners on the plan (Enter or a "
                                        "double-click: done; Backspace: take back a corner; "
                                        "Alt: no snapping; Esc: cancel)."));
            break;
        case PlanView::Mode::DrawZone:
            statusBar()->showMessage(tr("Click the zone's corners on the plan (Enter or a "
                                        "double-click: close it; Backspace: take back a "
                                        "corner; Alt: no snapping; Esc: cancel)."));
            break;
        case PlanView::Mode::Select:
            statusBar()->clearMessage();
            break;
        }
    });

    resize(1200, 800);
    // At first the plan has the most room; the panel beside it as much as its fields need.
    resizeDocks({propertiesDock_}, {380}, Qt::Horizontal);
    resizeDocks({scheduleDock_}, {200}, Qt::Vertical);
    // The window as the user left it last time.
    restoreGeometry(settings_.windowGeometry());
    restoreState(settings_.windowState());
    updateTitle();
    updateActions();
    view_->setFocus();
}

// The document and the scene are members, so they would die before the window's children:
// the views and the recovery keeper, which still ask the document, go first, and the undo
// stack, which signals as it clears, no longer reaches the window.
SiteWindow::~SiteWindow() {
    disconnect(&document_.undoStack(), nullptr, this, nullptr);
    disconnect(&document_, nullptr, this, nullptr);
    delete recovery_;
    delete zonesDock_;
    delete scheduleDock_;
    delete propertiesDock_;
    delete takeCentralWidget();
}

void SiteWindow::createActions() {
    newAction_ = makeAction(this, "newAction", QKeySequence::New);
    connect(newAction_, &QAction::triggered, this, &SiteWindow::newSite);
    openAction_ = makeAction(this, "openAction", QKeySequence::Open);
    connect(openAction_, &QAction::triggered, this, &SiteWindow::open);
    saveAction_ = makeAction(this, "saveAction", QKeySequence::Save);
    connect(saveAction_, &QAction::triggered, this, &SiteWindow::save);
    saveAsAction_ = makeAction(this, "saveAsAction", QKeySequence::SaveAs);
    connect(saveAsAction_, &QAction::triggered, this, &SiteWindow::saveAs);
    pictureAction_ = makeAction(this, "planPictureAction");
    connect(pictureAction_, &QAction::triggered, this, &SiteWindow::choosePlanPicture);
    scaleAction_ = makeAction(this, "setScaleAction");
    scaleAction_->setCheckable(true);
    connect(scaleAction_, &QAction::triggered, this, [this](bool on) {
        view_->setMode(on ? PlanView::Mode::MeasureScale : PlanView::Mode::Select);
    });
    pictureWidthAction_ = makeAction(this, "pictureWidthAction");
    connect(pictureWidthAction_, &QAction::triggered, this, &SiteWindow::askPictureWidth);
    importCamerasAction_ = makeAction(this, "importCamerasAction");
    connect(importCamerasAction_, &QAction::triggered, this, &SiteWindow::importCameras);
    exportCamerasAction_ = makeAction(this, "exportCamerasAction");
    connect(exportCamerasAction_, &QAction::triggered, this, &SiteWindow::exportCameras);
    exportReportAction_ = makeAction(this, "exportReportAction");
    connect(exportReportAction_, &QAction::triggered, this, &SiteWindow::exportReport);
    printAction_ = makeAction(this, "printAction", QKeySequence::Print);
    connect(printAction_, &QAction::triggered, this, &SiteWindow::print);
    quitAction_ = makeAction(this, "quitAction", QKeySequence::Quit);
    connect(quitAction_, &QAction::triggered, this, &QWidget::close);

    // Undo and Redo name the step they take, in the window's language.
    QUndoStack& undo = document_.undoStack();
    undoAction_ = makeAction(this, "undoAction", QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction_, &QAction::triggered, &undo, &QUndoStack::undo);
    connect(&undo, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(&undo, &QUndoStack::undoTextChanged, this, &SiteWindow::updateUndoTexts);
    redoAction_ = makeAction(this, "redoAction");
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redoAction_, &QAction::triggered, &undo, &QUndoStack::redo);
    connect(&undo, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
    connect(&undo, &QUndoStack::redoTextChanged, this, &SiteWindow::updateUndoTexts);

    addAction_ = makeAction(this, "addCameraAction", QKeySequence(Qt::Key_Insert));
    addAction_->setCheckable(true);
    connect(addAction_, &QAction::triggered, this, [this](bool on) {
        view_->setMode(on ? PlanView::Mode::PlaceCamera : PlanView::Mode::Select);
        view_->setFocus();
    });
    duplicateAction_ =
        makeAction(this, "duplicateCameraAction", QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(duplicateAction_, &QAction::triggered, this, &SiteWindow::duplicateCamera);
    deleteAction_ = makeAction(this, "deleteCameraAction", QKeySequence::Delete);
    connect(deleteAction_, &QAction::triggered, this, &SiteWindow::deleteSelected);
    const auto drawTool = [this](const char* name, Qt::Key key, PlanView::Mode mode) {
        QAction* action = makeAction(this, name, QKeySequence(key));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, mode](bool on) {
            view_->setMode(on ? mode : PlanView::Mode::Select);
            view_->setFocus();
        });
        return action;
    };
    drawWallAction_ = drawTool("drawWallAction", Qt::Key_W, PlanView::Mode::DrawWall);
    drawZoneAction_ = drawTool("drawZoneAction", Qt::Key_Z, PlanView::Mode::DrawZone);
    wallHeightAction_ = makeAction(this, "wallHeightAction");
    connect(wallHeightAction_, &QAction::triggered, this, &SiteWindow::askWallHeight);
    zonePropertiesAction_ = makeAction(this, "zonePropertiesAction");
    connect(zonePropertiesAction_, &QAction::triggered, this, &SiteWindow::askZoneProperties);
    turnLeftAction_ = makeAction(this, "turnLeftAction", QKeySequence(Qt::CTRL | Qt::Key_Left));
    connect(turnLeftAction_, &QAction::triggered, this, [this] { turnCamera(-kTurnStep); });
    turnRightAction_ = makeAction(this, "turnRightAction", QKeySequence(Qt::CTRL | Qt::Key_Right));
    connect(turnRightAction_, &QAction::triggered, this, [this] { turnCamera(kTurnStep); });
    const struct {
        const char* name;
        Qt::Key key;
        QPointF step;
    } moves[4] = {{"moveLeftAction", Qt::Key_Left, {-kNudgeStep, 0}},
                  {"moveRightAction", Qt::Key_Right, {kNudgeStep, 0}},
                  {"moveUpAction", Qt::Key_Up, {0, -kNudgeStep}},
                  {"moveDownAction", Qt::Key_Down, {0, kNudgeStep}}};
    for (int i = 0; i < 4; ++i) {
        moveActions_[i] = makeAction(this, moves[i].name, QKeySequence(Qt::ALT | moves[i].key));
        const QPointF step = moves[i].step;
        connect(moveActions_[i], &QAction::triggered, this, [this, step] { nudgeCamera(step); });
    }

    zoomInAction_ = makeAction(this, "zoomInAction", QKeySequence::ZoomIn);
    connect(zoomInAction_, &QAction::triggered, view_, &PlanView::zoomIn);
    zoomOutAction_ = makeAction(this, "zoomOutAction", QKeySequence::ZoomOut);
    connect(zoomOutAction_, &QAction::triggered, view_, &PlanView::zoomOut);
    fitAction_ = makeAction(this, "fitToSiteAction", QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fitAction_, &QAction::triggered, view_, &PlanView::fitToSite);
    actualSizeAction_ = makeAction(this, "actualSizeAction", QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(actualSizeAction_, &QAction::triggered, view_, &PlanView::actualSize);
    coverageMapAction_ = makeAction(this, "coverageMapAction");
    coverageMapAction_->setCheckable(true);
    coverageMapAction_->setChecked(settings_.coverageMap());
    view_->setCoverageMapShown(coverageMapAction_->isChecked());
    connect(coverageMapAction_, &QAction::toggled, this, [this](bool on) {
        settings_.setCoverageMap(on);
        view_->setCoverageMapShown(on);
    });
    gapsAction_ = makeAction(this, "gapsAction");
    gapsAction_->setCheckable(true);
    gapsAction_->setChecked(view_->gapsShown());
    connect(gapsAction_, &QAction::toggled, view_, &PlanView::setGapsShown);

    unitsGroup_ = new QActionGroup(this);
    metricAction_ = makeAction(unitsGroup_, "metricAction");
    imperialAction_ = makeAction(unitsGroup_, "imperialAction");
    for (QAction* action : {metricAction_, imperialAction_})
        action->setCheckable(true);
    connect(metricAction_, &QAction::triggered, this, [this] { setUnits(site::Units::Metric); });
    connect(imperialAction_, &QAction::triggered, this,
            [this] { setUnits(site::Units::Imperial); });

    profileGroup_ = new QActionGroup(this);
    for (const site::Profile& profile : site::builtInProfiles()) {
        auto* action = new QAction(profileGroup_);
        action->setObjectName(
            QStringLiteral("profileAction_%1").arg(QString::fromStdString(profile.key)));
        action->setCheckable(true);
        action->setData(QString::fromStdString(profile.key));
        const std::string key = profile.key;
        connect(action, &QAction::triggered, this, [this, key] { setProfile(key); });
    }

    languageGroup_ = new QActionGroup(this);
    systemLanguageAction_ = makeAction(languageGroup_, "languageAction_system");
    systemLanguageAction_->setCheckable(true);
    connect(systemLanguageAction_, &QAction::triggered, this, [this] { setLanguage({}); });
    for (const SiteLanguage& language : siteLanguages()) {
        QAction* action = makeAction(languageGroup_, "");
        action->setObjectName(QStringLiteral("languageAction_") + language.code);
        // Each language in its own words, whatever the language shown.
        action->setText(language.nativeName);
        action->setCheckable(true);
        const QString code = language.code;
        connect(action, &QAction::triggered, this, [this, code] { setLanguage(code); });
    }
    const QString chosen = settings_.language();
    for (QAction* action : languageGroup_->actions())
        action->setChecked(chosen.isEmpty() ? action == systemLanguageAction_
                                            : action->objectName().endsWith(u'_' + chosen));

    helpContentsAction_ = makeAction(this, "helpContentsAction", QKeySequence(Qt::Key_F1));
    connect(helpContentsAction_, &QAction::triggered, this, [this] { showHelp(kHelpDisplayToc); });
    helpIndexAction_ = makeAction(this, "helpIndexAction");
    connect(helpIndexAction_, &QAction::triggered, this, [this] { showHelp(kHelpDisplayIndex); });
    aboutAction_ = makeAction(this, "aboutAction");
    connect(aboutAction_, &QAction::triggered, this, [this] {
        prompts_.information(this, tr("About the Site Planner"),
                             tr("Zorvane Site Planner %1\nPlans where CCTV cameras stand on a site "
                                "and what each one sees.")
                                 .arg(QApplication::applicationVersion()));
    });

    // The window answers its shortcuts wherever the focus is inside it, but for the drawing
    // tools' single letters: those belong to the plan, so that a letter typed in the
    // schedule, a list or a field stays a letter there.
    QList<QAction*> all = findChildren<QAction*>();
    all.removeOne(drawWallAction_);
    all.removeOne(drawZoneAction_);
    for (QAction* action : std::as_const(all))
        action->setShortcutContext(Qt::WindowShortcut);
    addActions(all);
    for (QAction* tool : {drawWallAction_, drawZoneAction_}) {
        tool->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        view_->addAction(tool);
    }
}

void SiteWindow::createMenus() {
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("fileMenu"));
    fileMenu_->addAction(newAction_);
    fileMenu_->addAction(openAction_);
    recentMenu_ = fileMenu_->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("recentMenu"));
    fileMenu_->addAction(saveAction_);
    fileMenu_->addAction(saveAsAction_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(pictureAction_);
    fileMenu_->addAction(scaleAction_);
    fileMenu_->addAction(pictureWidthAction_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(importCamerasAction_);
    fileMenu_->addAction(exportCamerasAction_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(exportReportAction_);
    fileMenu_->addAction(printAction_);
    fileMenu_->addSeparator();
    fileMenu_->addAction(quitAction_);

    editMenu_ = menuBar()->addMenu(QString());
    editMenu_->setObjectName(QStringLiteral("editMenu"));
    editMenu_->addAction(undoAction_);
    editMenu_->addAction(redoAction_);
    editMenu_->addSeparator();
    editMenu_->addAction(addAction_);
    editMenu_->addAction(duplicateAction_);
    editMenu_->addAction(deleteAction_);
    editMenu_->addSeparator();
    editMenu_->addAction(turnLeftAction_);
    editMenu_->addAction(turnRightAction_);
    for (QAction* action : moveActions_)
        editMenu_->addAction(action);

    drawMenu_ = menuBar()->addMenu(QString());
    drawMenu_->setObjectName(QStringLiteral("drawMenu"));
    drawMenu_->addAction(drawWallAction_);
    drawMenu_->addAction(drawZoneAction_);
    drawMenu_->addSeparator();
    drawMenu_->addAction(wallHeightAction_);
    drawMenu_->addAction(zonePropertiesAction_);

    viewMenu_ = menuBar()->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("viewMenu"));
    viewMenu_->addAction(zoomInAction_);
    viewMenu_->addAction(zoomOutAction_);
    viewMenu_->addAction(fitAction_);
    viewMenu_->addAction(actualSizeAction_);
    viewMenu_->addSeparator();
    viewMenu_->addAction(propertiesDock_->toggleViewAction());
    viewMenu_->addAction(scheduleDock_->toggleViewAction());
    viewMenu_->addAction(zonesDock_->toggleViewAction());
    viewMenu_->addSeparator();
    viewMenu_->addAction(coverageMapAction_);
    viewMenu_->addAction(gapsAction_);
    viewMenu_->addSeparator();
    unitsMenu_ = viewMenu_->addMenu(QString());
    unitsMenu_->setObjectName(QStringLiteral("unitsMenu"));
    unitsMenu_->addActions(unitsGroup_->actions());
    profileMenu_ = viewMenu_->addMenu(QString());
    profileMenu_->setObjectName(QStringLiteral("profileMenu"));
    profileMenu_->addActions(profileGroup_->actions());
    languageMenu_ = viewMenu_->addMenu(QString());
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    languageMenu_->addAction(systemLanguageAction_);
    languageMenu_->addSeparator();
    for (QAction* action : languageGroup_->actions()) {
        if (action != systemLanguageAction_)
            languageMenu_->addAction(action);
    }

    helpMenu_ = menuBar()->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    helpMenu_->addAction(helpContentsAction_);
    helpMenu_->addAction(helpIndexAction_);
    helpMenu_->addSeparator();
    helpMenu_->addAction(aboutAction_);
    updateRecentMenu();
}

void SiteWindow::retranslate() {
    fileMenu_->setTitle(tr("&File"));
    recentMenu_->setTitle(tr("Open &Recent"));
    editMenu_->setTitle(tr("&Edit"));
    // Every letter of the word is another command's key already, in the menu bar or the
    // panel.
    drawMenu_->setTitle(tr("D&raw"));
    viewMenu_->setTitle(tr("&View"));
    unitsMenu_->setTitle(tr("&Units"));
    profileMenu_->setTitle(tr("P&rofile"));
    languageMenu_->setTitle(tr("&Language"));
    systemLanguageAction_->setText(tr("The System's Language"));
    helpMenu_->setTitle(tr("&Help"));

    newAction_->setText(tr("&New Site"));
    openAction_->setText(tr("&Open..."));
    saveAction_->setText(tr("&Save"));
    saveAsAction_->setText(tr("Save &As..."));
    pictureAction_->setText(tr("Plan Pict&ure..."));
    scaleAction_->setText(tr("Set S&cale by a Line"));
    pictureWidthAction_->setText(tr("Picture &Width..."));
    importCamerasAction_->setText(tr("&Import Cameras from CSV..."));
    exportCamerasAction_->setText(tr("&Export Cameras as CSV..."));
    exportReportAction_->setText(tr("Export Repor&t..."));
    printAction_->setText(tr("&Print..."));
    propertiesDock_->setWindowTitle(tr("Camera Properties"));
    scheduleDock_->setWindowTitle(tr("Schedule"));
    propertiesDock_->toggleViewAction()->setText(tr("Camera &Properties"));
    scheduleDock_->toggleViewAction()->setText(tr("&Schedule"));
    zonesDock_->setWindowTitle(tr("Zones"));
    zonesDock_->toggleViewAction()->setText(tr("&Zones"));
    zonesDock_->toggleViewAction()->setObjectName(QStringLiteral("zonesDockAction"));
    coverageMapAction_->setText(tr("&Coverage Map"));
    gapsAction_->setText(tr("&Gaps"));
    quitAction_->setText(tr("&Quit"));
    updateUndoTexts();
    addAction_->setText(tr("&Add Camera"));
    duplicateAction_->setText(tr("Dupli&cate Camera"));
    deleteAction_->setText(tr("D&elete"));
    drawWallAction_->setText(tr("Draw &Wall"));
    drawZoneAction_->setText(tr("Draw &Zone"));
    wallHeightAction_->setText(tr("Wall &Height..."));
    zonePropertiesAction_->setText(tr("Zone &Properties..."));
    turnLeftAction_->setText(tr("Turn &Left"));
    turnRightAction_->setText(tr("Turn Ri&ght"));
    moveActions_[0]->setText(tr("Move Left"));
    moveActions_[1]->setText(tr("Move Right"));
    moveActions_[2]->setText(tr("Move Up"));
    moveActions_[3]->setText(tr("Move Down"));
    zoomInAction_->setText(tr("Zoom &In"));
    zoomOutAction_->setText(tr("Zoom &Out"));
    fitAction_->setText(tr("&Fit to Site"));
    actualSizeAction_->setText(tr("&Actual Size"));
    metricAction_->setText(tr("&Metric"));
    imperialAction_->setText(tr("&Imperial"));
    for (QAction* action : profileGroup_->actions())
        action->setText(
            SiteTexts::profileName(profileOrDefault(action->data().toString().toStdString())));
    helpContentsAction_->setText(tr("&Contents"));
    helpIndexAction_->setText(tr("&Index"));
    aboutAction_->setText(tr("&About"));
    view_->setAccessibleName(tr("Site plan"));
    updateTitle();
    updateActions();
}

void SiteWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        document_.refreshTexts(); // the drawings' texts
    }
    QMainWindow::changeEvent(event);
}

void SiteWindow::updateActions() {
    const bool selected = scene_.selectedCamera() != 0;
    for (QAction* action : {duplicateAction_, turnLeftAction_, turnRightAction_})
        action->setEnabled(selected);
    for (QAction* action : moveActions_)
        action->setEnabled(selected);
    deleteAction_->setEnabled(selected || scene_.selectedWall() != 0 || scene_.selectedZone() != 0);
    wallHeightAction_->setEnabled(scene_.selectedWall() != 0);
    zonePropertiesAction_->setEnabled(scene_.selectedZone() != 0);
    const bool picture = !document_.project().picture.isNull();
    scaleAction_->setEnabled(picture);
    pictureWidthAction_->setEnabled(picture);
    (document_.units() == site::Units::Metric ? metricAction_ : imperialAction_)->setChecked(true);
    for (QAction* action : profileGroup_->actions())
        action->setChecked(action->data().toString().toStdString() == document_.project().profile);
}

void SiteWindow::updateUndoTexts() {
    const QUndoStack& undo = document_.undoStack();
    undoAction_->setText(undo.canUndo() ? tr("&Undo %1").arg(undo.undoText()) : tr("&Undo"));
    redoAction_->setText(undo.canRedo() ? tr("&Redo %1").arg(undo.redoText()) : tr("&Redo"));
    undoAction_->setEnabled(undo.canUndo());
    redoAction_->setEnabled(undo.canRedo());
}

void SiteWindow::updateTitle() {
    const QString path = document_.filePath();
    const QString name = path.isEmpty() ? tr("Untitled site") : QFileInfo(path).fileName();
    setWindowTitle(tr("%1[*] - Zorvane Site Planner").arg(name));
    setWindowModified(document_.isModified());
}

void SiteWindow::updateRecentMenu() {
    recentMenu_->clear();
    const QStringList files = settings_.recentFiles();
    int number = 0;
    for (const QString& file : files) {
        ++number;
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(file).fileName()));
        action->setObjectName(QStringLiteral("recentFileAction%1").arg(number));
        action->setData(file);
        action->setToolTip(file);
        connect(action, &QAction::triggered, this, [this, file] { openFile(file); });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

QString SiteWindow::fileFilter() const {
    return tr("Site files (*.zsite)");
}

bool SiteWindow::settleUnsaved() {
    if (!document_.isModified())
        return true;
    const QString name = document_.filePath().isEmpty()
                             ? tr("Untitled site")
                             : QFileInfo(document_.filePath()).fileName();
    switch (prompts_.unsavedChanges(
        this, tr("The site “%1” has changes that are not saved. Save them?").arg(name))) {
    case Prompts::Unsaved::Save:
        return save();
    case Prompts::Unsaved::Discard:
        return true;
    case Prompts::Unsaved::Cancel:
        break;
    }
    return false;
}

bool SiteWindow::save() {
    if (document_.filePath().isEmpty())
        return saveAs();
    return saveTo(document_.filePath());
}

bool SiteWindow::saveAs() {
    QString path =
        prompts_.saveFileName(this, tr("Save the Site"), fileFilter(), document_.filePath());
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".zsite");
    return saveTo(path);
}

bool SiteWindow::saveTo(const QString& path) {
    const QString error = ProjectFile::write(path, document_.project());
    if (!error.isEmpty()) {
        prompts_.warning(this, tr("Save the Site"),
                         tr("The site could not be saved as %1: %2").arg(path, error));
        return false;
    }
    document_.markSaved(path);
    settings_.addRecentFile(path);
    updateRecentMenu();
    updateTitle();
    return true;
}

void SiteWindow::newSite() {
    if (!settleUnsaved())
        return;
    Project fresh;
    fresh.units = settings_.units();
    document_.reset(std::move(fresh), {});
}

void SiteWindow::open() {
    if (!settleUnsaved())
        return;
    const QString path = prompts_.openFileName(this, tr("Open a Site"), fileFilter());
    if (!path.isEmpty())
        openFile(path);
}

bool SiteWindow::openFile(const QString& path) {
    if (!settleUnsaved())
        return false;
    ProjectFile::Read read = ProjectFile::read(path);
    if (!read.project && !QFileInfo::exists(path)) {
        // A recent file that has gone leaves the list.
        settings_.removeRecentFile(QFileInfo(path).absoluteFilePath());
        updateRecentMenu();
    }
    if (!read.project) {
        prompts_.warning(this, tr("Open a Site"),
                         tr("%1 could not be opened.\n\n%2").arg(path, read.error));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    document_.reset(std::move(*read.project), absolute);
    settings_.addRecentFile(absolute);
    updateRecentMenu();
    return true;
}

bool SiteWindow::offerRecovery() {
    const QString folder = RecoveryKeeper::defaultFolder();
    const QList<RecoveryKeeper::LeftBehind> copies = RecoveryKeeper::leftBehind(folder);
    if (copies.isEmpty())
        return false;
    const RecoveryKeeper::LeftBehind& copy = copies.first();
    const QString name =
        copy.originalPath.isEmpty() ? tr("Untitled site") : QFileInfo(copy.originalPath).fileName();
    const bool restore = prompts_.restoreRecovery(
        this, tr("The site planner ended without saving the changes to “%1” (kept at %2). "
                 "Restore them?")
                  .arg(name, QLocale().toString(copy.written.toLocalTime(), QLocale::ShortFormat)));
    bool restored = false;
    if (restore) {
        ProjectFile::Read read = RecoveryKeeper::read(folder, copy);
        if (read.project) {
            document_.resetModified(std::move(*read.project), copy.originalPath);
            restored = true;
        } else {
            prompts_.warning(this, tr("Restore Changes"),
                             tr("The changes could not be restored.\n\n%1").arg(read.error));
        }
    }
    RecoveryKeeper::discard(folder, copy);
    return restored;
}

void SiteWindow::choosePlanPicture() {
    const QString path =
        prompts_.openFileName(this, tr("Plan Picture"), tr("Pictures (*.png *.jpg *.jpeg *.svg)"));
    if (path.isEmpty())
        return;
    const BoundedRead file = readBoundedFile(path, ProjectFile::kMaxBytes);
    QString problem = fileProblemText(file);
    PlanPicture::Loaded loaded;
    if (problem.isEmpty()) {
        loaded = PlanPicture::load(file.bytes);
        switch (loaded.problem) {
        case PlanPicture::Problem::None:
            break;
        case PlanPicture::Problem::NotAPicture:
        case PlanPicture::Problem::WrongType:
            problem = tr("This is not a PNG, JPEG or SVG picture, or it is damaged.");
            break;
        case PlanPicture::Problem::TooManyPixels:
            problem = tr("The picture has more than %L1 pixels.").arg(PlanPicture::kMaxPixels);
            break;
        case PlanPicture::Problem::Empty:
            problem = tr("The picture has no pixels.");
            break;
        }
    }
    if (!problem.isEmpty()) {
        prompts_.warning(this, tr("Plan Picture"),
                         tr("%1 cannot be the plan.\n\n%2").arg(path, problem));
        return;
    }
    document_.undoStack().push(new SetPlanPictureCommand(document_, std::move(loaded.picture)));
    view_->fitToSite();
    statusBar()->showMessage(tr("Set the plan's scale: File > Set Scale by a Line."), 8000);
}

QString SiteWindow::reportTitle() const {
    return document_.filePath().isEmpty() ? tr("Untitled site")
                                          : QFileInfo(document_.filePath()).completeBaseName();
}

void SiteWindow::exportReport() {
    QString suggested = document_.filePath();
    if (!suggested.isEmpty())
        suggested = QFileInfo(suggested).path() + u'/' + QFileInfo(suggested).completeBaseName() +
                    QStringLiteral(".pdf");
    QString path =
        prompts_.saveFileName(this, tr("Export Report"), tr("PDF documents (*.pdf)"), suggested);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = SiteReport(document_, reportTitle()).writePdf(path);
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        prompts_.warning(this, tr("Export Report"),
                         tr("The report could not be written to %1: %2").arg(path, error));
}

void SiteWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportTitle());
    if (!prompts_.choosePrinter(this, printer))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = SiteReport(document_, reportTitle()).paint(printer);
    QApplication::restoreOverrideCursor();
    if (!printed)
        prompts_.warning(this, tr("Print"), tr("The printer could not be used."));
}

void SiteWindow::importCameras() {
    const QString path =
        prompts_.openFileName(this, tr("Import Cameras"), tr("Comma-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    const BoundedRead file = readBoundedFile(path, CamerasCsv::kMaxBytes);
    QString problem = fileProblemText(file);
    CamerasCsv::Read read;
    if (problem.isEmpty()) {
        read = CamerasCsv::read(file.bytes,
                                ProjectFile::kMaxCameras - int(document_.cameraIds().size()));
        problem = read.error;
    }
    if (problem.isEmpty() && read.cameras.isEmpty())
        problem = tr("The file has no camera.");
    if (!problem.isEmpty()) {
        prompts_.warning(this, tr("Import Cameras"),
                         tr("No camera was imported from %1.\n\n%2").arg(path, problem));
        return;
    }
    // Cameras that came without a place stand in rows under the site, to be moved.
    const QRectF site = document_.siteRect();
    const QPointF origin = site.isNull() ? QPointF(2, 2) : site.bottomLeft() + QPointF(2, 3);
    constexpr double kSpacing = 4;
    constexpr int kPerRow = 20;
    int unplaced = 0;
    auto* import = new QUndoCommand(tr("Import %n camera(s)", "", int(read.cameras.size())));
    for (qsizetype i = 0; i < read.cameras.size(); ++i) {
        SiteCamera camera = read.cameras[i];
        if (!read.placed[i]) {
            camera.position =
                origin + QPointF((unplaced % kPerRow) * kSpacing, (unplaced / kPerRow) * kSpacing);
            ++unplaced;
        }
        new AddCameraCommand(document_, camera, import);
    }
    document_.undoStack().push(import);
    view_->fitToSite();
    if (unplaced > 0)
        statusBar()->showMessage(
            tr("%n camera(s) had no place on the plan: they stand in a row, to be moved.", "",
               unplaced),
            10000);
}

void SiteWindow::exportCameras() {
    QString suggested = document_.filePath();
    if (!suggested.isEmpty())
        suggested = QFileInfo(suggested).path() + u'/' + QFileInfo(suggested).completeBaseName() +
                    QStringLiteral(".csv");
    QString path = prompts_.saveFileName(this, tr("Export Cameras"),
                                         tr("Comma-separated values (*.csv)"), suggested);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    const QByteArray bytes = CamerasCsv::write(document_.project().cameras, document_.units(),
                                               document_.project().profile);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        prompts_.warning(
            this, tr("Export Cameras"),
            tr("The cameras could not be written to %1: %2").arg(path, file.errorString()));
}

double SiteWindow::toUnits(double metres) const {
    return document_.units() == site::Units::Metric ? metres : metres / site::kMetresPerFoot;
}

double SiteWindow::fromUnits(double value) const {
    return document_.units() == site::Units::Metric ? value : value * site::kMetresPerFoot;
}

void SiteWindow::scaleLineDrawn(QLineF line) {
    const double mpp = document_.project().metresPerPixel;
    const double pixels = line.length() / mpp;
    if (pixels <= 0)
        return;
    const auto length = prompts_.length(
        this, tr("Set the Scale"),
        tr("The line is %L1 pixels of the picture long. How long is it on the site (%2)?")
            .arg(pixels, 0, 'f', 0)
            .arg(SiteTexts::unitSymbol(document_.units())),
        toUnits(line.length()), 0.001, 1e6, 3);
    if (!length || *length <= 0 || !scaleFits(fromUnits(*length) / pixels, tr("Set the Scale")))
        return;
    document_.undoStack().push(new SetScaleCommand(document_, fromUnits(*length) / pixels));
    view_->fitToSite();
}

void SiteWindow::askPictureWidth() {
    const PlanPicture& picture = document_.project().picture;
    if (picture.isNull())
        return;
    const double widthM = document_.pictureRect().width();
    const auto width = prompts_.length(this, tr("Picture Width"),
                                       tr("How wide is the whole plan picture on the site (%1)?")
                                           .arg(SiteTexts::unitSymbol(document_.units())),
                                       toUnits(widthM), 0.01, 1e6, 3);
    if (!width || *width <= 0 ||
        !scaleFits(fromUnits(*width) / picture.size().width(), tr("Picture Width")))
        return;
    document_.undoStack().push(
        new SetScaleCommand(document_, fromUnits(*width) / picture.size().width()));
    view_->fitToSite();
}

bool SiteWindow::scaleFits(double metresPerPixel, const QString& title) {
    // A new scale moves every camera, wall and zone with the picture; none may end up
    // where a site file cannot hold it, or the site saved would not open again.
    const Project& project = document_.project();
    const double factor = metresPerPixel / project.metresPerPixel;
    double reach = 0;
    const auto extend = [&reach](QPointF p) {
        reach = std::max({reach, std::abs(p.x()), std::abs(p.y())});
    };
    for (const SiteCamera& camera : project.cameras)
        extend(camera.position);
    for (const SiteWall& wall : project.walls)
        std::for_each(wall.path.begin(), wall.path.end(), extend);
    for (const SiteZone& zone : project.zones)
        std::for_each(zone.outline.begin(), zone.outline.end(), extend);
    if (reach * factor <= limits::kMaxCoordinateM)
        return true;
    prompts_.warning(this, title,
                     tr("At this scale part of the site would lie more than %L1 km from the "
                        "plan's corner, beyond what a site file holds. The scale is unchanged.")
                         .arg(limits::kMaxCoordinateM / 1000));
    return false;
}

void SiteWindow::placeCamera(QPointF position) {
    SiteCamera camera;
    camera.name = document_.freeCameraName();
    camera.position = position;
    auto* command = new AddCameraCommand(document_, camera);
    document_.undoStack().push(command);
    scene_.selectCamera(command->cameraId());
}

void SiteWindow::duplicateCamera() {
    const CameraId id = scene_.selectedCamera();
    if (id == 0)
        return;
    SiteCamera copy = document_.camera(id);
    copy.name = tr("%1 (copy)").arg(copy.name).left(limits::kMaxNameLength);
    copy.position += QPointF(1, 1);
    auto* command = new AddCameraCommand(document_, copy);
    document_.undoStack().push(command);
    scene_.selectCamera(command->cameraId());
}

void SiteWindow::deleteSelected() {
    if (const CameraId id = scene_.selectedCamera())
        document_.undoStack().push(new DeleteCameraCommand(document_, id));
    else if (const WallId wall = scene_.selectedWall())
        document_.undoStack().push(new DeleteWallCommand(document_, wall));
    else if (const ZoneId zone = scene_.selectedZone())
        document_.undoStack().push(new DeleteZoneCommand(document_, zone));
}

void SiteWindow::wallDrawn(const QList<QPointF>& path) {
    if (document_.wallIds().size() >= limits::kMaxWalls) {
        prompts_.warning(this, tr("Draw Wall"),
                         tr("A site holds at most %L1 walls.").arg(limits::kMaxWalls));
        return;
    }
    auto* command = new AddWallCommand(document_, SiteWall{path, std::nullopt});
    document_.undoStack().push(command);
    scene_.selectWall(command->shapeId());
}

void SiteWindow::zoneDrawn(const QList<QPointF>& outline) {
    if (document_.zoneIds().size() >= limits::kMaxZones) {
        prompts_.warning(this, tr("Draw Zone"),
                         tr("A site holds at most %L1 zones.").arg(limits::kMaxZones));
        return;
    }
    // A new zone asks for the middle level of the profile, in a colour of its own.
    static const QColor kColours[] = {{0xd6, 0x27, 0x28}, {0x1f, 0x77, 0xb4}, {0x2c, 0xa0, 0x2c},
                                      {0x94, 0x67, 0xbd}, {0xff, 0x7f, 0x0e}, {0x8c, 0x56, 0x4b},
                                      {0xe3, 0x77, 0xc2}, {0x17, 0xbe, 0xcf}};
    const site::Profile& profile = document_.profile();
    SiteZone zone{document_.freeZoneName(),
                  QString::fromStdString(profile.levels[profile.levels.size() / 2].key),
                  kColours[document_.zoneIds().size() % std::size(kColours)], outline};
    site::CoverageModel check(profile);
    if (!check.addZone(*coverageZone(zone, profile))) {
        prompts_.warning(this, tr("Draw Zone"),
                         tr("A zone's outline must enclose an area and must not cross or "
                            "double back on itself."));
        return;
    }
    auto* command = new AddZoneCommand(document_, zone);
    document_.undoStack().push(command);
    scene_.selectZone(command->shapeId());
}

void SiteWindow::askWallHeight() {
    const WallId id = scene_.selectedWall();
    if (id == 0)
        return;
    SiteWall wall = document_.wall(id);
    const auto height = prompts_.wallHeight(
        this, tr("Wall Height"),
        tr("How high is the wall or obstacle (%1)? Leave it empty for a wall of full height.")
            .arg(SiteTexts::unitSymbol(document_.units())),
        wall.heightM ? std::optional(toUnits(*wall.heightM)) : std::nullopt,
        toUnits(site::kMaxHeightM), 2);
    if (!height)
        return;
    wall.heightM =
        *height ? std::optional(std::min(fromUnits(**height), site::kMaxHeightM)) : std::nullopt;
    if (wall.heightM && !(*wall.heightM > 0))
        return;
    if (wall != document_.wall(id))
        document_.undoStack().push(new EditWallCommand(
            document_, id, wall, EditWallCommand::Kind::Settings, nextGesture()));
}

void SiteWindow::askZoneProperties() {
    const ZoneId id = scene_.selectedZone();
    if (id == 0)
        return;
    SiteZone zone = document_.zone(id);
    QList<QPair<QString, QString>> levels;
    for (const site::Level& level : document_.profile().levels)
        levels.append({QString::fromStdString(level.key), SiteTexts::levelName(level)});
    const auto answer = prompts_.zoneProperties(this, tr("Zone Properties"),
                                                {zone.name, zone.level, zone.colour}, levels);
    if (!answer)
        return;
    zone.name = answer->name.left(limits::kMaxNameLength);
    if (levelIndex(document_.profile(), answer->level))
        zone.level = answer->level;
    if (answer->colour.isValid())
        zone.colour = answer->colour.toRgb();
    if (zone != document_.zone(id))
        document_.undoStack().push(new EditZoneCommand(
            document_, id, zone, EditZoneCommand::Kind::Settings, nextGesture()));
}

int SiteWindow::keyGesture(CameraId id) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (id != keyGestureCamera_ || now - keyGestureTime_ > kKeyGestureMs)
        keyGesture_ = nextGesture();
    keyGestureCamera_ = id;
    keyGestureTime_ = now;
    return keyGesture_;
}

void SiteWindow::turnCamera(double degrees) {
    if (const CameraId id = scene_.selectedCamera())
        scene_.turnCamera(id, document_.camera(id).direction + degrees, keyGesture(id));
}

void SiteWindow::nudgeCamera(QPointF metres) {
    if (const CameraId id = scene_.selectedCamera())
        scene_.moveCamera(id, document_.camera(id).position + metres, keyGesture(id));
}

void SiteWindow::setUnits(site::Units units) {
    settings_.setUnits(units);
    if (units != document_.units())
        document_.undoStack().push(new SetUnitsCommand(document_, units));
}

void SiteWindow::setProfile(const std::string& key) {
    if (key != document_.project().profile)
        document_.undoStack().push(new SetProfileCommand(document_, key));
}

void SiteWindow::setLanguage(const QString& code) {
    settings_.setLanguage(code);
    installLanguage(resolvedLanguage(code));
}

// The same help file and viewer as the lens planner's, in the language of the window: the
// contents at the site planner's own topic, or the index.
void SiteWindow::showHelp(int command) {
    const QString file = HelpFilePath(1);
    help_.open(command == kHelpDisplayToc ? helpTopicPath(file, QString::fromLatin1(kHelpTopic))
                                          : file,
               command, resolvedLanguage(settings_.language()));
}

void SiteWindow::closeEvent(QCloseEvent* event) {
    if (!settleUnsaved()) {
        event->ignore();
        return;
    }
    settings_.setWindowState(saveGeometry(), saveState());
    event->accept();
}

} // namespace zorvane
