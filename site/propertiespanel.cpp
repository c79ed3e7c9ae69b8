#include "propertiespanel.hpp"

#include "commands.hpp"
#include "drawingtexts.hpp"
#include "sideview.hpp"
#include "sitetexts.hpp"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

namespace zorvane {

namespace {

constexpr int kCustomSensor = -1;

template <class Spin> Spin* spin(QWidget* parent, const char* name) {
    auto* box = new Spin(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setKeyboardTracking(false);
    box->setAccelerated(true);
    return box;
}

QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

PropertiesPanel::PropertiesPanel(SiteDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName(QStringLiteral("propertiesPanel"));
    // One page or the other, in the same room: choosing a camera never resizes the plan.
    pages_ = new QStackedLayout(this);
    noCamera_ = new QLabel(this);
    noCamera_->setObjectName(QStringLiteral("noCameraLabel"));
    noCamera_->setWordWrap(true);
    noCamera_->setAlignment(Qt::AlignCenter);
    noCamera_->setSizePolicy(QSizePolicy::Ignored,
                             QSizePolicy::Preferred); // the fields set the width
    pages_->addWidget(noCamera_);

    fields_ = new QWidget(this);
    auto* columns = new QHBoxLayout(fields_);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* settings = new QVBoxLayout;
    auto* results = new QVBoxLayout;
    columns->addLayout(settings);
    columns->addLayout(results, 1);
    pages_->addWidget(fields_);

    cameraBox_ = new QGroupBox(fields_);
    cameraForm_ = new QFormLayout(cameraBox_);
    name_ = new QLineEdit(cameraBox_);
    name_->setObjectName(QStringLiteral("nameEdit"));
    name_->setMaxLength(limits::kMaxNameLength);
    x_ = lengthSpin("xSpin", limits::kMaxCoordinateM, -limits::kMaxCoordinateM);
    y_ = lengthSpin("ySpin", limits::kMaxCoordinateM, -limits::kMaxCoordinateM);
    direction_ = spin<QDoubleSpinBox>(cameraBox_, "directionSpin");
    direction_->setRange(0, 359.9);
    direction_->setDecimals(1);
    direction_->setWrapping(true);
    direction_->setSuffix(QStringLiteral("°"));
    cameraForm_->addRow(new QLabel(cameraBox_), name_);
    cameraForm_->addRow(new QLabel(cameraBox_), x_);
    cameraForm_->addRow(new QLabel(cameraBox_), y_);
    cameraForm_->addRow(new QLabel(cameraBox_), direction_);
    settings->addWidget(cameraBox_);

    lensBox_ = new QGroupBox(fields_);
    lensForm_ = new QFormLayout(lensBox_);
    sensor_ = new QComboBox(lensBox_);
    sensor_->setObjectName(QStringLiteral("sensorCombo"));
    const auto catalogue = site::sensorCatalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        sensor_->addItem(QStringLiteral("%1 %2").arg(QString::fromUtf8(catalogue[i].name),
                                                     SiteTexts::aspectName(catalogue[i].aspect)),
                         int(i));
    sensor_->addItem(QString(), kCustomSensor);
    sensorWidth_ = spin<QDoubleSpinBox>(lensBox_, "sensorWidthSpin");
    sensorHeight_ = spin<QDoubleSpinBox>(lensBox_, "sensorHeightSpin");
    for (QDoubleSpinBox* side : {sensorWidth_, sensorHeight_}) {
        side->setRange(0.01, limits::kMaxSensorSideMm);
        side->setDecimals(2);
        side->setSuffix(QStringLiteral(" mm"));
    }
    resolutionWidth_ = spin<QSpinBox>(lensBox_, "resolutionWidthSpin");
    resolutionHeight_ = spin<QSpinBox>(lensBox_, "resolutionHeightSpin");
    for (QSpinBox* side : {resolutionWidth_, resolutionHeight_}) {
        side->setRange(1, site::kMaxPixels);
        side->setSuffix(QStringLiteral(" px"));
    }
    lens_ = new QComboBox(lensBox_);
    lens_->setObjectName(QStringLiteral("lensCombo"));
    lens_->addItem(QString());
    lens_->addItem(QString());
    focal_ = spin<QDoubleSpinBox>(lensBox_, "focalSpin");
    focalMin_ = spin<QDoubleSpinBox>(lensBox_, "focalMinSpin");
    focalMax_ = spin<QDoubleSpinBox>(lensBox_, "focalMaxSpin");
    for (QDoubleSpinBox* focal : {focal_, focalMin_, focalMax_}) {
        focal->setRange(site::kMinFocalLengthMm, site::kMaxFocalLengthMm);
        focal->setDecimals(1);
        focal->setSuffix(QStringLiteral(" mm"));
    }
    for (QWidget* field :
         {static_cast<QWidget*>(sensor_), static_cast<QWidget*>(sensorWidth_),
          static_cast<QWidget*>(sensorHeight_), static_cast<QWidget*>(resolutionWidth_),
          static_cast<QWidget*>(resolutionHeight_), static_cast<QWidget*>(lens_),
          static_cast<QWidget*>(focal_), static_cast<QWidget*>(focalMin_),
          static_cast<QWidget*>(focalMax_)})
        lensForm_->addRow(new QLabel(lensBox_), field);
    settings->addWidget(lensBox_);

    mountingBox_ = new QGroupBox(fields_);
    mountingForm_ = new QFormLayout(mountingBox_);
    height_ = lengthSpin("heightSpin", site::kMaxHeightM);
    tilt_ = spin<QDoubleSpinBox>(mountingBox_, "tiltSpin");
    tilt_->setRange(0, 90);
    tilt_->setDecimals(1);
    tilt_->setSuffix(QStringLiteral("°"));
    target_ = new QComboBox(mountingBox_);
    target_->setObjectName(QStringLiteral("targetCombo"));
    for (const site::Target& target : site::targetCatalogue())
        target_->addItem(QString(), QString::fromUtf8(target.key));
    targetHeight_ = lengthSpin("targetHeightSpin", site::kMaxHeightM, 0.01);
    mountingForm_->addRow(new QLabel(mountingBox_), height_);
    mountingForm_->addRow(new QLabel(mountingBox_), tilt_);
    mountingForm_->addRow(new QLabel(mountingBox_), target_);
    mountingForm_->addRow(new QLabel(mountingBox_), targetHeight_);
    settings->addWidget(mountingBox_);
    settings->addStretch(1);

    problem_ = new QLabel(fields_);
    problem_->setObjectName(QStringLiteral("problemLabel"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00020"));
    problem_->hide();
    results->addWidget(problem_);
    resultsBox_ = new QGroupBox(fields_);
    resultsForm_ = new QFormLayout(resultsBox_);
    horizontalAngle_ = valueLabel(resultsBox_, "horizontalAngleValue");
    verticalAngle_ = valueLabel(resultsBox_, "verticalAngleValue");
    deadZone_ = valueLabel(resultsBox_, "deadZoneValue");
    farEdge_ = valueLabel(resultsBox_, "farEdgeValue");
    for (QLabel* value : {horizontalAngle_, verticalAngle_, deadZone_, farEdge_})
        resultsForm_->addRow(new QLabel(resultsBox_), value);
    results->addWidget(resultsBox_);
    sideView_ = new SideView(fields_);
    results->addWidget(sideView_, 1);

    connect(name_, &QLineEdit::editingFinished, this, [this] { edited(Field::Name); });
    const auto onValue = [this](QDoubleSpinBox* box, Field field) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, field] { edited(field); });
    };
    onValue(x_, Field::X);
    onValue(y_, Field::Y);
    onValue(direction_, Field::Direction);
    onValue(sensorWidth_, Field::SensorWidth);
    onValue(sensorHeight_, Field::SensorHeight);
    onValue(focal_, Field::Focal);
    onValue(focalMin_, Field::FocalMin);
    onValue(focalMax_, Field::FocalMax);
    onValue(height_, Field::Height);
    onValue(tilt_, Field::Tilt);
    onValue(targetHeight_, Field::TargetHeight);
    connect(resolutionWidth_, &QSpinBox::valueChanged, this,
            [this] { edited(Field::ResolutionWidth); });
    connect(resolutionHeight_, &QSpinBox::valueChanged, this,
            [this] { edited(Field::ResolutionHeight); });
    connect(sensor_, &QComboBox::currentIndexChanged, this, [this] { edited(Field::Sensor); });
    connect(lens_, &QComboBox::currentIndexChanged, this, [this] { edited(Field::Lens); });
    connect(target_, &QComboBox::currentIndexChanged, this, [this] { edited(Field::Target); });

    connect(&document_, &SiteDocument::cameraChanged, this, [this](CameraId id) {
        if (id == id_)
            refresh();
    });
    connect(&document_, &SiteDocument::cameraRemoved, this, [this](CameraId id) {
        if (id == id_)
            showCamera(0);
    });
    connect(&document_, &SiteDocument::presentationChanged, this, &PropertiesPanel::refresh);
    connect(&document_, &SiteDocument::projectReset, this, [this] { showCamera(0); });

    retranslate();
    showCamera(0);
}

QDoubleSpinBox* PropertiesPanel::lengthSpin(const char* name, double maxMetres, double minMetres) {
    auto* box = spin<QDoubleSpinBox>(this, name);
    box->setDecimals(2);
    box->setProperty("minMetres", minMetres);
    box->setProperty("maxMetres", maxMetres);
    return box;
}

void PropertiesPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PropertiesPanel::retranslate() {
    noCamera_->setText(tr("No camera is selected. Click one on the plan or choose a row of the "
                          "schedule."));
    cameraBox_->setTitle(tr("Camera"));
    lensBox_->setTitle(tr("Sensor and lens"));
    mountingBox_->setTitle(tr("Mounting and target"));
    resultsBox_->setTitle(tr("What it sees"));
    const auto label = [](QFormLayout* form, QWidget* field, const QString& text) {
        if (auto* l = qobject_cast<QLabel*>(form->labelForField(field))) {
            l->setText(text);
            l->setBuddy(field);
        }
    };
    const struct {
        QFormLayout* form;
        QWidget* field;
        QString label;
        QString accessible;
    } rows[] = {
        {cameraForm_, name_, tr("&Name:"), tr("Camera name")},
        {cameraForm_, x_, tr("&X:"), tr("Position from the left of the plan")},
        {cameraForm_, y_, tr("&Y:"), tr("Position from the top of the plan")},
        {cameraForm_, direction_, tr("&Direction:"),
         tr("Direction, degrees clockwise from the top of the plan")},
        {lensForm_, sensor_, tr("&Sensor:"), tr("Sensor format")},
        {lensForm_, sensorWidth_, tr("Sensor &width:"), tr("Sensor width")},
        {lensForm_, sensorHeight_, tr("Sensor he&ight:"), tr("Sensor height")},
        {lensForm_, resolutionWidth_, tr("Resol&ution:"), tr("Resolution width in pixels")},
        {lensForm_, resolutionHeight_, tr("by:"), tr("Resolution height in pixels")},
        {lensForm_, lens_, tr("&Lens:"), tr("Lens type")},
        {lensForm_, focal_, tr("Fo&cal length:"), tr("Focal length")},
        {lensForm_, focalMin_, tr("Sh&ortest:"), tr("Shortest focal length of the lens")},
        {lensForm_, focalMax_, tr("Longest:"), tr("Longest focal length of the lens")},
        {mountingForm_, height_, tr("&Mounting height:"), tr("Mounting height")},
        {mountingForm_, tilt_, tr("&Tilt:"), tr("Tilt, degrees below the horizontal")},
        {mountingForm_, target_, tr("T&arget:"), tr("Target")},
        {mountingForm_, targetHeight_, tr("Target hei&ght:"), tr("Target height")},
    };
    for (const auto& row : rows) {
        label(row.form, row.field, row.label);
        row.field->setAccessibleName(row.accessible);
    }
    const struct {
        QLabel* value;
        QString label;
    } results[] = {
        {horizontalAngle_, tr("Horizontal angle:")},
        {verticalAngle_, tr("Vertical angle:")},
        {deadZone_, tr("Dead zone:")},
        {farEdge_, tr("Far edge:")},
    };
    for (const auto& row : results) {
        if (auto* l = qobject_cast<QLabel*>(resultsForm_->labelForField(row.value)))
            l->setText(row.label);
    }
    sensor_->setItemText(sensor_->count() - 1, tr("Size in millimetres"));
    lens_->setItemText(0, tr("Fixed"));
    lens_->setItemText(1, tr("Varifocal"));
    const auto targets = site::targetCatalogue();
    for (int i = 0; i < target_->count() && i < int(targets.size()); ++i)
        target_->setItemText(i, SiteTexts::targetName(QString::fromUtf8(targets[i].key)));
    sideView_->setAccessibleName(tr("Side view"));
    refresh();
}

double PropertiesPanel::toMetres(double value) const {
    return document_.units() == site::Units::Metric ? value : value * site::kMetresPerFoot;
}

double PropertiesPanel::fromMetres(double metres) const {
    return document_.units() == site::Units::Metric ? metres : metres / site::kMetresPerFoot;
}

void PropertiesPanel::showCamera(CameraId id) {
    id_ = document_.contains(id) ? id : 0;
    refresh();
}

void PropertiesPanel::refresh() {
    const bool shown = id_ != 0;
    pages_->setCurrentWidget(shown ? fields_ : static_cast<QWidget*>(noCamera_));
    if (!shown) {
        sideView_->setDrawing(std::nullopt);
        return;
    }
    refreshing_ = true;
    const SiteCamera& c = document_.camera(id_);
    const QString unit = QLatin1Char(' ') + SiteTexts::unitSymbol(document_.units());
    for (QDoubleSpinBox* box : {x_, y_, height_, targetHeight_}) {
        box->setSuffix(unit);
        box->setRange(fromMetres(box->property("minMetres").toDouble()),
                      fromMetres(box->property("maxMetres").toDouble()));
    }
    if (!name_->hasFocus() || !name_->isModified())
        name_->setText(c.name);
    x_->setValue(fromMetres(c.position.x()));
    y_->setValue(fromMetres(c.position.y()));
    direction_->setValue(c.direction);
    int sensorIndex = sensor_->count() - 1;
    if (!c.sensor.isEmpty()) {
        const auto catalogue = site::sensorCatalogue();
        const auto found = site::findSensor(c.sensor.toStdString(), c.aspect);
        for (std::size_t i = 0; found && i < catalogue.size(); ++i) {
            if (catalogue[i].name == found->name && catalogue[i].aspect == found->aspect)
                sensorIndex = int(i);
        }
    }
    sensor_->setCurrentIndex(sensorIndex);
    const auto setup = cameraSpec(c);
    sensorWidth_->setValue(setup ? setup->sensor.widthMm : c.sensorWidthMm);
    sensorHeight_->setValue(setup ? setup->sensor.heightMm : c.sensorHeightMm);
    sensorWidth_->setEnabled(c.sensor.isEmpty());
    sensorHeight_->setEnabled(c.sensor.isEmpty());
    resolutionWidth_->setValue(c.resolutionWidth);
    resolutionHeight_->setValue(c.resolutionHeight);
    lens_->setCurrentIndex(c.varifocal() ? 1 : 0);
    focalMin_->setVisible(c.varifocal());
    focalMax_->setVisible(c.varifocal());
    for (QWidget* field : {static_cast<QWidget*>(focalMin_), static_cast<QWidget*>(focalMax_)}) {
        if (QWidget* label = lensForm_->labelForField(field))
            label->setVisible(c.varifocal());
    }
    focalMin_->setValue(c.varifocal() ? c.focalMinMm : c.focalMm);
    focalMax_->setValue(c.varifocal() ? c.focalMaxMm : c.focalMm);
    focal_->setValue(c.focalMm);
    height_->setValue(fromMetres(c.heightM));
    tilt_->setValue(c.tiltDeg);
    target_->setCurrentIndex(std::max(0, target_->findData(c.target.toLower())));
    targetHeight_->setValue(fromMetres(c.targetHeightM));
    refreshing_ = false;
    refreshResults();
}

void PropertiesPanel::refreshResults() {
    const CameraFigures& figures = document_.figures(id_);
    const site::Units units = document_.units();
    const QLocale locale;
    problem_->setVisible(!figures.problem.isEmpty());
    problem_->setText(figures.problem);
    const site::Profile& profile = document_.profile();
    const std::size_t levels = profile.levels.size();
    while (levelNames_.size() > qsizetype(levels)) {
        resultsForm_->removeRow(resultsForm_->rowCount() - 1);
        levelNames_.removeLast();
        levelRanges_.removeLast();
    }
    while (levelNames_.size() < qsizetype(levels)) {
        auto* name = new QLabel(resultsBox_);
        QLabel* range = valueLabel(resultsBox_, "");
        range->setObjectName(QStringLiteral("levelValue%1").arg(levelNames_.size()));
        resultsForm_->addRow(name, range);
        levelNames_.append(name);
        levelRanges_.append(range);
    }
    if (!figures.camera) {
        for (QLabel* value : {horizontalAngle_, verticalAngle_, deadZone_, farEdge_})
            value->setText(QStringLiteral("–"));
        for (QLabel* range : std::as_const(levelRanges_))
            range->setText(QStringLiteral("–"));
        sideView_->setDrawing(std::nullopt);
        return;
    }
    const site::View& view = figures.coverage.view;
    horizontalAngle_->setText(SiteTexts::angle(view.horizontalDeg, locale));
    verticalAngle_->setText(SiteTexts::angle(view.verticalDeg, locale));
    deadZone_->setText(
        view.deadZone ? tr("%1 from the mast").arg(SiteTexts::length(view.nearM, units, locale))
                      : tr("none"));
    farEdge_->setText(view.toHorizon ? tr("none: it sees to the horizon")
                                     : SiteTexts::length(view.farM, units, locale));
    for (std::size_t i = 0; i < levels; ++i) {
        const site::Level& level = profile.levels[i];
        levelNames_[qsizetype(i)]->setText(
            tr("%1 (≥ %2):", "a density level's name and its threshold, as a label")
                .arg(SiteTexts::levelName(level),
                     SiteTexts::threshold(level.threshold, profile.kind, locale)));
        const site::Band* band = nullptr;
        for (const site::Band& b : figures.coverage.bands) {
            if (b.level == i)
                band = &b;
        }
        levelRanges_[qsizetype(i)]->setText(
            band && band->reached ? tr("%1 to %2")
                                        .arg(SiteTexts::length(band->fromM, units, locale),
                                             SiteTexts::length(band->toM, units, locale))
                                  : tr("not reached"));
    }
    site::DrawingOptions options;
    options.units = units;
    options.targetName =
        SiteTexts::targetName(document_.camera(id_).target).toLower().toStdString();
    site::Drawing side = site::sideView(*figures.camera, profile, options);
    DrawingTexts::localise(side, *figures.camera, figures.coverage, profile, units, locale);
    sideView_->setDrawing(std::move(side));
}

SiteCamera PropertiesPanel::cameraFromFields(Field field) const {
    SiteCamera c = document_.camera(id_);
    switch (field) {
    case Field::Name:
        c.name = name_->text().trimmed();
        break;
    case Field::X:
        c.position.setX(toMetres(x_->value()));
        break;
    case Field::Y:
        c.position.setY(toMetres(y_->value()));
        break;
    case Field::Direction:
        c.direction = normalisedDirection(direction_->value());
        break;
    case Field::Sensor: {
        const int index = sensor_->currentData().toInt();
        if (index == kCustomSensor) {
            // The size the format had, to start from.
            if (const auto setup = cameraSpec(c)) {
                c.sensorWidthMm = setup->sensor.widthMm;
                c.sensorHeightMm = setup->sensor.heightMm;
            }
            c.sensor.clear();
        } else {
            const site::SensorFormat& format = site::sensorCatalogue()[std::size_t(index)];
            c.sensor = QString::fromUtf8(format.name);
            c.aspect = format.aspect;
            c.sensorWidthMm = 0;
            c.sensorHeightMm = 0;
        }
        break;
    }
    case Field::SensorWidth:
        c.sensorWidthMm = sensorWidth_->value();
        break;
    case Field::SensorHeight:
        c.sensorHeightMm = sensorHeight_->value();
        break;
    case Field::ResolutionWidth:
        c.resolutionWidth = resolutionWidth_->value();
        break;
    case Field::ResolutionHeight:
        c.resolutionHeight = resolutionHeight_->value();
        break;
    case Field::Lens:
        if (lens_->currentIndex() == 1 && !c.varifocal()) {
            // A varifocal lens from the fixed one's length to four times it.
            c.focalMinMm = c.focalMm;
            c.focalMaxMm = std::min(c.focalMm * 4, site::kMaxFocalLengthMm);
            if (c.focalMaxMm <= c.focalMinMm)
                c.focalMinMm = c.focalMaxMm / 4;
        } else if (lens_->currentIndex() == 0) {
            c.focalMinMm = 0;
            c.focalMaxMm = 0;
        }
        break;
    case Field::Focal:
        c.focalMm = focal_->value();
        if (c.varifocal()) {
            c.focalMinMm = std::min(c.focalMinMm, c.focalMm);
            c.focalMaxMm = std::max(c.focalMaxMm, c.focalMm);
        }
        break;
    case Field::FocalMin:
        c.focalMinMm = std::min(focalMin_->value(), c.focalMaxMm - 0.1);
        c.focalMm = std::max(c.focalMm, c.focalMinMm);
        break;
    case Field::FocalMax:
        c.focalMaxMm = std::max(focalMax_->value(), c.focalMinMm + 0.1);
        c.focalMm = std::min(c.focalMm, c.focalMaxMm);
        break;
    case Field::Height:
        c.heightM = toMetres(height_->value());
        break;
    case Field::Tilt:
        c.tiltDeg = tilt_->value();
        break;
    case Field::Target: {
        const QString key = target_->currentData().toString();
        if (key != c.target) {
            c.target = key;
            if (const auto target = site::findTarget(key.toStdString()))
                c.targetHeightM = target->heightM;
        }
        break;
    }
    case Field::TargetHeight:
        c.targetHeightM = toMetres(targetHeight_->value());
        break;
    }
    return c;
}

void PropertiesPanel::edited(Field field) {
    if (refreshing_ || id_ == 0)
        return;
    const SiteCamera camera = cameraFromFields(field);
    if (camera == document_.camera(id_))
        return;
    if (const QString problem = cameraProblem(camera); !problem.isEmpty()) {
        // The document keeps only cameras the engine can work out: the field goes back.
        problem_->setText(problem);
        problem_->show();
        const QString kept = problem;
        refresh();
        problem_->setText(kept);
        problem_->show();
        return;
    }
    // Edits of one field of one camera in a row are one step; any other edit in between
    // (or an undo) starts a new one.
    QUndoStack& undo = document_.undoStack();
    if (field != lastField_ || id_ != lastCamera_ || undo.index() != expectedIndex_)
        gesture_ = nextGesture();
    lastField_ = field;
    lastCamera_ = id_;
    const auto kind = field == Field::X || field == Field::Y ? EditCameraCommand::Kind::Move
                      : field == Field::Direction            ? EditCameraCommand::Kind::Turn
                                                             : EditCameraCommand::Kind::Settings;
    undo.push(new EditCameraCommand(document_, id_, camera, kind, gesture_));
    expectedIndex_ = undo.index();
}

} // namespace zorvane
